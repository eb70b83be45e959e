#include "board/FrmCJeu.h"
#include "shell/Frm1Dem.h"
#include "shell/Frm2Dem.h"
#include "shell/Modale1.h"
#include "support/Banc.h"

#include <QDir>

// Start-up, the frame window and the end of the program.
class TestDemarrage : public QObject {
    Q_OBJECT
private slots:
    void chaineDeDemarrage();
    void secondeInstanceRefusee();
    void provisoiresRetires_data();
    void provisoiresRetires();
    void optionsEtPositionsLues();
    void cadreSansAgrandissementNiFermeture();
    void redimensionnementRecentre();
    void timEndTermine();
};

void TestDemarrage::chaineDeDemarrage()
{
    Banc banc;
    Programme& p = *banc.prog;
    p.demarrer();
    QVERIFY(p.frm1Dem().Charge());
    QCOMPARE(p.etat.TitreProgramme, QString("Tolvane"));
    QCOMPARE(p.etat.VersionProgramme, QString("1.94"));
    QCOMPARE(p.etat.SautLigne, QString("\r\n"));
    QVERIFY(p.etat.DossierProgramme.endsWith('/'));
    QVERIFY(!p.etat.DossierProgramme.endsWith("//"));
    QCOMPARE(QDir(p.etat.DossierProgramme).canonicalPath(), QDir(banc.dossier.path()).canonicalPath());

    banc.horloge->advance(199);
    QVERIFY(!p.modale1().Visible());
    banc.horloge->advance(1);
    QVERIFY(p.modale1().Visible());
    QVERIFY(!p.frm2Dem().Charge());
    banc.horloge->advance(300);
    QVERIFY(p.frm2Dem().Charge());
    QVERIFY(!p.frm1Dem().Charge()); // the home screen's load unloads the start-up window
    QCOMPARE(int(p.etat.Ouvert2Dem), 1);
    QVERIFY(!p.frm2Dem().Visible());
    banc.horloge->advance(200);
    QVERIFY(p.frm2Dem().Visible());
    QVERIFY(banc.messagesEnOrdre());
}

void TestDemarrage::secondeInstanceRefusee()
{
    Banc banc;
    banc.d.instance->autre = true;
    banc.d.messages->prevoir(ServiceMessages::OK, "Le programme est déja lancé.");
    banc.prog->demarrer();
    banc.horloge->advance(5000);
    QCOMPARE(banc.d.fin->fins, 1);
    QCOMPARE(banc.d.messages->boites().value(0).style, 48);
    QCOMPARE(banc.d.messages->boites().value(0).titre, QString("Tolvane"));
    QVERIFY(!banc.prog->modale1().Charge());
    QVERIFY(!banc.prog->frm2Dem().Charge());
    QCOMPARE(banc.d.reglages->ecritures, 0);
    QVERIFY(QDir(banc.dossier.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(banc.messagesEnOrdre());
}

void TestDemarrage::provisoiresRetires_data()
{
    QTest::addColumn<bool>("autreInstance");
    QTest::newRow("start") << false;
    QTest::newRow("second copy refused") << true;
}

// What a killed write left in the program folder goes at the start, and
// only that; a second copy touches nothing, its writes may be under way.
void TestDemarrage::provisoiresRetires()
{
    QFETCH(bool, autreInstance);
    Banc banc;
    const QStringList provisoires{"option.ret.Xy12Ab.tmp", "bestscor.ret.Qw34Er.tmp"};
    const QStringList autres{"option.ret.backup", "bestscor.ret.Qw34Er", "Ma partie.par.As56Df.tmp",
                             "QueB.ret.Xy12Ab.tmp"};
    for (const QString& nom : provisoires + autres)
        banc.ecrireFichier(nom, "x");
    banc.d.instance->autre = autreInstance;
    if (autreInstance)
        banc.d.messages->prevoir(ServiceMessages::OK, "Le programme est déja lancé.");
    banc.prog->demarrer();
    QStringList restants = QDir(banc.dossier.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList attendus = autreInstance ? provisoires + autres : autres;
    restants.sort();
    attendus.sort();
    QCOMPARE(restants, attendus);
    QVERIFY(banc.messagesEnOrdre());
}

void TestDemarrage::optionsEtPositionsLues()
{
    Banc banc;
    banc.ecrireFichier("option.ret", "Quest=5\r\nSonYN=0\r\nNomJ1=Ana\r\nNomJ2=Bo\r\nNomJ3=Cyd\r\nMinut=0\r\n"
                                     "Duree=60\r\nArretQG=1\r\nAide=2\r\nVitesse=1\r\n");
    for (int q = 1; q <= 6; ++q)
        banc.d.reglages->valeurs.insert(QStringLiteral("Lance/Quest%1").arg(q), q == 5 ? "7:8:9:10:11:12" : "1:1:1:1:1:1");
    banc.prog->demarrer();
    QCOMPARE(int(banc.E().Questionnaire), 5);
    QCOMPARE(int(banc.E().PositionsQuestions[5][0]), 1); // positions come 200 ms later
    banc.horloge->advance(200);
    QCOMPARE(int(banc.E().PositionsQuestions[5][0]), 7);
    QCOMPARE(int(banc.E().PositionsQuestions[5][5]), 12);
    QCOMPARE(int(banc.E().PositionsQuestions[1][0]), 1);
    QCOMPARE(int(banc.E().DelaiPion), 250);
    QCOMPARE(banc.E().NomJ3, QString("Cyd"));
}

void TestDemarrage::cadreSansAgrandissementNiFermeture()
{
    Banc banc;
    banc.demarrer();
    Modale1& cadre = banc.prog->modale1();
    QWidget* w = cadre.fenetre();
    QCOMPARE(w->windowTitle(), QString("TOLVANE"));
    QCOMPARE(w->size(), QSize(783, 601));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(w->minimumSize(), w->maximumSize()); // no sizing border
    QCOMPARE(w->palette().color(QPalette::Window), QColor(0, 0, 128));
    w->close(); // the window manager's close is refused
    QVERIFY(cadre.Visible());
    QCOMPARE(banc.d.fin->fins, 0);
}

void TestDemarrage::redimensionnementRecentre()
{
    Banc banc;
    banc.demarrer();
    Programme& p = *banc.prog;
    Frm2Dem& accueil = p.frm2Dem();
    accueil.Move(10, 20);
    p.etat.Ouvert2Dem = 0;
    p.modale1().setWidth(Modale1::LargeurClient + 1500);
    QCOMPARE(accueil.Left(), 10.0f); // not flagged: left alone
    p.etat.Ouvert2Dem = 1;
    p.modale1().setWidth(Modale1::LargeurClient + 3000);
    QCOMPARE(accueil.Left(), (p.modale1().Width() - accueil.Width()) / 2);
    QCOMPARE(accueil.Top(), (p.modale1().Height() - accueil.Height()) / 2);
}

void TestDemarrage::timEndTermine()
{
    Banc banc;
    banc.demarrer();
    banc.prog->modale1().TimEND.setInterval(500);
    banc.horloge->advance(499);
    QCOMPARE(banc.d.fin->fins, 0);
    banc.horloge->advance(1);
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(banc.prog->termine());
    banc.horloge->advance(5000); // nothing fires once the program has ended
    QCOMPARE(banc.d.fin->fins, 1);
}

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
