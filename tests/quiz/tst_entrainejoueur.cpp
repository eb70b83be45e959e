#include "quiz/FrmEntraine.h"
#include "quiz/FrmEponse.h"
#include "shell/Frm2Dem.h"
#include "support/Banc.h"
#include "support/QuizzAide.h"

#include <QLabel>

using namespace QuizzAide;

// What a player meets around the question cycle: closing while the answer
// window opens, a countdown that lasts what it says and waits behind the
// quiz's boxes, one sound at a time, French signs kept with their words,
// and an answer window that stays within reach.
class TestEntraineJoueur : public QObject {
    Q_OBJECT
private slots:
    void closingWhileTheAnswerWindowOpensTakesItAlong();
    void countdownLastsWhatItSaysWithLateTicks_data();
    void countdownLastsWhatItSaysWithLateTicks();
    void countdownHeldWhileTheQuizAsks_data();
    void countdownHeldWhileTheQuizAsks();
    void newSoundCutsThePlayingOne();
    void questionsAndAnswersKeepFrenchSignsWithTheirWords();
    void answerWindowDraggedStaysReachable();
};

// The closing box lets timers run: the answer window may open behind it.
// Closing the quiz then closes that window too, and a new quiz runs clean.
void TestEntraineJoueur::closingWhileTheAnswerWindowOpensTakesItAlong()
{
    Partie p;
    p.ouvrir();
    Banc::cliquer(p.quiz(), "CmdJouer");
    p.attendreQuestion(1);
    Banc::cliquer(p.quiz(), "CmdRep(2)");
    p.banc.d.messages->prevoir(ServiceMessages::Oui, Quitter);
    p.banc.d.messages->surBoite = [&](const MessagesScriptes::Boite&) { p.h().advance(600); };
    Banc::cliquer(p.quiz(), "CmdFerme");
    p.banc.d.messages->surBoite = nullptr;
    QVERIFY(!p.quiz().Charge());
    QVERIFY(!p.retour().Charge());
    QVERIFY(p.banc.prog->frm2Dem().Charge());

    // A new quiz: its first answer window hands back to it, and no box shows.
    p.banc.prog->frm2Dem().Unload();
    p.E().OuvertEntraine = 1;
    p.quiz().Load();
    p.h().runUntil([&] { return p.quiz().Visible(); }, 1000);
    Banc::cliquer(p.quiz(), "CmdJouer");
    p.attendreQuestion(1);
    Banc::cliquer(p.quiz(), "CmdRep(1)");
    p.attendreRetour();
    p.suivante();
    p.attendreQuestion(2);
    QCOMPARE(p.valeur("LblFausse"), 1);
    QVERIFY(p.quiz().Enabled());
    QVERIFY(p.banc.messagesEnOrdre());
}

void TestEntraineJoueur::countdownLastsWhatItSaysWithLateTicks_data()
{
    QTest::addColumn<QString>("temps");
    QTest::addColumn<int>("secondes");
    QTest::addColumn<int>("retard"); // of every tick, in ms
    QTest::newRow("10 sec, on time") << "10 sec" << 10 << 0;
    QTest::newRow("20 sec, 3 ms late") << "20 sec" << 20 << 3;
    QTest::newRow("20 sec, 12 ms late") << "20 sec" << 20 << 12;
    QTest::newRow("60 sec, 40 ms late") << "60 sec" << 60 << 40;
}

// "N sec" ends within a tenth of a second of N seconds, however late the
// ticks come: the time left is read from the clock, not counted in ticks.
void TestEntraineJoueur::countdownLastsWhatItSaysWithLateTicks()
{
    QFETCH(QString, temps);
    QFETCH(int, secondes);
    QFETCH(int, retard);
    Partie p;
    p.ouvrir();
    p.choisirTemps(temps);
    Banc::cliquer(p.quiz(), "ChkChrono");
    Banc::cliquer(p.quiz(), "CmdJouer");
    p.h().runUntil([&] { return p.quiz().QuestionCourante == 1; });
    const qint64 t0 = p.h().maintenant();
    p.h().retard = retard;
    p.h().runUntil([&] { return p.valeur("LblFausse") == 1; }, 200000);
    const qint64 duree = p.h().maintenant() - t0;
    QVERIFY2(duree >= secondes * 1000 && duree <= secondes * 1000 + 100, qPrintable(QString::number(duree)));
    QCOMPARE(p.texte("LblMN") + p.texte("LblSe"), QStringLiteral("0000"));
    QCOMPARE(p.E().VerdictQuizz, 2);
}

void TestEntraineJoueur::countdownHeldWhileTheQuizAsks_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("reponse");
    QTest::addColumn<QString>("texte");
    QTest::newRow("help box") << "CmdInfo1" << int(ServiceMessages::OK) << "1) Chronométrage du jeu.";
    QTest::newRow("closing box, No") << "CmdFerme" << int(ServiceMessages::Non) << Quitter;
}

// While the quiz's own box is open the player reads: the question does not
// run out behind it, and the time left is the same once the box closes.
void TestEntraineJoueur::countdownHeldWhileTheQuizAsks()
{
    QFETCH(QString, bouton);
    QFETCH(int, reponse);
    QFETCH(QString, texte);
    Partie p;
    p.ouvrir();
    p.choisirTemps(QStringLiteral("10 sec"));
    Banc::cliquer(p.quiz(), "ChkChrono");
    Banc::cliquer(p.quiz(), "CmdJouer");
    const qint64 t0 = p.attendreQuestion(1);
    p.h().runUntil([&] { return p.h().maintenant() >= t0 + 3000; });
    const QString affichage = p.texte("LblMN") + p.texte("LblSe");
    QCOMPARE(affichage, QStringLiteral("0700"));
    p.banc.d.messages->prevoir(reponse, texte);
    p.banc.d.messages->surBoite = [&](const MessagesScriptes::Boite&) { p.h().advance(30000); };
    Banc::cliquer(p.quiz(), bouton);
    p.banc.d.messages->surBoite = nullptr;
    QCOMPARE(p.valeur("LblFausse"), 0);
    QCOMPARE(p.texte("LblMN") + p.texte("LblSe"), affichage);
    QVERIFY(p.rep(1)->isEnabled());
    const qint64 t1 = p.h().maintenant();
    p.h().runUntil([&] { return p.valeur("LblFausse") == 1; }, 20000);
    QCOMPARE(p.h().maintenant() - t1, qint64(7000));
    QVERIFY(p.banc.messagesEnOrdre());
}

// One sound at a time: each answer's reveal cuts the previous one, and the
// click cuts the last reveal.
void TestEntraineJoueur::newSoundCutsThePlayingOne()
{
    Partie p;
    p.ouvrir(QStringLiteral("QueB"), 20, 0);
    Banc::cliquer(p.quiz(), "CmdJouer");
    p.attendreQuestion(1);
    Banc::cliquer(p.quiz(), "CmdRep(2)");
    const QString revele = p.E().cheminProgramme(QStringLiteral("WSon00.wav"));
    QCOMPARE(p.banc.d.son->coupes, QStringList(4, revele));
    QCOMPARE(p.banc.d.son->enCours, p.E().cheminProgramme(QStringLiteral("WSon01.wav")));
}

// The question, the proposals and the answers keep "?", ":" and « » with
// their words on screen; what the player gave is kept as the bank holds it.
void TestEntraineJoueur::questionsAndAnswersKeepFrenchSignsWithTheirWords()
{
    Partie p;
    p.ouvrir(QStringLiteral("QueM"), 20);
    FicheQuestion& f = p.E().BanqueM[1];
    f.Question = QStringLiteral("Quel peintre a signé « Impression, soleil levant » ?");
    f.Proposition1 = QStringLiteral("Claude Monet !");
    f.Proposition3 = QStringLiteral("« Personne »");
    f.NumeroReponse = 1;
    f.Reponse = f.Proposition1;
    Banc::cliquer(p.quiz(), "CmdJouer");
    p.attendreQuestion(1);
    const QChar nbsp(0x00A0);
    QCOMPARE(p.texte("LblQue").trimmed(),
             QStringLiteral("Quel peintre a signé «%1Impression, soleil levant%1»%1?").arg(nbsp));
    QCOMPARE(p.texte("LblR1"), QStringLiteral("Claude Monet%1!").arg(nbsp));
    QCOMPARE(p.texte("LblR3"), QStringLiteral("«%1Personne%1»").arg(nbsp));
    Banc::cliquer(p.quiz(), "CmdRep(3)");
    QCOMPARE(p.E().ReponseDonnee, QStringLiteral("« Personne »"));
    p.attendreRetour();
    QCOMPARE(p.texteRetour("LblRepA"), QStringLiteral("Claude Monet%1!").arg(nbsp));
    QCOMPARE(p.texteRetour("LblRepB"), QStringLiteral("«%1Personne%1»").arg(nbsp));
}

// The answer window follows a drag of its background, but not past the
// frame: its top strip stays inside, where the player can take it again.
void TestEntraineJoueur::answerWindowDraggedStaysReachable()
{
    Partie p;
    p.ouvrir();
    Banc::cliquer(p.quiz(), "CmdJouer");
    p.attendreQuestion(1);
    Banc::cliquer(p.quiz(), "CmdRep(2)");
    p.attendreRetour();
    FrmEponse& r = p.retour();
    QWidget* fond = r.controle<QWidget>("ImgFond");
    const QPoint prise(40, 40);
    const float left0 = r.Left(), top0 = r.Top();
    QTest::mouseMove(fond, prise + QPoint(50, 50)); // no button held: nothing moves
    QCOMPARE(r.Left(), left0);
    QTest::mousePress(fond, Qt::LeftButton, Qt::NoModifier, prise);
    QTest::mouseMove(fond, prise + QPoint(-20, 10));
    QCOMPARE(r.Left(), left0 - 300);
    QCOMPARE(r.Top(), top0 + 150);
    QTest::mouseMove(fond, prise + QPoint(-3000, -3000));
    QCOMPARE(r.fenetre()->geometry().topLeft(), QPoint(0, 0));
    QTest::mouseMove(fond, prise + QPoint(6000, 6000));
    const QRect cadre = r.fenetre()->parentWidget()->rect();
    QCOMPARE(r.fenetre()->geometry().right(), cadre.right());
    QVERIFY(r.fenetre()->geometry().top() < cadre.bottom() - 20);
    QTest::mouseRelease(fond, Qt::LeftButton, Qt::NoModifier, prise);
}

QTEST_MAIN(TestEntraineJoueur)
#include "tst_entrainejoueur.moc"
