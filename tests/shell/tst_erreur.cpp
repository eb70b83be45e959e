#include "board/FrmCJeu.h"
#include "platform/ErreurExecution.h"
#include "shell/FrmErr.h"
#include "support/Banc.h"

#include <QPlainTextEdit>

// The error report and the error window's follow-ups.
class TestErreur : public QObject {
    Q_OBJECT
private slots:
    void rapportAffiche();
    void copieDansPressePapiers();
    void suiteALaFermeture_data();
    void suiteALaFermeture();
    void troisiemeOuvertureArrete();
    void deuxRapportsUneOuverture();
    void toucheDuFocFerme_data();
    void toucheDuFocFerme();
};

void TestErreur::rapportAffiche()
{
    Banc banc;
    banc.demarrer();
    Programme& p = *banc.prog;
    p.SignalementErreur(128, ErreurExecution(53));
    FrmErr& err = p.frmErr();
    QVERIFY(err.Visible());
    QVERIFY(err.fenetre()->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(err.Caption(), QString("PROGRAM ERROR"));
    QCOMPARE(Banc::texte(err, "T1"), QString());
    banc.horloge->advance(100);
    const QString attendu = "Erreur n° 53\r\n\r\nInterne: 128\r\n\r\nMessage d'erreur:\r\n" +
                            ErreurExecution::texteStandard(53);
    QCOMPARE(FrmErr::texteRapport(p.etat), attendu);
    QCOMPARE(Banc::texte(err, "T1").replace("\n", "\r\n"), attendu);
    QCOMPARE(int(p.etat.NbFenetresErreur), 1);
}

void TestErreur::copieDansPressePapiers()
{
    Banc banc;
    banc.demarrer();
    Programme& p = *banc.prog;
    p.SignalementErreur(113, ErreurExecution(13));
    banc.horloge->advance(100);
    FrmErr& err = p.frmErr();
    Banc::cliquer(err, "CmdCopier");
    QCOMPARE(banc.d.pressePapiers->contenu, FrmErr::texteRapport(p.etat));
    QVERIFY(err.Visible());
    QWidget* foc = err.controle("Foc");
    QVERIFY(foc->hasFocus());
    QTest::keyClick(foc, Qt::Key_Space); // the focus holder closes the window
    QVERIFY(!err.Charge());
}

void TestErreur::suiteALaFermeture_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("fatale");
    QTest::addColumn<bool>("fin");
    QTest::addColumn<bool>("plateauRendu");
    QTest::newRow("105 gives the board back") << 105 << 0 << false << true;
    QTest::newRow("128 gives the board back") << 128 << 0 << false << true;
    QTest::newRow("109 ends") << 109 << 0 << true << false;
    QTest::newRow("127 ends") << 127 << 0 << true << false;
    QTest::newRow("131 fatal ends") << 131 << 1 << true << false;
    QTest::newRow("113 only closes") << 113 << 0 << false << false;
}

void TestErreur::suiteALaFermeture()
{
    QFETCH(int, code);
    QFETCH(int, fatale);
    Banc banc;
    banc.demarrer();
    Programme& p = *banc.prog;
    p.frmCJeu().Load();
    p.frmCJeu().setEnabled(false);
    p.etat.ErreurFatale = static_cast<std::uint8_t>(fatale);
    p.SignalementErreur(static_cast<std::int16_t>(code), ErreurExecution(53));
    banc.horloge->advance(100);
    Banc::cliquer(p.frmErr(), "CmdFerme");
    QVERIFY(!p.frmErr().Charge());
    QTEST(banc.d.fin->fins == 1, "fin");
    QTEST(p.frmCJeu().Enabled(), "plateauRendu");
}

void TestErreur::troisiemeOuvertureArrete()
{
    Banc banc;
    banc.demarrer();
    Programme& p = *banc.prog;
    for (int i = 0; i < 2; ++i) {
        p.SignalementErreur(113, ErreurExecution(6));
        banc.horloge->advance(100);
        Banc::cliquer(p.frmErr(), "CmdFerme");
    }
    QCOMPARE(banc.d.fin->fins, 0);
    banc.d.messages->prevoir(ServiceMessages::OK, "Arrêt du programme suite à une erreur récursive.");
    p.SignalementErreur(113, ErreurExecution(6));
    banc.horloge->advance(100);
    QCOMPARE(banc.d.fin->fins, 1);
    QCOMPARE(banc.d.messages->boites().value(0).style, 16);
    QCOMPARE(Banc::texte(p.frmErr(), "T1"), QString()); // no report shown
    QVERIFY(banc.messagesEnOrdre());
}

void TestErreur::deuxRapportsUneOuverture()
{
    Banc banc;
    banc.demarrer();
    Programme& p = *banc.prog;
    p.SignalementErreur(113, ErreurExecution(6));
    banc.horloge->advance(100);
    p.SignalementErreur(127, ErreurExecution(53));
    banc.horloge->advance(500);
    QCOMPARE(int(p.etat.NbFenetresErreur), 1);
    QVERIFY(Banc::texte(p.frmErr(), "T1").contains("Interne: 113")); // the first report stays
    Banc::cliquer(p.frmErr(), "CmdFerme");
    QCOMPARE(banc.d.fin->fins, 1); // the newer code's follow-up
}

void TestErreur::toucheDuFocFerme_data()
{
    QTest::addColumn<int>("touche");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// After a copy the focus holder has the focus: Enter closes the window as
// Space does, without anything clicked by the mouse.
void TestErreur::toucheDuFocFerme()
{
    QFETCH(int, touche);
    Banc banc;
    banc.demarrer();
    Programme& p = *banc.prog;
    p.SignalementErreur(113, ErreurExecution(13));
    banc.horloge->advance(100);
    FrmErr& err = p.frmErr();
    Banc::cliquer(err, "CmdCopier");
    QWidget* foc = err.controle("Foc");
    QVERIFY(foc->hasFocus());
    QTest::keyClick(foc, Qt::Key(touche));
    QVERIFY(!err.Charge());
}

QTEST_MAIN(TestErreur)
#include "tst_erreur.moc"
