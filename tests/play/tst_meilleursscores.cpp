#include "platform/ErreurExecution.h"
#include "platform/Palette.h"
#include "play/FrmDetailScor.h"
#include "play/modele/Scores.h"
#include "shell/FrmErr.h"
#include "support/Banc.h"
#include "support/Contraste.h"
#include "support/PlateauAide.h"

#include <QDir>
#include <QListWidget>
#include <QRadioButton>

using namespace PlateauAide;

namespace {

QString fiche(int score, const QString& nom, int serie)
{
    return Scores::FicheScore(QString::number(score), QStringLiteral("12/03/15"), QStringLiteral("14:22"), nom,
                              serie);
}

QByteArray fichier(const QStringList& lignes)
{
    QByteArray b;
    for (const QString& l : lignes)
        b += l.toLatin1() + "\r\n";
    return b;
}

QStringList liste(const FrmDetailScor& f)
{
    QStringList l;
    auto* lst = f.controle<QListWidget>(QStringLiteral("LST"));
    for (int i = 0; lst && i < lst->count(); ++i)
        l.append(lst->item(i)->text());
    return l;
}

bool filtresActifs(const FrmDetailScor& f, bool attendu)
{
    for (const char* nom : {"Opt1", "Opt2", "Opt3", "Opt4"})
        if (actif(f, QString::fromLatin1(nom)) != attendu)
            return false;
    return true;
}

// Opens the best scores from the board's button, as a player does.
FrmDetailScor& ouvrirScores(Banc& banc)
{
    clic(banc.prog->frmCJeu(), QStringLiteral("CmdScore"));
    banc.horloge->advance(200);
    return banc.prog->frmDetailScor();
}

} // namespace

// The best-scores window over the board: listing, filters, clearing,
// trimming, closing.
class TestMeilleursScores : public QObject {
    Q_OBJECT
private slots:
    void aucunFichier();
    void filtresGrisesQuandInactifs();
    void fichierVide();
    void listeEtFiltres();
    void elagage_data();
    void elagage();
    void effacer_data();
    void effacer();
    void fermeture_data();
    void fermeture();
    void echecDuChargement();
    void fichierLongElagueEnEntier();
    void fichierTropGrandPasElague();
    void effacementEnEchec();
};

void TestMeilleursScores::aucunFichier()
{
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Aucun score n'est actuellement enregistré."));
    FrmDetailScor& f = ouvrirScores(banc);
    QVERIFY(f.Visible());
    QCOMPARE(f.Caption(), QStringLiteral("Les 30 meilleurs scores"));
    QCOMPARE(banc.d.messages->boites().last().style, ServiceMessages::BoutonOK + ServiceMessages::Information);
    QVERIFY(liste(f).isEmpty());
    QVERIFY(filtresActifs(f, false));
    QVERIFY(!actif(f, "CmdEffacer"));
    QVERIFY(!p.Enabled());
    QCOMPARE(Banc::texte(f, "Label1"), QStringLiteral("Classement"));
    QCOMPARE(Banc::texte(f, "Label2"), QStringLiteral("Joueurs"));
    QCOMPARE(Banc::texte(f, "Lbl"), QStringLiteral("Score"));
    clic(f, "CmdFerme");
    QVERIFY(!f.Charge());
    QVERIFY(p.Enabled());
    QVERIFY(banc.messagesEnOrdre());
}

// Without scores the filters take no click, and they show it: dimmed
// captions and rings, where the enabled ones read white on navy.
void TestMeilleursScores::filtresGrisesQuandInactifs()
{
    Banc banc;
    ouvrir(banc, 1);
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Aucun score"));
    FrmDetailScor& f = ouvrirScores(banc);
    QVERIFY(filtresActifs(f, false));
    for (const char* nom : {"Opt1", "Opt2", "Opt3", "Opt4"}) {
        auto* o = f.controle<QRadioButton>(QString::fromLatin1(nom));
        const QPalette p = o->palette();
        const QColor eteint = p.color(QPalette::Disabled, QPalette::WindowText);
        const QColor allume = p.color(QPalette::Active, QPalette::WindowText);
        QVERIFY2(contraste(eteint, Palette::bleuNuit()) < contraste(allume, Palette::bleuNuit()) - 2, nom);
        QVERIFY2(p.color(QPalette::Disabled, QPalette::Base) != p.color(QPalette::Active, QPalette::Base), nom);
        // Drawn: the disabled filter does not look like an enabled one.
        const QImage avant = o->grab().toImage();
        o->setEnabled(true);
        const QImage apres = o->grab().toImage();
        o->setEnabled(false);
        QVERIFY2(avant != apres, nom);
    }
    QVERIFY(banc.messagesEnOrdre());
}

void TestMeilleursScores::fichierVide()
{
    Banc banc;
    ouvrir(banc, 1);
    banc.ecrireFichier("bestscor.ret", QByteArray());
    FrmDetailScor& f = ouvrirScores(banc);
    QVERIFY(f.Visible());
    QVERIFY(liste(f).isEmpty());
    QVERIFY(filtresActifs(f, false));
    QVERIFY(actif(f, "CmdEffacer"));
    banc.d.messages->prevoir(ServiceMessages::Oui, QStringLiteral("effacer le tableau"));
    clic(f, "CmdEffacer");
    QVERIFY(!QFile::exists(banc.chemin("bestscor.ret")));
    QVERIFY(banc.messagesEnOrdre());
}

void TestMeilleursScores::listeEtFiltres()
{
    Banc banc;
    ouvrir(banc, 1);
    const QString a = fiche(40, "Ana", 1), b = fiche(95, "Bo", 2), c = fiche(60, "Cyd", 1), d = fiche(70, "Dan", 5);
    const QString pasUnNombre = QStringLiteral("ab   12/03/15  14:22  Eve          ab    1");
    banc.ecrireFichier("bestscor.ret", fichier({a, b, pasUnNombre, c, d}));
    FrmDetailScor& f = ouvrirScores(banc);
    const QStringList tous{"001  " + b.mid(5), "002  " + d.mid(5), "003  " + c.mid(5), "004  " + a.mid(5)};
    QCOMPARE(liste(f), tous); // the line that is no number is silently left out
    QVERIFY(!banc.prog->frmErr().Charge());
    QVERIFY(filtresActifs(f, true));
    QVERIFY(actif(f, "CmdEffacer"));
    QCOMPARE(f.NbLignesScores, 5);

    // Junior: ranked among themselves, and the line that is no number reported once.
    clic(f, "Opt1");
    QCOMPARE(liste(f), (QStringList{"001  " + c.mid(5), "002  " + a.mid(5)}));
    QVERIFY(banc.prog->frmErr().Charge());
    QCOMPARE(banc.E().NumeroInterne, 115);
    QCOMPARE(banc.E().NumeroErreur, 13.0f);
    banc.prog->frmErr().Unload();

    clic(f, "Opt2");
    QCOMPARE(liste(f), QStringList{"001  " + b.mid(5)});
    clic(f, "Opt3");
    QVERIFY(liste(f).isEmpty());
    clic(f, "Opt4");
    QCOMPARE(liste(f), tous);
    QVERIFY(!banc.prog->frmErr().Charge());
    // The filters never touch the file.
    QCOMPARE(banc.lireFichier("bestscor.ret"), fichier({a, b, pasUnNombre, c, d}));
    QVERIFY(banc.messagesEnOrdre());
}

void TestMeilleursScores::elagage_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("gardees");
    QTest::newRow("60: untouched") << 60 << 60;
    QTest::newRow("61: best 60") << 61 << 60;
}

void TestMeilleursScores::elagage()
{
    QFETCH(int, lignes);
    QFETCH(int, gardees);
    Banc banc;
    ouvrir(banc, 1);
    QStringList l;
    for (int i = 0; i < lignes; ++i)
        l.append(fiche(1 + i, QStringLiteral("J%1").arg(i), 1 + i % 3)); // worst first
    banc.ecrireFichier("bestscor.ret", fichier(l));
    FrmDetailScor& f = ouvrirScores(banc);
    const QStringList vus = liste(f);
    QCOMPARE(vus.size(), 30);
    QCOMPARE(vus.first(), "001  " + l.last().mid(5));
    QCOMPARE(vus.last(), "030  " + l[lignes - 30].mid(5));
    const auto apres = Scores::LectureScores(banc.chemin("bestscor.ret"));
    QCOMPARE(apres->size(), gardees);
    if (lignes > 60) {
        QCOMPARE(apres->first(), l.last()); // rank order
        QVERIFY(!apres->contains(l.first())); // the 61st is gone
    } else {
        QCOMPARE(*apres, l);
    }
}

void TestMeilleursScores::effacer_data()
{
    QTest::addColumn<int>("reponse");
    QTest::newRow("no keeps everything") << int(ServiceMessages::Non);
    QTest::newRow("yes clears") << int(ServiceMessages::Oui);
}

void TestMeilleursScores::effacer()
{
    QFETCH(int, reponse);
    Banc banc;
    ouvrir(banc, 1);
    banc.ecrireFichier("bestscor.ret", fichier({fiche(80, "Ana", 1)}));
    FrmDetailScor& f = ouvrirScores(banc);
    banc.d.messages->prevoir(reponse, QStringLiteral("Voulez-vous vraiment effacer le tableau des scores ?            "));
    clic(f, "CmdEffacer");
    QCOMPARE(banc.d.messages->boites().last().style,
             ServiceMessages::OuiNon + ServiceMessages::Question + ServiceMessages::DeuxiemeParDefaut);
    const bool efface = reponse == ServiceMessages::Oui;
    QCOMPARE(liste(f).isEmpty(), efface);
    QCOMPARE(QFile::exists(banc.chemin("bestscor.ret")), !efface);
    QVERIFY(filtresActifs(f, !efface));
    QCOMPARE(actif(f, "CmdEffacer"), !efface);
    if (efface) {
        QCOMPARE(QApplication::focusWidget(), f.controle<QWidget>("Foc"));
        // Reopened: the no-score message again.
        clic(f, "CmdFerme");
        banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Aucun score"));
        ouvrirScores(banc);
    }
    QVERIFY(banc.messagesEnOrdre());
}

void TestMeilleursScores::fermeture_data()
{
    QTest::addColumn<int>("touche");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestMeilleursScores::fermeture()
{
    QFETCH(int, touche);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    banc.ecrireFichier("bestscor.ret", fichier({fiche(80, "Ana", 1)}));
    FrmDetailScor& f = ouvrirScores(banc);
    QWidget* foc = f.controle<QWidget>("Foc");
    QCOMPARE(QApplication::focusWidget(), foc);
    QTest::keyClick(foc, Qt::Key(touche));
    QVERIFY(!f.Charge());
    QVERIFY(p.Enabled());
}

// The error window closing a load report (place 105) unloads the window and gives the board back.
void TestMeilleursScores::echecDuChargement()
{
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    FrmDetailScor& f = banc.prog->frmDetailScor();
    f.Load();
    QVERIFY(!p.Enabled());
    banc.prog->SignalementErreur(105, ErreurExecution(ErreurExecution::FichierIntrouvable));
    banc.prog->frmErr().Unload();
    QVERIFY(!f.Charge());
    QVERIFY(p.Enabled());
}

// A file of 3,000 lines whose best lines come last: the window ranks the
// whole file, lists and keeps those, and "Tous" lists the same.
void TestMeilleursScores::fichierLongElagueEnEntier()
{
    Banc banc;
    ouvrir(banc, 1);
    QStringList l;
    for (int i = 0; i < 2974; ++i)
        l.append(fiche(10 + i % 80, QStringLiteral("J%1").arg(i), 1 + i % 3));
    for (int i = 0; i < 26; ++i)
        l.append(fiche(100, QStringLiteral("Cent%1").arg(i), 2));
    banc.ecrireFichier("bestscor.ret", fichier(l));
    FrmDetailScor& f = ouvrirScores(banc);
    const QStringList vus = liste(f);
    QCOMPARE(vus.first(), "001  " + l[2974].mid(5));
    QCOMPARE(vus[25], "026  " + l[2999].mid(5));
    QVERIFY(!banc.prog->frmErr().Charge());
    const auto apres = Scores::LectureScores(banc.chemin("bestscor.ret"));
    QCOMPARE(apres->size(), 60);
    QCOMPARE(apres->mid(0, 26), l.mid(2974)); // the 26 lines of 100, first, in file order
    clic(f, "Opt4");
    QCOMPARE(liste(f), vus);
}

// Past the reader's bound the file is listed as far as it was read, never
// rewritten, and the window says why.
void TestMeilleursScores::fichierTropGrandPasElague()
{
    Banc banc;
    ouvrir(banc, 1);
    QByteArray contenu;
    for (int i = 0; i < Scores::MaxLignes + 1; ++i)
        contenu += fiche(50, QStringLiteral("J%1").arg(i % 100), 1).toLatin1() + "\r\n";
    banc.ecrireFichier("bestscor.ret", contenu);
    FrmDetailScor& f = ouvrirScores(banc);
    QCOMPARE(liste(f).size(), 30);
    QVERIFY(banc.prog->frmErr().Charge());
    QCOMPARE(banc.E().NumeroInterne, 114);
    QCOMPARE(banc.E().TexteErreur, Scores::erreurTropGrand().TexteErreur());
    banc.prog->frmErr().Unload();
    QCOMPARE(banc.lireFichier("bestscor.ret"), contenu);
}

// A clearing that fails leaves the list as the file still is.
void TestMeilleursScores::effacementEnEchec()
{
    Banc banc;
    ouvrir(banc, 1);
    const QStringList l{fiche(80, "Ana", 1), fiche(60, "Bo", 2)};
    banc.ecrireFichier("bestscor.ret", fichier(l));
    FrmDetailScor& f = ouvrirScores(banc);
    const QStringList avant = liste(f);
    QCOMPARE(avant.size(), 2);
    // A folder that cannot be removed in the file's place makes the deletion fail.
    const QString chemin = banc.chemin("bestscor.ret");
    QVERIFY(QFile::remove(chemin));
    QVERIFY(QDir().mkpath(chemin + "/plein"));
    banc.d.messages->prevoir(ServiceMessages::Oui, QStringLiteral("effacer le tableau"));
    clic(f, "CmdEffacer");
    QVERIFY(banc.prog->frmErr().Charge());
    QCOMPARE(banc.E().NumeroInterne, 107);
    banc.prog->frmErr().Unload();
    QCOMPARE(liste(f), avant);
    QVERIFY(filtresActifs(f, true));
    QVERIFY(actif(f, "CmdEffacer"));
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestMeilleursScores)
#include "tst_meilleursscores.moc"
