/*
 * Qt Test cases that drive the training quiz form FrmEntraine and its feedback form FrmEponse on a
 * test bench with a simulated clock. Each test builds a Partie, opens the quiz, clicks named
 * controls, and moves time with h().advance or h().runUntil, so delays are checked to the exact
 * millisecond. Results are read back from label texts, E() fields, the quiz's OrdreTirage and
 * QuestionCourante, the sounds the bench recorded and the message boxes it recorded. Answers to
 * coming message boxes are set beforehand with prevoir, and most tests end with the bench's
 * messagesEnOrdre check.
 */
#include "core/Categories.h"
#include "core/Typographie.h"
#include "pictures/Dessins.h"
#include "platform/Controles.h"
#include "platform/Images.h"
#include "quiz/FrmEntraine.h"
#include "quiz/FrmEponse.h"
#include "shell/Frm2Dem.h"
#include "shell/Modale1.h"
#include "support/Banc.h"
#include "support/QuizzAide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

using namespace QuizzAide;

// Each private slot is one test case run by QTEST_MAIN; a slot ending in _data fills the rows that
// its namesake reads with QFETCH.
class TestEntraine : public QObject {
    Q_OBJECT
private slots:
    void introductionByCategory_data();
    void introductionByCategory();
    void helpBox();
    void loadFailureIsReportedAndTheQuizStillOpens();
    void wholeQuizOfTwenty();
    void randomModeNeverRepeats();
    void drawModeSwitch();
    void timingSwitch();
    void timingSwitchedOnAfterTheVerdictStartsNothing();
    void timeChosenDuringAQuestionRestartsItsCountdown();
    void feedbackLayoutsAndHandBack_data();
    void feedbackLayoutsAndHandBack();
    void soundsFollowTheQuizBox_data();
    void soundsFollowTheQuizBox();
    void closingAsksUntilTheEnd();
    void desktopCloseGoesThroughFermer();
};

void TestEntraine::introductionByCategory_data()
{
    // The columns are the category code written to E().Categorie, the question count, and the
    // caption, title line and visible picture expected for that category. The six rows pair each
    // category with 20, 30 or 50 questions.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("nb");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("image");
    QTest::newRow("B") << "QueB" << 20 << "20 questions de géographie" << "'' Géographie ''" << "ImgBle";
    QTest::newRow("R") << "QueR" << 30 << "30 questions divertissement" << "'' Divertissement ''" << "ImgRos";
    QTest::newRow("J") << "QueJ" << 50 << "50 questions histoire" << "'' Histoire ''" << "ImgJau";
    QTest::newRow("M") << "QueM" << 20 << "20 questions arts et littérature" << "'' Arts et littérature ''" << "ImgMar";
    QTest::newRow("V") << "QueV" << 30 << "30 questions sciences et nature" << "'' Sciences et nature ''" << "ImgVer";
    QTest::newRow("O") << "QueO" << 50 << "50 questions sports et loisirs" << "'' Sports et loisirs ''" << "ImgOra";
}

void TestEntraine::introductionByCategory()
{
    QFETCH(QString, code);
    QFETCH(int, nb);
    QFETCH(QString, caption);
    QFETCH(QString, titre);
    QFETCH(QString, image);
    Partie p;
    // The program is started and the home form is awaited for up to 5000 simulated ms, then
    // unloaded, so that the quiz is loaded by hand rather than through ouvrir.
    p.banc.prog->demarrer();
    p.h().runUntil([&] { return p.banc.prog->frm2Dem().Charge(); }, 5000);
    p.banc.prog->frm2Dem().Unload();
    // The settings go into E() before Load, which reads them: 75 entries in the category bank and
    // program sounds on. The played list is emptied so that only the introduction's sound gets
    // recorded.
    p.E().Categorie = code;
    p.E().NbQuestionsQuizz = static_cast<std::int16_t>(nb);
    p.E().NbQuestionsCategorie = 75;
    p.E().SonYN = 1;
    p.banc.d.son->joues.clear();
    p.E().OuvertEntraine = 1;
    p.quiz().Load();
    // Loaded hidden, shown by its start timer.
    QCOMPARE(p.quiz().Caption(), QStringLiteral("   "));
    // The start timer fires at exactly 200 ms: the form is still hidden at 199 and visible at 200.
    p.h().advance(199);
    QVERIFY(!p.quiz().Visible());
    p.h().advance(1);
    QVERIFY(p.quiz().Visible());

    QCOMPARE(p.quiz().Caption(), caption);
    // For row B this gives a leading line break, then QUIZZ, then "de 20 questions", then the
    // quoted title, with each line indented by two spaces.
    QCOMPARE(p.texte("LblQue"), CRLF + "  QUIZZ" + CRLF + "  de " + QString::number(nb) + " questions" + CRLF + "  " +
                                    titre);
    QCOMPARE(p.texte("LblR1"), QStringLiteral("Répondez aux questions  "));
    QCOMPARE(p.texte("LblR2"), QStringLiteral("et essayez de faire le  "));
    QCOMPARE(p.texte("LblR3"), QStringLiteral("meilleur score  "));
    QCOMPARE(p.texte("LblR4"), QStringLiteral("possible.  "));
    QCOMPARE(p.imageVisible(), image);
    QVERIFY(!p.ctl<QLabel>(image)->pixmap().isNull());
    // With SonYN at 1, the introduction plays only WSon04.
    QCOMPARE(p.sons(), QStringList{"WSon04.wav"});
    // The design state of the set-up controls.
    QCOMPARE(p.texte("LblAlea"), QStringLiteral("Tirage  en  liste"));
    QVERIFY(p.ctl<QCheckBox>("ChkAlea")->isChecked());
    QVERIFY(p.ctl<QCheckBox>("ChkSon")->isChecked());
    QVERIFY(!p.ctl<QCheckBox>("ChkChrono")->isChecked());
    // Before any time is chosen, the three timer labels joined read 30:00.
    QCOMPARE(p.texte("LblMN") + p.texte("LblPoint") + p.texte("LblSe"), QStringLiteral("30:00"));
    QCOMPARE(p.texte("TxtCbo"), QStringLiteral("30 sec"));
    QVERIFY(p.banc.messagesEnOrdre());
}

void TestEntraine::helpBox()
{
    Partie p;
    p.ouvrir();
    // The help box is expected with this first line and is answered with 1; the form stores that
    // answer in ReponseMessage.
    p.banc.d.messages->prevoir(1, QStringLiteral("1) Chronométrage du jeu."));
    Banc::cliquer(p.quiz(), "CmdInfo1");
    QVERIFY(p.banc.messagesEnOrdre());
    const auto& boite = p.banc.d.messages->boites().last();
    QCOMPARE(boite.style, 64);
    QCOMPARE(boite.titre, QStringLiteral("Tolvane"));
    QVERIFY(boite.texte.startsWith(CRLF + "1) Chronométrage du jeu." + CRLF + CRLF));
    QVERIFY(boite.texte.endsWith("   compte du temps de réflexion." + CRLF + CRLF));
    // The help text has 26 line breaks in all, counting the leading one and the two closing ones.
    QCOMPARE(boite.texte.count(CRLF), 26);
    QCOMPARE(p.E().ReponseMessage, 1);
    // Help changes nothing of the set-up.
    QCOMPARE(p.quiz().QuestionCourante, 0);
    QVERIFY(!p.ctl("CmdJouer")->isHidden());
}

void TestEntraine::loadFailureIsReportedAndTheQuizStillOpens()
{
    // A null pixmap is registered for the picture ImgF, so loading the form runs into a picture
    // error.
    Images::enregistrer(QStringLiteral("FrmEntraine.ImgF"), [] { return QPixmap(); });
    {
        Partie p;
        p.ouvrir();
        // The error is recorded as internal number 113 with a non-zero error number. The form
        // still finishes opening with the default category's caption.
        QCOMPARE(p.E().NumeroInterne, 113);
        QVERIFY(p.E().NumeroErreur != 0);
        QVERIFY(p.quiz().Visible());
        QCOMPARE(p.quiz().Caption(), QStringLiteral("20 questions de géographie"));
    }
    // The registration outlives the Partie, so the normal quiz pictures are registered again for
    // the tests that follow.
    Dessins::enregistrerImagesQuizz();
}

// Twenty questions in list mode with the countdown at "10 sec": right, wrong
// and timed-out answers, a second click after each answer, the score after
// each question, the time-out of the last question under its open feedback,
// the end texts, the blinking pictures and closing without a question.
void TestEntraine::wholeQuizOfTwenty()
{
    Partie p;
    // Choosing a time hides the list's text box. Checking ChkChrono then shows the chosen time: 10
    // and 00 join as 1000.
    p.ouvrir(QStringLiteral("QueB"), 20);
    p.choisirTemps(QStringLiteral("10 sec"));
    QVERIFY(p.ctl("TxtCbo")->isHidden());
    Banc::cliquer(p.quiz(), "ChkChrono");
    QCOMPARE(p.texte("LblMN") + p.texte("LblSe"), QStringLiteral("1000"));
    Banc::cliquer(p.quiz(), "CmdJouer");
    QVERIFY(p.ctl("CmdJouer")->isHidden());
    // Once play starts, Jouer is hidden, the close button moves to Left 3240 and the draw mode can
    // no longer change.
    QCOMPARE(Controle::Left(p.ctl("CmdFerme")), 3240.0f);
    QVERIFY(!p.ctl("ChkAlea")->isEnabled());

    // There is one letter per question. R clicks the right proposal, W a wrong one, and T lets the
    // countdown run out. The script gives 12 right, 5 wrong and 3 timed out.
    const QString script = QStringLiteral("RRWRTRRWRRWRTRWRRWRT");
    // The score after each question is the rounded percentage of right answers, and half-way
    // values go to the even neighbour. For example, 5 of 8 (62.5) lists as 62, while 2 of 3 lists
    // as 67.
    const QList<int> scores = {100, 100, 67, 75, 60, 67, 71, 62, 67, 70, 64, 67, 62, 64, 60, 62, 65, 61, 63, 60};
    int justes = 0, fausses = 0;
    for (int i = 1; i <= 20; ++i) {
        const QChar coup = script[i - 1];
        // attendreQuestion returns the simulated time at which question i was shown, and its
        // countdown is measured from there.
        const qint64 t0 = p.attendreQuestion(i);
        QCOMPARE(p.texte("LblQ"), QStringLiteral("%1 de 20").arg(i));
        // List mode: entry i, lowered by three blank lines as a short question.
        QCOMPARE(p.texte("LblQue"), CRLF.repeated(3) + Partie::questionAffichee("QueB", i));
        for (int r = 1; r <= 4; ++r)
            QCOMPARE(p.texte(QStringLiteral("LblR%1").arg(r)), Partie::proposition(r, i));
        const QString bonne = Partie::proposition(Partie::bonne(i), i);
        QString donnee;
        if (coup == 'T') {
            const int avant = p.valeur("LblFausse");
            // The time-out comes exactly dureeChrono(10) after the question appears. It leaves the
            // display at 0000, sets VerdictQuizz to 2 and keeps the right proposal in
            // ReponseDonnee.
            p.h().runUntil([&] { return p.valeur("LblFausse") != avant; }, 20000);
            QCOMPARE(p.h().maintenant() - t0, Partie::dureeChrono(10));
            QCOMPARE(p.texte("LblMN") + p.texte("LblSe"), QStringLiteral("0000"));
            QCOMPARE(p.E().VerdictQuizz, 2);
            QCOMPARE(p.E().ReponseDonnee, bonne);
            ++fausses;
            // The score follows 50 ms after the time-out.
            p.h().advance(49);
            // At 49 ms the previous question's score still shows; question 1 has no earlier score
            // to compare.
            if (i > 1)
                QCOMPARE(p.valeur("LblScore"), scores[i - 2]);
            p.h().advance(1);
            QCOMPARE(p.valeur("LblScore"), scores[i - 1]);
        } else {
            // The wrong choice is the next proposal round the four: a right answer of 4 gives 1,
            // and a right answer of 2 gives 3.
            const int choix = coup == 'R' ? Partie::bonne(i) : Partie::bonne(i) % 4 + 1;
            donnee = Partie::proposition(choix, i);
            Banc::cliquer(p.quiz(), Controle::tableau("CmdRep", choix));
            // A second click counts for nothing.
            Banc::cliquer(p.quiz(), Controle::tableau("CmdRep", choix % 4 + 1));
            coup == 'R' ? ++justes : ++fausses;
            QCOMPARE(p.valeur("LblExacte"), justes);
            QCOMPARE(p.valeur("LblFausse"), fausses);
            // VerdictQuizz is 1 for a right click and 0 for a wrong one, against 2 on a time-out.
            QCOMPARE(p.E().VerdictQuizz, coup == 'R' ? 1 : 0);
            // The countdown stopped with the answer.
            const QString affichage = p.texte("LblMN") + p.texte("LblSe");
            p.h().advance(300);
            QCOMPARE(p.texte("LblMN") + p.texte("LblSe"), affichage);
        }
        // The feedback window opens over a disabled quiz and shows the right proposal in LblRepA.
        // LblRepB holds the wrong answer or the time-out notice, and it is hidden after a right
        // answer.
        p.attendreRetour();
        QVERIFY(!p.quiz().Enabled());
        QCOMPARE(p.texteRetour("LblRepA"), bonne);
        if (coup == 'R') {
            QCOMPARE(p.texteRetour("Lbl(1)"), QStringLiteral("Bravo ! En effet la réponse est :"));
            QVERIFY(p.retour().controle<QWidget>("LblRepB")->isHidden());
        } else if (coup == 'W') {
            QCOMPARE(p.texteRetour("Lbl(2)"), QStringLiteral("Vous avez malheureusement répondu:"));
            QCOMPARE(p.texteRetour("LblRepB"), donnee);
        } else {
            QCOMPARE(p.texteRetour("LblRepB"),
                     "Le temps de réflexion est terminé." + CRLF + "La  réponse  est  considérée  nulle.");
        }
        if (i == 20) {
            // The last question timed out: its feedback stays open, and the
            // end must wait for it.
            p.h().advance(5000);
            // Five more seconds change nothing: the feedback waits for its button, and the quiz
            // keeps entry 20's proposals on screen.
            QVERIFY(p.retour().Visible());
            QCOMPARE(p.texte("LblR4"), QStringLiteral("Proposition 4 de l'entrée 20"));
            // The end message is expected only from this point and is answered with 1.
            p.banc.d.messages->prevoir(1, Fin);
        }
        // Closing the feedback re-enables the quiz and clears its texts at once. The counters and
        // the score are checked 10 ms later.
        p.suivante();
        QVERIFY(p.quiz().Enabled());
        QCOMPARE(p.texte("LblQue"), QString());
        QVERIFY(p.rep(1)->isHidden());
        p.h().advance(10);
        QCOMPARE(p.valeur("LblExacte"), justes);
        QCOMPARE(p.valeur("LblFausse"), fausses);
        QCOMPARE(justes + fausses, i);
        QCOMPARE(p.valeur("LblScore"), scores[i - 1]);
    }
    // After question 20, QuizzFini is 1 and the sound, timing and time-list controls are disabled.
    QCOMPARE(p.quiz().QuizzFini, 1);
    QVERIFY(!p.ctl("ChkSon")->isEnabled());
    QVERIFY(!p.ctl("ChkChrono")->isEnabled());
    QVERIFY(!p.ctl("Cbo")->isEnabled());
    // The end message comes 1000 ms after the score step: it is still pending at 999 and shown at
    // 1000. The end sound WSon06 is the last one played.
    p.h().advance(999);
    QCOMPARE(p.banc.d.messages->enAttente(), 1);
    p.h().advance(1);
    QCOMPARE(p.banc.d.messages->enAttente(), 0);
    QCOMPARE(p.sons().last(), QStringLiteral("WSon06.wav"));
    QCOMPARE(p.texte("LblQue"), CRLF + CRLF + "  Fin du questionnaire" + CRLF + "  '' Géographie ''");
    QCOMPARE(p.texte("LblR1"), QStringLiteral("Vous avez répondu juste à :    "));
    // 12 right of 20 gives the 60 % line and the "Vous pouvez faire mieux" verdict.
    QCOMPARE(p.texte("LblR2"), QStringLiteral("12 questions sur 20    "));
    QCOMPARE(p.texte("LblR3"), "Votre score  est de 60 %    " + CRLF + "de réponses  justes.     ");
    QCOMPARE(p.texte("LblR4"), QStringLiteral("Vous pouvez faire mieux.    "));
    // The gauge stands at 60 % of its frame, from the bottom.
    QWidget* bas = p.ctl("LblBas");
    QWidget* barre = p.ctl("ImgSCO");
    QVERIFY(!barre->isHidden());
    // The bar's height is 0.6 times the frame's height, and both share the same bottom edge.
    QCOMPARE(Controle::Height(barre), 0.6f * Controle::Height(bas));
    QCOMPARE(Controle::Top(barre) + Controle::Height(barre), Controle::Top(bas) + Controle::Height(bas));
    // The pictures blink one at a time: blue, yellow, brown, orange, pink, green.
    QStringList suite;
    // Seven steps of 500 ms show the cycle of six pictures and its return to the first.
    for (int n = 0; n < 7; ++n) {
        p.h().advance(500);
        suite << p.imageVisible();
    }
    QCOMPARE(suite, QStringList({"ImgBle", "ImgJau", "ImgMar", "ImgOra", "ImgRos", "ImgVer", "ImgBle"}));
    // No second end message; closing asks nothing and goes home.
    Banc::cliquer(p.quiz(), "CmdFerme");
    // With no box set up for this click, the quiz unloads, clears OuvertEntraine and reloads the
    // home form.
    QVERIFY(!p.quiz().Charge());
    QCOMPARE(p.E().OuvertEntraine, 0);
    QVERIFY(p.banc.prog->frm2Dem().Charge());
    QVERIFY(p.banc.messagesEnOrdre());
}

void TestEntraine::randomModeNeverRepeats()
{
    Partie p;
    p.ouvrir(QStringLiteral("QueV"), 50);
    // ChkAlea starts checked for list mode. Unchecking it switches to the random draw and shuffles
    // at least once through the bench's random source.
    Banc::cliquer(p.quiz(), "ChkAlea");
    QCOMPARE(p.texte("LblAlea"), QStringLiteral("Tirage aléatoire"));
    QVERIFY(p.banc.d.hasard->melanges >= 1);
    Banc::cliquer(p.quiz(), "CmdJouer");
    QVERIFY(!p.ctl("ChkAlea")->isEnabled());
    QList<int> posees;
    for (int i = 1; i <= 50; ++i) {
        p.attendreQuestion(i);
        // entreeAffichee gives the bank entry on screen. Line breaks are removed before comparing,
        // so only the entry's text is checked.
        const int n = p.entreeAffichee();
        QCOMPARE(p.texte("LblQue").remove(CRLF), Partie::questionAffichee("QueV", n));
        posees << n;
        // Every question is answered right, so the end texts show 50 of 50 and the top verdict.
        Banc::cliquer(p.quiz(), Controle::tableau("CmdRep", Partie::bonne(n)));
        p.attendreRetour();
        if (i == 50)
            p.banc.d.messages->prevoir(1, Fin);
        p.suivante();
    }
    // Waiting 2000 ms covers the end message's delay.
    p.h().advance(2000);
    // The 50 entries shown are distinct and lie within the 75-entry bank. They match OrdreTirage
    // from index 1, while indexes 51 to 75 stay 0.
    QCOMPARE(QSet<int>(posees.begin(), posees.end()).size(), 50);
    for (int i = 1; i <= 50; ++i) {
        QVERIFY(posees[i - 1] >= 1 && posees[i - 1] <= 75);
        QCOMPARE(posees[i - 1], int(p.quiz().OrdreTirage[i]));
    }
    for (int i = 51; i <= 75; ++i)
        QCOMPARE(p.quiz().OrdreTirage[i], 0);
    QCOMPARE(p.texte("LblR4"), QStringLiteral("Excellent score, bravo !!!    "));
    QCOMPARE(p.texte("LblR2"), QStringLiteral("50 questions sur 50    "));
    QVERIFY(p.banc.messagesEnOrdre());
}

// The draw can be changed until "Jouer": a new random order on each
// unchecking, and list mode again on checking, although the order is filled.
void TestEntraine::drawModeSwitch()
{
    Partie p;
    p.ouvrir(QStringLiteral("QueO"), 20);
    // The first unchecking fills OrdreTirage. Checking again returns to list mode, and the next
    // unchecking must give a different order.
    Banc::cliquer(p.quiz(), "ChkAlea");
    QList<int> premier;
    for (int i = 1; i <= 20; ++i)
        premier << p.quiz().OrdreTirage[i];
    Banc::cliquer(p.quiz(), "ChkAlea");
    QCOMPARE(p.texte("LblAlea"), QStringLiteral("Tirage  en  liste"));
    Banc::cliquer(p.quiz(), "ChkAlea");
    QList<int> second;
    for (int i = 1; i <= 20; ++i)
        second << p.quiz().OrdreTirage[i];
    // For premier and second to differ, the bench's random source must give a new shuffle.
    QVERIFY(premier != second);
    // Back in list mode the array keeps its order, yet the questions come as entries 1, 2 and 3 in
    // turn.
    Banc::cliquer(p.quiz(), "ChkAlea");
    QVERIFY(p.quiz().OrdreTirage[1] != 0);
    Banc::cliquer(p.quiz(), "CmdJouer");
    for (int i = 1; i <= 3; ++i) {
        p.attendreQuestion(i);
        QCOMPARE(p.entreeAffichee(), i);
        // Proposal 1 is clicked whatever the right answer is, because only the order of entries is
        // checked.
        Banc::cliquer(p.quiz(), Controle::tableau("CmdRep", 1));
        p.attendreRetour();
        p.suivante();
    }
    QVERIFY(p.banc.messagesEnOrdre());
}

void TestEntraine::timingSwitch()
{
    Partie p;
    p.ouvrir();
    auto affichage = [&] { return p.texte("LblMN") + ":" + p.texte("LblSe"); };
    auto couleur = [&](const char* nom) { return p.ctl(nom)->palette().color(QPalette::WindowText); };
    // Yellow marks a display that is switched on, and grey one that is switched off.
    const QColor jaune(255, 255, 0), gris(128, 128, 128);

    // Switched on before any choice: the list's text is empty, 30 shows.
    Banc::cliquer(p.quiz(), "ChkChrono");
    QCOMPARE(affichage(), QStringLiteral("30:00"));
    p.choisirTemps(QStringLiteral("60 sec"));
    QCOMPARE(affichage(), QStringLiteral("60:00"));
    // Switching off zeroes the display, greys it and disables the time list. Switching on again
    // restores the chosen 60, its colour and the list.
    Banc::cliquer(p.quiz(), "ChkChrono");
    QCOMPARE(affichage(), QStringLiteral("00:00"));
    QCOMPARE(couleur("LblMN"), gris);
    QCOMPARE(couleur("LblPoint"), gris);
    QVERIFY(!p.ctl("Cbo")->isEnabled());
    Banc::cliquer(p.quiz(), "ChkChrono");
    QCOMPARE(affichage(), QStringLiteral("60:00"));
    QCOMPARE(couleur("LblSe"), jaune);
    QVERIFY(p.ctl("Cbo")->isEnabled());

    // Nothing counts down before the first question.
    p.h().advance(120000);
    QCOMPARE(affichage(), QStringLiteral("60:00"));

    Banc::cliquer(p.quiz(), "CmdJouer");
    const qint64 t0 = p.attendreQuestion(1);
    // One second on the clock is one second on the display.
    p.h().runUntil([&] { return p.h().maintenant() >= t0 + 1000; });
    QCOMPARE(affichage(), QStringLiteral("59:00"));
    // The right-hand pair counts sixtieths of a second: 100 ms takes 6 of them, so 59:00 becomes
    // 58:54.
    p.h().advance(100);
    QCOMPARE(affichage(), QStringLiteral("58:54"));

    // Switched off during the question: the question waits for a click.
    Banc::cliquer(p.quiz(), "ChkChrono");
    // More than an hour with the timing off brings no time-out and leaves the answers clickable.
    p.h().advance(4000000);
    QCOMPARE(affichage(), QStringLiteral("00:00"));
    QCOMPARE(p.valeur("LblFausse"), 0);
    QVERIFY(p.rep(1)->isEnabled());

    // Switched on again: the full time for this question, then the time-out.
    Banc::cliquer(p.quiz(), "ChkChrono");
    QCOMPARE(affichage(), QStringLiteral("60:00"));
    // The countdown restarts from the full 60, not from what was left, so the time-out comes
    // dureeChrono(60) after switching on.
    const qint64 t1 = p.h().maintenant();
    p.h().runUntil([&] { return p.valeur("LblFausse") == 1; }, 100000);
    QCOMPARE(p.h().maintenant() - t1, Partie::dureeChrono(60));
    QVERIFY(p.banc.messagesEnOrdre());
}

// Between the answer and the feedback window the quiz still takes clicks:
// switching the timing on then must not run a countdown over a question
// that already has its verdict.
void TestEntraine::timingSwitchedOnAfterTheVerdictStartsNothing()
{
    Partie p;
    p.ouvrir();
    // Only the time is chosen here; the timing box stays unchecked until after the answer.
    p.choisirTemps(QStringLiteral("10 sec"));
    Banc::cliquer(p.quiz(), "CmdJouer");
    p.attendreQuestion(1);
    // Proposal 2 is entry 1's right answer, so the verdict is 1 before the box gets checked.
    Banc::cliquer(p.quiz(), "CmdRep(2)");
    Banc::cliquer(p.quiz(), "ChkChrono");
    // The display shows the chosen time, but 30 s later it has not moved and no time-out has been
    // counted.
    QCOMPARE(p.texte("LblMN") + p.texte("LblSe"), QStringLiteral("1000"));
    p.attendreRetour();
    p.h().advance(30000);
    QCOMPARE(p.texte("LblMN") + p.texte("LblSe"), QStringLiteral("1000"));
    QCOMPARE(p.valeur("LblFausse"), 0);
    QCOMPARE(p.E().VerdictQuizz, 1);
    // The next question starts the countdown.
    p.suivante();
    // Question 2 counts down because the box is now checked, and it times out after
    // dureeChrono(10).
    const qint64 t0 = p.attendreQuestion(2);
    p.h().runUntil([&] { return p.valeur("LblFausse") == 1; }, 20000);
    QCOMPARE(p.h().maintenant() - t0, Partie::dureeChrono(10));
    QVERIFY(p.banc.messagesEnOrdre());
}

// The countdown is its display: a time chosen from the list during a
// question shows and runs from the new time.
void TestEntraine::timeChosenDuringAQuestionRestartsItsCountdown()
{
    Partie p;
    p.ouvrir();
    auto affichage = [&] { return p.texte("LblMN") + ":" + p.texte("LblSe"); };
    p.choisirTemps(QStringLiteral("60 sec"));
    Banc::cliquer(p.quiz(), "ChkChrono");
    Banc::cliquer(p.quiz(), "CmdJouer");
    const qint64 t0 = p.attendreQuestion(1);
    // Five seconds into a 60-second countdown, the display reads 55:00.
    p.h().runUntil([&] { return p.h().maintenant() >= t0 + 5000; });
    QCOMPARE(affichage(), QStringLiteral("55:00"));
    // Choosing 10 sec resets the display to 10:00. The time-out then comes dureeChrono(10) after
    // the choice, not after the 55 that were left.
    p.choisirTemps(QStringLiteral("10 sec"));
    QCOMPARE(affichage(), QStringLiteral("10:00"));
    const qint64 t1 = p.h().maintenant();
    p.h().advance(1000);
    QCOMPARE(affichage(), QStringLiteral("09:00"));
    p.h().runUntil([&] { return p.valeur("LblFausse") == 1; }, 100000);
    QCOMPARE(p.h().maintenant() - t1, Partie::dureeChrono(10));
    QCOMPARE(p.E().VerdictQuizz, 2);
    QVERIFY(p.banc.messagesEnOrdre());
}

void TestEntraine::feedbackLayoutsAndHandBack_data()
{
    // coup uses the letters of wholeQuizOfTwenty: W for wrong, R for right and T for a time-out.
    QTest::addColumn<QChar>("coup");
    QTest::addColumn<int>("longueur"); // of the wrong proposal clicked
    QTest::addColumn<int>("touche"); // closed from the keyboard with this key, 0 by the button
    // topSuivante is the Top expected for the feedback's CmdSuivante. A wrong answer of 30
    // characters leaves it at 1560, the same as a time-out, and 31 characters move it to 1650. A
    // right answer puts it at 1380.
    QTest::addColumn<float>("topSuivante");
    // verdictApres is VerdictQuizz after the hand back. The time-out's 2 reads 0 afterwards, while
    // a right answer keeps 1.
    QTest::addColumn<int>("verdictApres");
    QTest::newRow("wrong, 30 characters") << QChar('W') << 30 << 0 << 1560.f << 0;
    QTest::newRow("wrong, 31 characters") << QChar('W') << 31 << int(Qt::Key_Return) << 1650.f << 0;
    QTest::newRow("right") << QChar('R') << 0 << int(Qt::Key_Enter) << 1380.f << 1;
    QTest::newRow("time out, by the button") << QChar('T') << 0 << 0 << 1560.f << 0;
    QTest::newRow("time out, by the keyboard") << QChar('T') << 0 << int(Qt::Key_Space) << 1560.f << 0;
}

void TestEntraine::feedbackLayoutsAndHandBack()
{
    QFETCH(QChar, coup);
    QFETCH(int, longueur);
    QFETCH(int, touche);
    QFETCH(float, topSuivante);
    QFETCH(int, verdictApres);
    Partie p;
    p.ouvrir(QStringLiteral("QueJ"), 20);
    // Entry 1's right answer is proposal 2; proposal 3 gets the length asked.
    p.E().BanqueJ[1].Proposition3 = QString(longueur, QLatin1Char('a'));
    if (coup == 'T') {
        p.choisirTemps(QStringLiteral("10 sec"));
        Banc::cliquer(p.quiz(), "ChkChrono");
    }
    Banc::cliquer(p.quiz(), "CmdJouer");
    const qint64 t0 = p.attendreQuestion(1);
    if (coup == 'W')
        Banc::cliquer(p.quiz(), "CmdRep(3)");
    else if (coup == 'R')
        Banc::cliquer(p.quiz(), "CmdRep(2)");
    // The verdict time is the countdown's end for a time-out, and the click's time otherwise.
    const qint64 verdict = coup == 'T' ? t0 + Partie::dureeChrono(10) : p.h().maintenant();
    // Loaded 400 ms after the verdict, shown 100 ms later, over the quiz.
    p.h().runUntil([&] { return p.retour().Charge(); }, 20000);
    QCOMPARE(p.h().maintenant(), verdict + 400);
    QVERIFY(!p.retour().Visible());
    p.attendreRetour();
    QCOMPARE(p.h().maintenant(), verdict + 500);
    FrmEntraine& q = p.quiz();
    FrmEponse& r = p.retour();
    // The feedback is centred horizontally over the quiz and placed 180 units below its vertical
    // centre.
    QCOMPARE(r.Left(), (q.Width() - r.Width()) / 2 + q.Left());
    QCOMPARE(r.Top(), (q.Height() - r.Height()) / 2 + q.Top() + 180);
    QCOMPARE(Controle::Top(r.controle<QWidget>("CmdSuivante")), topSuivante);
    QCOMPARE(p.texteRetour("LblRepA"), Partie::proposition(2, 1));

    // Return, Enter and Space sent to the Foc control close the feedback in the same way as the
    // button.
    if (touche)
        QTest::keyClick(r.controle<QWidget>("Foc"), Qt::Key(touche));
    else
        p.suivante();
    QVERIFY(!r.Charge());
    QCOMPARE(int(p.E().VerdictQuizz), verdictApres);
    QVERIFY(q.Enabled());
    for (const char* nom : {"LblQue", "LblR1", "LblR2", "LblR3", "LblR4"})
        QCOMPARE(p.texte(nom), QString());
    // The score first, then the next question.
    p.h().advance(10);
    QCOMPARE(p.valeur("LblScore"), coup == 'R' ? 100 : 0);
    QCOMPARE(q.QuestionCourante, 1);
    // The next question appears exactly 500 ms after the hand back: QuestionCourante is still 1 at
    // 499.
    p.h().advance(489);
    QCOMPARE(q.QuestionCourante, 1);
    p.h().advance(1);
    QCOMPARE(q.QuestionCourante, 2);
    QVERIFY(p.banc.messagesEnOrdre());
}

void TestEntraine::soundsFollowTheQuizBox_data()
{
    QTest::addColumn<int>("sonYN");
    QTest::addColumn<bool>("boite");
    QTest::addColumn<QStringList>("attendus");
    // These are the sounds from Jouer to a wrong answer's feedback: four WSon00, then WSon01 and
    // WSon08.
    const QStringList partie = {"WSon00.wav", "WSon00.wav", "WSon00.wav", "WSon00.wav", "WSon01.wav", "WSon08.wav"};
    // The introduction's WSon04 follows SonYN alone, while the game's sounds follow ChkSon alone,
    // as the second and third rows show.
    QTest::newRow("both on") << 1 << true << (QStringList{"WSon04.wav"} + partie);
    QTest::newRow("program sounds off") << 0 << true << partie;
    QTest::newRow("quiz box off") << 1 << false << QStringList{"WSon04.wav"};
    QTest::newRow("both off") << 0 << false << QStringList{};
}

void TestEntraine::soundsFollowTheQuizBox()
{
    QFETCH(int, sonYN);
    QFETCH(bool, boite);
    QFETCH(QStringList, attendus);
    Partie p;
    // ouvrir takes SonYN as its third argument, and ChkSon starts checked whatever its value.
    p.ouvrir(QStringLiteral("QueM"), 20, sonYN);
    if (!boite)
        Banc::cliquer(p.quiz(), "ChkSon");
    QCOMPARE(p.ctl<QCheckBox>("ChkSon")->isChecked(), boite);
    Banc::cliquer(p.quiz(), "CmdJouer");
    p.attendreQuestion(1);
    Banc::cliquer(p.quiz(), "CmdRep(1)"); // wrong: entry 1 wants 2
    p.attendreRetour();
    QCOMPARE(p.sons(), attendus);
    // Each recorded path must equal the program path that cheminProgramme builds from its file
    // name.
    for (const QString& chemin : p.banc.d.son->joues)
        QCOMPARE(chemin, p.E().cheminProgramme(chemin.section(QLatin1Char('/'), -1)));
}

void TestEntraine::closingAsksUntilTheEnd()
{
    Partie p;
    p.ouvrir();
    // During the set-up, No keeps the quiz.
    p.banc.d.messages->prevoir(7, Quitter);
    Banc::cliquer(p.quiz(), "CmdFerme");
    QVERIFY(p.quiz().Visible());
    QCOMPARE(p.E().OuvertEntraine, 1);
    const auto boite = p.banc.d.messages->boites().last();
    QCOMPARE(boite.texte, QStringLiteral("Voulez-vous vraiment quitter le quizz ?      "));
    QCOMPARE(boite.style, 36);
    QCOMPARE(boite.titre, QStringLiteral("Tolvane"));

    // During a question, No again: the question still takes its answer.
    Banc::cliquer(p.quiz(), "CmdJouer");
    p.attendreQuestion(1);
    // Answering No to the close question leaves the running question open, so the later click
    // still counts as right.
    p.banc.d.messages->prevoir(7, Quitter);
    Banc::cliquer(p.quiz(), "CmdFerme");
    Banc::cliquer(p.quiz(), "CmdRep(2)");
    QCOMPARE(p.valeur("LblExacte"), 1);
    p.attendreRetour();
    p.suivante();

    // Between questions, Yes closes it and the home screen comes back.
    p.h().advance(100);
    // 100 ms after the hand back, the score step is past and the next question is not yet due.
    p.banc.d.messages->prevoir(6, Quitter);
    Banc::cliquer(p.quiz(), "CmdFerme");
    QVERIFY(!p.quiz().Charge());
    QCOMPARE(p.E().OuvertEntraine, 0);
    QVERIFY(p.banc.prog->frm2Dem().Charge());
    // Nothing of the quiz runs on, and the frame does not bring it back.
    p.h().advance(5000);
    QVERIFY(!p.quiz().Charge());
    // QuestionCourante stays 1, so the next-question timer did not fire after the unload.
    QCOMPARE(p.quiz().QuestionCourante, 1);
    QVERIFY(p.banc.messagesEnOrdre());
}

// The desktop's close request runs "Fermer" with its question.
void TestEntraine::desktopCloseGoesThroughFermer()
{
    Partie p;
    p.ouvrir();
    // fenetre is the Modale1 frame around the quiz. Closing it asks the same question as CmdFerme,
    // where 7 keeps the quiz and 6 closes it.
    QWidget* cadre = p.banc.prog->modale1().fenetre();
    p.banc.d.messages->prevoir(7, Quitter);
    cadre->close();
    QVERIFY(p.quiz().Visible());
    p.banc.d.messages->prevoir(6, Quitter);
    cadre->close();
    QVERIFY(!p.quiz().Charge());
    QVERIFY(p.banc.prog->frm2Dem().Charge());
    // The Yes answer only unloads the quiz, and the bench records no program end.
    QCOMPARE(p.banc.d.fin->fins, 0);
    QVERIFY(p.banc.messagesEnOrdre());
}

QTEST_MAIN(TestEntraine)
#include "tst_entraine.moc"
