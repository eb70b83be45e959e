#include "board/FrmCJeu.h"
#include "core/Fichiers.h"
#include "platform/ErreurExecution.h"
#include "play/FrmQuest.h"
#include "play/FrmQuestC.h"
#include "shell/Frm2Dem.h"
#include "shell/FrmErr.h"
#include "shell/Modale1.h"
#include "support/Banc.h"
#include "support/PartieAide.h"

#include <QFile>

using namespace PartieAide;

// What goes on under a message box or a file dialog: the doubles let time
// pass while they are "open", as a real box's own event loop does.
class TestSousBoite : public QObject {
    Q_OBJECT
private slots:
    void quitterPuisDialogue_data();
    void quitterPuisDialogue();
    void choixJusteAvantLAnnonce();
    void trianglePendantLeMessage();
    void fermetureSousUnCoup_data();
    void fermetureSousUnCoup();
    void fermetureSousUneFenetre_data();
    void fermetureSousUneFenetre();
    void erreursAttendues_data();
    void erreursAttendues();
};

namespace {

// What the test saw while a box or a dialog was open.
struct Vu {
    int boites = 0;
    bool plateauCharge = true;
    bool questionChargee = false;
    bool choixCharge = false;
};

void voir(Banc& banc, Vu& vu)
{
    vu.plateauCharge = vu.plateauCharge && banc.prog->frmCJeu().Charge();
    vu.questionChargee = vu.questionChargee || banc.prog->frmQuest().Charge();
    vu.choixCharge = banc.prog->frmQuestC().Charge();
}

// The question window closed unanswered: the game has changed.
void partieChangee(Banc& banc)
{
    retourDeQuestion(banc);
    FrmCJeu& p = banc.prog->frmCJeu();
    p.PartieModifiee = 1;
    controle(p, QStringLiteral("CmdEnregistre"))->setEnabled(true);
}

} // namespace

void TestSousBoite::quitterPuisDialogue_data()
{
    QTest::addColumn<QString>("quitter"); // CmdQuitte or the desktop close
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<bool>("annule");
    QTest::newRow("quit, open cancelled") << "CmdQuitte" << "CmdOuvre" << true;
    QTest::newRow("quit, a game opened") << "CmdQuitte" << "CmdOuvre" << false;
    QTest::newRow("desktop close, open cancelled") << "bureau" << "CmdOuvre" << true;
    QTest::newRow("quit, saved") << "CmdQuitte" << "CmdEnregistre" << false;
    QTest::newRow("quit, save cancelled") << "CmdQuitte" << "CmdEnregistre" << true;
}

// " Quitter" closes the board 350 ms after its click. A dialog opened in
// between holds that closing until its handler has returned: the board is
// never unloaded under the dialog, no prompt comes over it, and the quit
// then goes on.
void TestSousBoite::quitterPuisDialogue()
{
    QFETCH(QString, quitter);
    QFETCH(QString, bouton);
    QFETCH(bool, annule);
    Banc banc;
    FrmCJeu& p = plateauAvecQuestions(banc);
    const bool enregistre = bouton == QLatin1String("CmdEnregistre");
    if (enregistre)
        partieChangee(banc);
    banc.ecrireFichier(QStringLiteral("autre.par"),
                       "1\r\n2\r\n0\r\nIris\r\n3\r\n2\r\n1\r\n1\r\n50\r\n===================================================1"
                       "\r\n" +
                           QByteArray::number(int(Plateau::PionTop(0))) + "\r\n" +
                           QByteArray::number(int(Plateau::PionLeft(0))) + "\r\n1-2\r\n0\r\nN000000N\r\n\r\n");

    Vu vu;
    banc.d.dialogues->surDialogue = [&](const DialoguesScriptes::Appel&) {
        const int boites = banc.d.messages->boites().size();
        banc.horloge->advance(1000);
        voir(banc, vu);
        vu.boites += banc.d.messages->boites().size() - boites;
    };
    banc.d.dialogues->prevoir(annule ? std::nullopt
                                     : std::optional<QString>(banc.chemin(enregistre ? QStringLiteral("ma.par")
                                                                                     : QStringLiteral("autre.par"))));
    if (quitter == QLatin1String("bureau"))
        banc.prog->modale1().fenetre()->close();
    else
        clic(p, quitter);
    banc.horloge->advance(100);
    clic(p, bouton);

    QVERIFY(vu.plateauCharge);
    QCOMPARE(vu.boites, 0);
    QCOMPARE(banc.d.dialogues->appels().size(), 1);
    if (!annule && !enregistre)
        QCOMPARE(Banc::texte(p, "LblJ1"), QStringLiteral("Iris"));
    if (enregistre && !annule)
        QVERIFY(QFile::exists(banc.chemin(QStringLiteral("ma.par"))));

    // The quit that was asked goes on once the handler has returned; a
    // game still changed is asked about.
    if (enregistre && annule)
        banc.d.messages->prevoir(ServiceMessages::Non, QStringLiteral("Voulez-vous enregistrer la partie"));
    banc.horloge->advance(1);
    QVERIFY(!p.Charge());
    banc.horloge->advance(500);
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(banc.d.dialogues->fautes.isEmpty());
    QVERIFY(banc.messagesEnOrdre());
}

// A category picked just before the final question's notice: its close
// falls due while the notice is open. It waits for the notice to go; the
// window takes no click under it; then the question starts.
void TestSousBoite::choixJusteAvantLAnnonce()
{
    Banc banc;
    plateauAvecQuestions(banc);
    banc.E().NbTriangles1 = 6;
    poserQuestion(banc, QStringLiteral("CasC"), QString());
    FrmQuestC& c = banc.prog->frmQuestC();
    // The notice is due 500 ms after the window shows.
    banc.horloge->runUntil([&] { return c.Visible(); });
    banc.horloge->advance(450);
    clic(c, QStringLiteral("ImgRos"));

    Vu vu;
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("La  question finale"));
    banc.d.messages->surBoite = [&](const MessagesScriptes::Boite&) {
        banc.horloge->advance(1000);
        voir(banc, vu);
        // A click that a real box would not let through.
        Banc::cliquer(c, QStringLiteral("ImgVer"));
    };
    banc.horloge->advance(50);
    banc.d.messages->surBoite = nullptr;
    QCOMPARE(banc.d.messages->boites().size(), 1);
    QVERIFY(vu.choixCharge);
    QVERIFY(!question(banc).Visible());
    QCOMPARE(banc.E().Categorie, QStringLiteral("QueR"));
    QVERIFY(Banc::texte(c, "Lbl(0)").startsWith(QStringLiteral("Choisissez la catégorie")));

    // The close that fell due under the notice runs right after it.
    banc.horloge->advance(0);
    QVERIFY(!c.Charge());
    banc.horloge->advance(2000);
    QVERIFY(question(banc).Visible());
    QVERIFY(Banc::texte(question(banc), "LblQue").contains("QueR n°1,"));
    QVERIFY(banc.messagesEnOrdre());
}

// The wedge's own timer is one that the award's message lets run: the wedge
// shows while the message is still open.
void TestSousBoite::trianglePendantLeMessage()
{
    Banc banc;
    FrmCJeu& p = plateauAvecQuestions(banc);
    poserQuestion(banc, QStringLiteral("CasQ"), QStringLiteral("QueB"));
    bool triangleVu = false;
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Le triangle"));
    banc.d.messages->surBoite = [&](const MessagesScriptes::Boite&) {
        banc.horloge->advance(1500);
        triangleVu = visible(p, QStringLiteral("ImgCamB1"));
    };
    repondre(banc, true);
    banc.d.messages->surBoite = nullptr;
    QCOMPARE(banc.d.messages->boites().size(), 1);
    QVERIFY(triangleVu);
    QVERIFY(banc.messagesEnOrdre());
}

void TestSousBoite::fermetureSousUnCoup_data()
{
    QTest::addColumn<int>("reponse");
    QTest::newRow("no") << int(ServiceMessages::Non);
    QTest::newRow("cancel") << int(ServiceMessages::Annuler);
}

// "Nouvelle partie" clicked while a move starts: the move waits under the
// closing prompt. "Non" closes the board with no question window left
// behind; "Annuler" keeps the board, and the move goes on.
void TestSousBoite::fermetureSousUnCoup()
{
    QFETCH(int, reponse);
    Banc banc;
    FrmCJeu& p = plateauAvecQuestions(banc);
    p.PartieModifiee = 1;
    lancer(banc, 3);
    QVERIFY(!flechesVisibles(p).isEmpty());
    clic(p, fleche(flechesVisibles(p).first()));

    Vu vu;
    banc.d.messages->prevoir(reponse, QStringLiteral("Voulez-vous enregistrer la partie"));
    banc.d.messages->surBoite = [&](const MessagesScriptes::Boite&) {
        banc.horloge->advance(3000);
        voir(banc, vu);
    };
    clic(p, QStringLiteral("CmdNew"));
    banc.d.messages->surBoite = nullptr;
    QVERIFY(!vu.questionChargee);

    if (reponse == ServiceMessages::Non) {
        QVERIFY(!p.Charge());
        QVERIFY(banc.prog->frm2Dem().Charge());
        banc.horloge->advance(3000);
        QVERIFY(!question(banc).Charge());
        QCOMPARE(banc.d.fin->fins, 0);
    } else {
        QVERIFY(p.Charge());
        QCOMPARE(p.NouvellePartie, 0);
        QCOMPARE(Banc::texte(p, "LblPos1"), QStringLiteral("0"));
        marche(banc);
        banc.horloge->advance(1000);
        QVERIFY(question(banc).Visible());
    }
    QVERIFY(banc.messagesEnOrdre());
}

void TestSousBoite::fermetureSousUneFenetre_data()
{
    QTest::addColumn<QString>("typeCase");
    QTest::addColumn<int>("attente"); // ms after the hand-over
    QTest::newRow("question window") << "CasN" << 2000;
    QTest::newRow("category choice") << "CasC" << 700;
}

// The quit falls due while a window the board opened is up: the closing
// unloads it with the board, and nothing of the board runs on.
void TestSousBoite::fermetureSousUneFenetre()
{
    QFETCH(QString, typeCase);
    QFETCH(int, attente);
    Banc banc;
    FrmCJeu& p = plateauAvecQuestions(banc);
    clic(p, QStringLiteral("CmdQuitte"));
    poserQuestion(banc, typeCase, QStringLiteral("QueB"));
    banc.horloge->advance(attente);
    QVERIFY(!p.Charge());
    QVERIFY(!question(banc).Charge());
    QVERIFY(!banc.prog->frmQuestC().Charge());
    banc.horloge->advance(500);
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(banc.messagesEnOrdre());
}

void TestSousBoite::erreursAttendues_data()
{
    QTest::addColumn<QStringList>("echecs"); // in order: save, open or internal
    QTest::addColumn<bool>("fin");
    QTest::newRow("three failed saves") << QStringList{"save", "save", "save"} << false;
    QTest::newRow("three refused files") << QStringList{"open", "open", "open"} << false;
    QTest::newRow("saves and files") << QStringList{"open", "save", "open", "save"} << false;
    QTest::newRow("two internal, expected ones between") << QStringList{"internal", "save", "open", "internal"}
                                                         << false;
    QTest::newRow("three internal") << QStringList{"internal", "save", "internal", "open", "internal"} << true;
    QTest::newRow("internal under an expected one") << QStringList{"internal", "internal", "save+internal"} << true;
}

// The third opening of the error window ends the program when it shows a
// failure that repeats itself; the failures a handler expects and reports
// (a save that fails, a file that is no saved game) do not count.
void TestSousBoite::erreursAttendues()
{
    QFETCH(QStringList, echecs);
    QFETCH(bool, fin);
    Banc banc;
    FrmCJeu& p = plateauAvecQuestions(banc);
    banc.ecrireFichier(QStringLiteral("faux.par"), "pas une partie\r\n");
    FrmErr& err = banc.prog->frmErr();
    for (qsizetype i = 0; i < echecs.size(); ++i) {
        const QString& echec = echecs[i];
        for (const QString& e : echec.split('+')) {
            if (e == QLatin1String("save")) {
                partieChangee(banc);
                banc.d.dialogues->prevoir(banc.chemin(QStringLiteral("absent/ma.par")));
                clic(p, QStringLiteral("CmdEnregistre"));
                QCOMPARE(int(banc.E().NumeroInterne), 103);
            } else if (e == QLatin1String("open")) {
                p.PartieModifiee = 0;
                banc.d.dialogues->prevoir(banc.chemin(QStringLiteral("faux.par")));
                banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Fichier erroné."));
                clic(p, QStringLiteral("CmdOuvre"));
                QCOMPARE(int(banc.E().NumeroInterne), 104);
            } else {
                banc.prog->SignalementErreur(110, ErreurExecution(ErreurExecution::ArgumentIncorrect));
            }
        }
        QVERIFY(err.Visible());
        if (i == echecs.size() - 1 && fin)
            banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("erreur récursive"));
        banc.horloge->advance(200);
        if (banc.d.fin->fins)
            break;
        clic(err, QStringLiteral("CmdFerme"));
        banc.horloge->advance(200);
    }
    QCOMPARE(banc.d.fin->fins, fin ? 1 : 0);
    if (!fin) {
        // Still playing, nothing lost.
        QVERIFY(p.Visible());
        QVERIFY(p.Enabled());
        QVERIFY(actif(p, QStringLiteral("CmdLance")));
    }
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestSousBoite)
#include "tst_sousboite.moc"
