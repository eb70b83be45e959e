#include "support/Banc.h"
#include "support/PartieAide.h"

using namespace PartieAide;

// The question window as each player meets it: the wedge notice of the
// player who answers in a two-player game, and the focus after the verdict.
class TestQuestionJoueurs : public QObject {
    Q_OBJECT
private slots:
    void noticeDeuxJoueurs_data();
    void noticeDeuxJoueurs();
    void focusApresVerdict_data();
    void focusApresVerdict();
};

void TestQuestionJoueurs::noticeDeuxJoueurs_data()
{
    QTest::addColumn<int>("joueur");       // JoueurQuiJoue
    QTest::addColumn<QList<int>>("tenus");  // wedges of the player who answers
    QTest::addColumn<bool>("montre");
    const QList<int> six{0, 1, 2, 3, 4, 5};
    QTest::newRow("player 1 lacks the wedge") << 1 << QList<int>{0} << true;
    QTest::newRow("player 1 holds it") << 1 << QList<int>{1} << false;
    QTest::newRow("player 1 holds six") << 1 << six << false;
    QTest::newRow("player 2 lacks the wedge") << 2 << QList<int>{0} << true;
    QTest::newRow("player 2 holds it") << 2 << QList<int>{1} << false;
}

// Two players: the notice looks at the wedges of the player who answers,
// whatever the other one holds (here exactly the other way).
void TestQuestionJoueurs::noticeDeuxJoueurs()
{
    QFETCH(int, joueur);
    QFETCH(QList<int>, tenus);
    QFETCH(bool, montre);
    Banc banc;
    plateauAvecQuestions(banc, 2);
    EtatPartage& E = banc.E();
    E.JoueurQuiJoue = static_cast<std::uint8_t>(joueur);
    const int autre = joueur == 1 ? 2 : 1;
    for (int k = 0; k < 6; ++k) {
        E.triangles(joueur)[k] = tenus.contains(k) ? 1 : 0;
        E.triangles(autre)[k] = tenus.contains(k) ? 0 : 1;
    }
    E.nbTriangles(joueur) = static_cast<std::int16_t>(tenus.size());
    E.nbTriangles(autre) = static_cast<std::int16_t>(6 - tenus.size());
    FrmQuest& q = poserQuestion(banc, "CasQ", "QueR");
    banc.horloge->advance(100);
    QCOMPARE(q.TimCligno.enMarche(), montre);
    QCOMPARE(!q.controle<QWidget>("LblCam")->isHidden(), montre);
}

void TestQuestionJoueurs::focusApresVerdict_data()
{
    QTest::addColumn<QString>("fin"); // how the question ends
    QTest::newRow("right answer") << "juste";
    QTest::newRow("wrong answer") << "fausse";
    QTest::newRow("recap after the answer") << "revoir";
    QTest::newRow("time out") << "temps";
}

// After the verdict the focus waits on the hidden holder: a key pressed in
// haste (Space, Enter) never closes the verdict before it is read.
void TestQuestionJoueurs::focusApresVerdict()
{
    QFETCH(QString, fin);
    Banc banc;
    plateauAvecQuestions(banc);
    banc.E().Minut = fin == "temps" ? 1 : 0;
    banc.E().Duree = 60;
    FrmQuest& q = poserQuestion(banc, "CasN", "QueB");
    attendreQuestion(banc);
    QWidget* foc = q.controle<QWidget>("Foc");
    QVERIFY(foc->hasFocus());
    if (fin == "temps") {
        banc.horloge->advance(61000);
    } else {
        const int juste = bonneReponse(banc);
        clic(q, bouton(fin == "fausse" ? juste % 4 + 1 : juste));
        if (fin == "revoir") {
            banc.d.messages->prevoir(ServiceMessages::OK);
            clic(q, "CmdLaQue");
        }
    }
    QVERIFY(visible(q, "CmdContinuer"));
    QVERIFY2(foc->hasFocus(), qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                    : QStringLiteral("nothing")));
    for (const auto touche : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(QApplication::focusWidget(), touche);
    QVERIFY(q.Charge());
    QVERIFY(visible(q, "LblInd1"));
    clic(q, "CmdContinuer");
    QVERIFY(!q.Charge());
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestQuestionJoueurs)
#include "tst_questionjoueurs.moc"
