#include "board/FrmCJeu.h"
#include "core/Contact.h"
#include "shell/FrmEQ.h"
#include "shell/Modale1.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"

#include <QFile>
#include <QTextBlock>
#include <QTextEdit>

using namespace PlateauAide;

// The about box over the board: its texts, the conditions of use, the
// contact address, the web-site launcher and its two ways to close.
class TestAPropos : public QObject {
    Q_OBJECT
private slots:
    void ouvreEtMontre();
    void licenceDuJeu();
    void licenceAbsenteOuAbimee_data();
    void licenceAbsenteOuAbimee();
    void adresseCopiee();
    void siteInternet_data();
    void siteInternet();
    void fermeture_data();
    void fermeture();
};

namespace {

FrmEQ& ouvrirAPropos(Banc& banc)
{
    ouvrir(banc, 1);
    FrmEQ& eq = banc.prog->frmEQ();
    eq.ouvrirDepuisPlateau();
    return eq;
}

QTextEdit* document(const FrmEQ& eq) { return eq.controle<QTextEdit>(QStringLiteral("Rtb1")); }

void copierLicence(Banc& banc)
{
    QFile source(QStringLiteral(TOLVANE_SOURCE_DIR "/resources/documents/Licence.rtf"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    banc.ecrireFichier(QStringLiteral("Licence.rtf"), source.readAll());
}

} // namespace

void TestAPropos::ouvreEtMontre()
{
    Banc banc;
    FrmEQ& eq = ouvrirAPropos(banc);
    QVERIFY(eq.Visible()); // at once, no start timer
    QVERIFY(!banc.prog->frmCJeu().Enabled());
    QCOMPARE(int(banc.E().OuvertEQ), 1);
    QVERIFY(Banc::texte(eq, "LblVer").startsWith(QStringLiteral("Version n° 1.94")));
    QCOMPARE(Banc::texte(eq, "Label6(1)"), QStringLiteral("Jeu de Savarix pour 1 ou 2  joueurs  ou  par équipe."));
    QCOMPARE(Banc::texte(eq, "CmdFerme"), QStringLiteral("Fermer"));
    for (int i = 0; i < 4; ++i)
        QVERIFY(!Banc::texte(eq, QStringLiteral("Lbl(%1)").arg(i)).isEmpty());
    QVERIFY(!eq.controle<QLabel>("Img1")->pixmap().isNull());
    // Centred in the frame, and again when the frame changes size.
    const Modale1& cadre = banc.prog->modale1();
    QCOMPARE(eq.Left(), (cadre.Width() - eq.Width()) / 2);
    banc.prog->modale1().setWidth(cadre.Width() + 600);
    QCOMPARE(eq.Left(), (cadre.Width() - eq.Width()) / 2);
}

void TestAPropos::licenceDuJeu()
{
    Banc banc;
    copierLicence(banc);
    FrmEQ& eq = ouvrirAPropos(banc);
    QTextEdit* rtb = document(eq);
    QVERIFY(rtb->isReadOnly());
    const QString texte = rtb->toPlainText();
    QVERIFY(texte.startsWith(QStringLiteral("Conditions d'utilisation de Tolvane")));
    QVERIFY(texte.contains(QStringLiteral("à l'école")));
    QVERIFY(texte.contains(QStringLiteral("sans aucune garantie")));
    QVERIFY(!texte.contains(QLatin1Char('\\')));
    QVERIFY(!texte.contains(QLatin1Char('{')));
    QVERIFY(!texte.contains(QStringLiteral("Arial"))); // the font table is not shown
    // Headings are bold, the text under them is not.
    int titresGras = 0;
    for (QTextBlock b = rtb->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().startsWith(QStringLiteral("4. Absence de garantie"))) {
            QCOMPARE(b.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
            ++titresGras;
            const QTextBlock suite = b.next();
            QCOMPARE(suite.begin().fragment().charFormat().fontWeight(), int(QFont::Normal));
        }
    }
    QCOMPARE(titresGras, 1);
}

void TestAPropos::licenceAbsenteOuAbimee_data()
{
    QTest::addColumn<QByteArray>("contenu"); // empty: no file
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not RTF") << QByteArray("Conditions: none\r\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\x7f{\\rtf", 8);
}

void TestAPropos::licenceAbsenteOuAbimee()
{
    QFETCH(QByteArray, contenu);
    Banc banc;
    if (!contenu.isEmpty())
        banc.ecrireFichier(QStringLiteral("Licence.rtf"), contenu);
    FrmEQ& eq = ouvrirAPropos(banc);
    QVERIFY(eq.Visible());
    QCOMPARE(document(eq)->toPlainText(), QString());
    QCOMPARE(banc.E().NumeroInterne, std::int16_t(0)); // no error window
    QVERIFY(banc.messagesEnOrdre());
}

void TestAPropos::adresseCopiee()
{
    Banc banc;
    FrmEQ& eq = ouvrirAPropos(banc);
    banc.d.pressePapiers->contenu = QStringLiteral("ancien contenu");
    banc.d.messages->prevoir(ServiceMessages::OK);
    clic(eq, "CmdContact");
    QCOMPARE(banc.d.pressePapiers->contenu, Contact::adresseMail());
    const auto& boite = banc.d.messages->boites().value(0);
    QCOMPARE(boite.style, 48);
    QCOMPARE(boite.titre, QStringLiteral("Tolvane"));
    QCOMPARE(boite.texte, QStringLiteral("Notre adresse mail ''") + Contact::adresseMail() +
                              QStringLiteral("''     \r\na été copiée dans le presse papiers."));
    QVERIFY(eq.controle("Foc")->hasFocus());
    QVERIFY(eq.Visible());
    QVERIFY(banc.messagesEnOrdre());
}

void TestAPropos::siteInternet_data()
{
    QTest::addColumn<bool>("lanceurPresent");
    QTest::newRow("launcher starts") << true;
    QTest::newRow("no launcher: no message") << false;
}

void TestAPropos::siteInternet()
{
    QFETCH(bool, lanceurPresent);
    Banc banc;
    FrmEQ& eq = ouvrirAPropos(banc);
    banc.d.shell->lancementReussi = lanceurPresent;
    clic(eq, "CmdSite");
    QCOMPARE(banc.d.shell->lances.size(), 1);
    const auto& l = banc.d.shell->lances.first();
    QCOMPARE(l.programme, banc.E().DossierProgramme + QStringLiteral("navlis"));
    QVERIFY(l.arguments.isEmpty());
    QCOMPARE(l.dossier, banc.E().DossierProgramme);
    QVERIFY(eq.controle("Foc")->hasFocus());
    QVERIFY(eq.Visible());
    QVERIFY(banc.messagesEnOrdre());
}

void TestAPropos::fermeture_data()
{
    QTest::addColumn<bool>("parFoc");
    QTest::newRow("Fermer") << false;
    QTest::newRow("focus holder") << true;
}

void TestAPropos::fermeture()
{
    QFETCH(bool, parFoc);
    Banc banc;
    FrmEQ& eq = ouvrirAPropos(banc);
    if (parFoc) {
        QWidget* foc = eq.controle("Foc");
        foc->setFocus();
        QTest::keyClick(foc, Qt::Key_Space);
    } else {
        clic(eq, "CmdFerme");
    }
    QVERIFY(!eq.Charge());
    QCOMPARE(int(banc.E().OuvertEQ), 0);
    QVERIFY(banc.prog->frmCJeu().Enabled());
}

QTEST_MAIN(TestAPropos)
#include "tst_apropos.moc"
