#include "board/FrmCJeu.h"
#include "platform/ErreurExecution.h"
#include "shell/FrmErr.h"
#include "support/Banc.h"

#include <QPlainTextEdit>
#include <stdexcept>

// The error report and the error window's follow-ups.
class TestErreur : public QObject {
    Q_OBJECT
private slots:
    void rapportAffiche();
    void copieDansPressePapiers();
    void suiteALaFermeture_data();
    void suiteALaFermeture();
    void fermetureDuBureau_data();
    void fermetureDuBureau();
    void focusLaisseAuJoueur();
    void troisiemeOuvertureArrete();
    void deuxRapportsUneOuverture();
    void toucheDuFocFerme_data();
    void toucheDuFocFerme();
    void copieLeRapportAffiche();
    void centreeSurLEcran_data();
    void centreeSurLEcran();
    void echecsPropresIgnores_data();
    void echecsPropresIgnores();
};

namespace {
// Services that fail when the error window uses them.
class EcranEnPanne : public EcranFixe {
public:
    float largeurTwips() const override { throw std::runtime_error("screen"); }
};
class PressePapiersEnPanne : public PressePapiersMemoire {
public:
    void effacer() override
    {
        if (effacementEnPanne)
            throw ErreurExecution(ErreurExecution::ArgumentIncorrect);
        PressePapiersMemoire::effacer();
    }
    void mettreTexte(const QString& texte) override
    {
        if (!effacementEnPanne)
            throw std::runtime_error("clipboard");
        PressePapiersMemoire::mettreTexte(texte);
    }
    bool effacementEnPanne = true;
};
} // namespace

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

void TestErreur::fermetureDuBureau_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("fin");
    QTest::addColumn<bool>("plateauRendu");
    QTest::newRow("128 gives the board back") << 128 << false << true;
    QTest::newRow("109 ends") << 109 << true << false;
    QTest::newRow("113 only closes") << 113 << false << false;
}

// The window manager's close button and Alt+F4 close the window as "Fermer"
// does, with the follow-up of its place code.
void TestErreur::fermetureDuBureau()
{
    QFETCH(int, code);
    Banc banc;
    banc.demarrer();
    Programme& p = *banc.prog;
    p.frmCJeu().Load();
    p.frmCJeu().setEnabled(false);
    p.SignalementErreur(static_cast<std::int16_t>(code), ErreurExecution(53));
    banc.horloge->advance(100);
    QVERIFY(p.frmErr().fenetre()->isWindow());
    p.frmErr().fenetre()->close();
    QVERIFY(!p.frmErr().Charge());
    QTEST(banc.d.fin->fins == 1, "fin");
    QTEST(p.frmCJeu().Enabled(), "plateauRendu");
}

// The error window comes up above everything, but the keys the player types
// still go to the window he is in: the window asks the desktop to show it
// without activating it. (The offscreen platform activates every window it
// shows; the desktop's behaviour is checked by hand under a window manager.)
void TestErreur::focusLaisseAuJoueur()
{
    Banc banc;
    banc.demarrer();
    Programme& p = *banc.prog;
    p.SignalementErreur(113, ErreurExecution(6));
    banc.horloge->advance(100);
    QWidget* w = p.frmErr().fenetre();
    QVERIFY(p.frmErr().Visible());
    QVERIFY(w->isWindow());
    QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(w->windowHandle()->property("_q_showWithoutActivating").toBool());
    // A second report brings it forward, still without taking the keyboard.
    p.SignalementErreur(107, ErreurExecution(53));
    QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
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

// Two reports while the window is open: "Copier" copies the one shown, the
// first, not the newer one that only decides the follow-up.
void TestErreur::copieLeRapportAffiche()
{
    Banc banc;
    banc.demarrer();
    Programme& p = *banc.prog;
    p.SignalementErreur(113, ErreurExecution(6));
    banc.horloge->advance(100);
    const QString premier = FrmErr::texteRapport(p.etat);
    p.SignalementErreur(107, ErreurExecution(53));
    banc.horloge->advance(100);
    Banc::cliquer(p.frmErr(), "CmdCopier");
    QCOMPARE(banc.d.pressePapiers->contenu, premier);
    QVERIFY(banc.d.pressePapiers->contenu.contains("Interne: 113"));
}

void TestErreur::centreeSurLEcran_data()
{
    QTest::addColumn<int>("largeurPx");
    QTest::addColumn<int>("hauteurPx");
    QTest::newRow("1280 x 1024") << 1280 << 1024;
    QTest::newRow("800 x 600") << 800 << 600;
}

void TestErreur::centreeSurLEcran()
{
    QFETCH(int, largeurPx);
    QFETCH(int, hauteurPx);
    Banc banc;
    banc.d.ecran->largeur = float(largeurPx) * 15;
    banc.d.ecran->hauteur = float(hauteurPx) * 15;
    banc.demarrer();
    Programme& p = *banc.prog;
    p.SignalementErreur(113, ErreurExecution(6));
    FrmErr& err = p.frmErr();
    QCOMPARE(err.Left(), (banc.d.ecran->largeur - err.Width()) / 2);
    QCOMPARE(err.Top(), (banc.d.ecran->hauteur - err.Height()) / 2);
    // On the screen, in pixels, where the window says.
    const QRect g = err.fenetre()->frameGeometry();
    QVERIFY2(qAbs(g.center().x() - largeurPx / 2) <= 1 && qAbs(g.center().y() - hauteurPx / 2) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
}

void TestErreur::echecsPropresIgnores_data()
{
    QTest::addColumn<QString>("ou");
    QTest::newRow("load: the screen size fails") << "chargement";
    QTest::newRow("copy: clearing fails") << "effacer";
    QTest::newRow("copy: putting the text fails") << "mettre";
    QTest::newRow("start tick: the last box fails") << "boite";
}

// A failure inside the error window's own load, start tick or copy button is
// skipped: no new report replaces the one shown (its follow-up stays), and
// the window goes on with its next step.
void TestErreur::echecsPropresIgnores()
{
    QFETCH(QString, ou);
    Banc banc;
    banc.demarrer();
    Programme& p = *banc.prog;
    p.frmCJeu().Load();
    p.frmCJeu().setEnabled(false);
    FrmErr& err = p.frmErr();
    if (ou == "chargement") {
        p.services.ecran = std::make_unique<EcranEnPanne>();
    } else if (ou == "effacer" || ou == "mettre") {
        auto presse = std::make_unique<PressePapiersEnPanne>();
        presse->effacementEnPanne = ou == "effacer";
        banc.d.pressePapiers = presse.get();
        p.services.pressePapiers = std::move(presse);
    } else {
        for (int i = 0; i < 2; ++i) {
            p.SignalementErreur(113, ErreurExecution(6));
            banc.horloge->advance(100);
            Banc::cliquer(err, "CmdFerme");
        }
        banc.d.messages->prevoir(ServiceMessages::OK, "Arrêt du programme");
        banc.d.messages->surBoite = [](const MessagesScriptes::Boite&) { throw std::runtime_error("box"); };
    }

    p.SignalementErreur(128, ErreurExecution(53));
    banc.horloge->advance(100);
    if (ou == "boite") {
        // The program ends all the same, and nothing else is reported.
        QCOMPARE(banc.d.fin->fins, 1);
        QCOMPARE(int(p.etat.NumeroInterne), 128);
        banc.d.messages->surBoite = nullptr;
        QVERIFY(banc.messagesEnOrdre());
        return;
    }
    QVERIFY(err.Visible());
    const QString rapport = FrmErr::texteRapport(p.etat);
    QVERIFY(rapport.contains("Interne: 128"));
    QCOMPARE(Banc::texte(err, "T1").replace("\n", "\r\n"), rapport);
    if (ou != "chargement") {
        Banc::cliquer(err, "CmdCopier");
        QVERIFY(err.Visible());
        QCOMPARE(int(p.etat.NumeroInterne), 128);
        // Each step runs on its own: the text arrives when only the clearing failed.
        QCOMPARE(banc.d.pressePapiers->contenu, ou == "effacer" ? rapport : QString());
        QVERIFY(err.controle("Foc")->hasFocus());
    }
    QCOMPARE(int(p.etat.NbFenetresErreur), 1);
    // The follow-up of the report shown: the board comes back.
    Banc::cliquer(err, "CmdFerme");
    QVERIFY(!err.Charge());
    QVERIFY(p.frmCJeu().Enabled());
    QCOMPARE(banc.d.fin->fins, 0);
}

QTEST_MAIN(TestErreur)
#include "tst_erreur.moc"
