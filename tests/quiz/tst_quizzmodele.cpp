#include "platform/Doublures.h"
#include "platform/ErreurExecution.h"
#include "quiz/modele/Quizz.h"

#include <QSet>
#include <QtTest>

using namespace Quizz;

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

class TestQuizzModele : public QObject {
    Q_OBJECT
private slots:
    void scoreRoundsHalvesToEven_data();
    void scoreRoundsHalvesToEven();
    void scoreWithNothingAskedIsAnError();
    void verdictBands_data();
    void verdictBands();
    void questionPlacementByLength_data();
    void questionPlacementByLength();
    void countdownTick_data();
    void countdownTick();
    void countdownRunsSixtyTicksPerUnit_data();
    void countdownRunsSixtyTicksPerUnit();
    void countdownDisplayFromTimeLeft_data();
    void countdownDisplayFromTimeLeft();
    void thinkingTimeOfTheList_data();
    void thinkingTimeOfTheList();
    void singleDrawStaysWithinTheBank_data();
    void singleDrawStaysWithinTheBank();
    void drawDiscardsRepeats();
    void drawFillsDistinctEntriesOnly_data();
    void drawFillsDistinctEntriesOnly();
    void drawStartsAfreshEachTime();
    void feedbackLayout_data();
    void feedbackLayout();
    void categoryTitles_data();
    void categoryTitles();
};

void TestQuizzModele::scoreRoundsHalvesToEven_data()
{
    QTest::addColumn<int>("justes");
    QTest::addColumn<int>("posees");
    QTest::addColumn<int>("attendu");
    QTest::newRow("1 of 8, 12.5 down to even") << 1 << 8 << 12;
    QTest::newRow("3 of 8, 37.5 up to even") << 3 << 8 << 38;
    QTest::newRow("5 of 8, 62.5 down to even") << 5 << 8 << 62;
    QTest::newRow("15 of 24, quotient first") << 15 << 24 << 63;
    QTest::newRow("30 of 48, quotient first") << 30 << 48 << 63;
    QTest::newRow("12 of 20") << 12 << 20 << 60;
    QTest::newRow("1 of 3") << 1 << 3 << 33;
    QTest::newRow("2 of 3") << 2 << 3 << 67;
    QTest::newRow("none right") << 0 << 7 << 0;
    QTest::newRow("all right") << 50 << 50 << 100;
}

void TestQuizzModele::scoreRoundsHalvesToEven()
{
    QFETCH(int, justes);
    QFETCH(int, posees);
    QFETCH(int, attendu);
    QCOMPARE(int(score(justes, posees)), attendu);
}

void TestQuizzModele::scoreWithNothingAskedIsAnError()
{
    try {
        score(0, 0);
        QFAIL("no error for a score of no question");
    } catch (const ErreurExecution& e) {
        QVERIFY(e.NumeroErreur() != ErreurExecution::DepassementCapacite);
    }
}

void TestQuizzModele::verdictBands_data()
{
    QTest::addColumn<int>("s");
    QTest::addColumn<QString>("attendu");
    const QString mieux = QStringLiteral("Vous pouvez faire mieux.    ");
    const QString bravo = QStringLiteral("Bravo !!!    ");
    const QString excellent = QStringLiteral("Excellent score, bravo !!!    ");
    QTest::newRow("0") << 0 << mieux;
    QTest::newRow("60") << 60 << mieux;
    QTest::newRow("61") << 61 << bravo;
    QTest::newRow("80") << 80 << bravo;
    QTest::newRow("81") << 81 << excellent;
    QTest::newRow("100") << 100 << excellent;
}

void TestQuizzModele::verdictBands()
{
    QFETCH(int, s);
    QFETCH(QString, attendu);
    QCOMPARE(verdict(s), attendu);
}

void TestQuizzModele::questionPlacementByLength_data()
{
    QTest::addColumn<int>("longueur");
    QTest::addColumn<int>("sauts");
    QTest::newRow("1") << 1 << 3;
    QTest::newRow("27") << 27 << 3;
    QTest::newRow("28") << 28 << 1;
    QTest::newRow("85") << 85 << 1;
    QTest::newRow("86") << 86 << 0;
    QTest::newRow("110") << 110 << 0;
}

void TestQuizzModele::questionPlacementByLength()
{
    QFETCH(int, longueur);
    QFETCH(int, sauts);
    const QString question = QString(longueur - 1, QLatin1Char('e')) + QLatin1Char('?');
    QCOMPARE(placerQuestion(question, CRLF), CRLF.repeated(sauts) + question);
}

void TestQuizzModele::countdownTick_data()
{
    QTest::addColumn<QString>("mn");
    QTest::addColumn<QString>("se");
    QTest::addColumn<QString>("mnApres");
    QTest::addColumn<QString>("seApres");
    QTest::addColumn<bool>("fini");
    QTest::newRow("unit borrowed, leading zero") << "10" << "00" << "09" << "59" << false;
    QTest::newRow("right field leading zero") << "09" << "10" << "09" << "09" << false;
    QTest::newRow("last unit") << "01" << "00" << "00" << "59" << false;
    QTest::newRow("time out") << "00" << "01" << "00" << "00" << true;
    QTest::newRow("from nothing wraps round") << "00" << "00" << "59" << "59" << false;
}

void TestQuizzModele::countdownTick()
{
    QFETCH(QString, mn);
    QFETCH(QString, se);
    QFETCH(QString, mnApres);
    QFETCH(QString, seApres);
    QFETCH(bool, fini);
    QCOMPARE(tickChrono(mn, se), fini);
    QCOMPARE(mn, mnApres);
    QCOMPARE(se, seApres);
}

void TestQuizzModele::countdownRunsSixtyTicksPerUnit_data()
{
    QTest::addColumn<QString>("depart");
    QTest::addColumn<int>("ticks");
    QTest::newRow("10 sec") << "10" << 600;
    QTest::newRow("30 sec") << "30" << 1800;
    QTest::newRow("60 sec") << "60" << 3600;
}

void TestQuizzModele::countdownRunsSixtyTicksPerUnit()
{
    QFETCH(QString, depart);
    QFETCH(int, ticks);
    QString mn = depart, se = QStringLiteral("00");
    int n = 0;
    while (!tickChrono(mn, se) && n < 10000)
        ++n;
    QCOMPARE(n + 1, ticks);
}

void TestQuizzModele::thinkingTimeOfTheList_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu"); // "-" for none
    QTest::newRow("10") << "10 sec" << "10";
    QTest::newRow("20") << "20 sec" << "20";
    QTest::newRow("30") << "30 sec" << "30";
    QTest::newRow("60") << "60 sec" << "60";
    QTest::newRow("empty") << "" << "-";
    QTest::newRow("other") << "45 sec" << "-";
}

void TestQuizzModele::thinkingTimeOfTheList()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(minutesDeLaListe(texte).value_or(QStringLiteral("-")), attendu);
}

void TestQuizzModele::singleDrawStaysWithinTheBank_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("r");
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("half") << 0.5 << 38;
    QTest::newRow("top of the first") << 0.013 << 1;
    QTest::newRow("near 1") << 0.9999 << 75;
    // Rounds to 1 in single precision: still the last entry, never a 76th.
    QTest::newRow("a hair below 1") << 0.99999999 << 75;
}

void TestQuizzModele::singleDrawStaysWithinTheBank()
{
    QFETCH(double, u);
    QFETCH(int, r);
    HasardScripte h;
    h.prevoir(u);
    QCOMPARE(tirage(h, 75), r);
}

void TestQuizzModele::drawDiscardsRepeats()
{
    HasardScripte h;
    for (double u : {0.5, 0.5, 0.0, 0.5, 0.0, 0.99})
        h.prevoir(u);
    OrdreTirage o;
    o.tirer(h, 3, 75);
    QCOMPARE(o[1], 38);
    QCOMPARE(o[2], 1);
    QCOMPARE(o[3], 75);
    QCOMPARE(o[4], 0);
    QVERIFY(h.melanges >= 1); // stirred with the clock
}

void TestQuizzModele::drawFillsDistinctEntriesOnly_data()
{
    QTest::addColumn<int>("nb");
    QTest::newRow("20") << 20;
    QTest::newRow("30") << 30;
    QTest::newRow("50") << 50;
    QTest::newRow("the whole bank") << 75;
}

void TestQuizzModele::drawFillsDistinctEntriesOnly()
{
    QFETCH(int, nb);
    HasardScripte h;
    OrdreTirage o;
    o.tirer(h, nb, 75);
    QSet<int> vus;
    for (int i = 1; i <= nb; ++i) {
        QVERIFY2(o[i] >= 1 && o[i] <= 75, qPrintable(QString::number(o[i])));
        vus.insert(o[i]);
    }
    QCOMPARE(vus.size(), nb);
    for (int i = nb + 1; i <= 75; ++i)
        QCOMPARE(o[i], 0);
}

void TestQuizzModele::drawStartsAfreshEachTime()
{
    HasardScripte h;
    OrdreTirage o;
    o.tirer(h, 50, 75);
    o.tirer(h, 20, 75); // a shorter second draw leaves nothing of the first
    for (int i = 21; i <= 75; ++i)
        QCOMPARE(o[i], 0);
}

void TestQuizzModele::feedbackLayout_data()
{
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("donnee");
    QTest::addColumn<QString>("son");
    QTest::addColumn<QString>("lbl1");
    QTest::addColumn<float>("topLbl1");
    QTest::addColumn<float>("topRepA");
    QTest::addColumn<float>("hauteurRepA");
    QTest::addColumn<bool>("lbl2Visible");
    QTest::addColumn<QString>("repB");
    QTest::addColumn<bool>("repBVisible");
    QTest::addColumn<float>("topRepB");
    QTest::addColumn<float>("topSuivante");
    const QString bonne = QStringLiteral("La bonne réponse est :");
    const QString d30(30, QLatin1Char('x')), d31(31, QLatin1Char('x'));
    QTest::newRow("wrong, 30 characters") << 0 << d30 << "WSon08.wav" << bonne << 180.f << 390.f << 555.f << true
                                          << d30 << true << 1140.f << 1560.f;
    QTest::newRow("wrong, 31 characters") << 0 << d31 << "WSon08.wav" << bonne << 180.f << 390.f << 555.f << true
                                          << d31 << true << 1140.f << 1650.f;
    QTest::newRow("right") << 1 << d31 << "WSon04.wav" << "Bravo ! En effet la réponse est :" << 300.f << 630.f
                           << 795.f << false << "" << false << 1140.f << 1380.f;
    QTest::newRow("time out") << 2 << d31 << "WSon07.wav" << bonne << 180.f << 450.f << 555.f << false
                              << "Le temps de réflexion est terminé.\r\nLa  réponse  est  considérée  nulle." << true
                              << 960.f << 1560.f;
    QTest::newRow("unknown verdict") << 3 << d31 << "" << bonne << 180.f << 390.f << 555.f << true << "" << true
                                     << 1140.f << 1560.f;
}

void TestQuizzModele::feedbackLayout()
{
    QFETCH(int, verdict);
    QFETCH(QString, donnee);
    const MiseEnPageReponse m = miseEnPageReponse(verdict, QStringLiteral("Le Danube"), donnee, CRLF);
    QTEST(m.son, "son");
    QTEST(m.lbl1, "lbl1");
    QTEST(m.topLbl1, "topLbl1");
    QTEST(m.topRepA, "topRepA");
    QTEST(m.hauteurRepA, "hauteurRepA");
    QCOMPARE(m.repAChange, verdict <= 2);
    if (m.repAChange)
        QCOMPARE(m.repA, QStringLiteral("Le Danube"));
    QTEST(m.lbl2Visible, "lbl2Visible");
    if (verdict == 0)
        QCOMPARE(m.lbl2, QStringLiteral("Vous avez malheureusement répondu:"));
    if (m.repBChange)
        QTEST(m.repB, "repB");
    QTEST(m.repBVisible, "repBVisible");
    QTEST(m.topRepB, "topRepB");
    QTEST(m.topSuivante, "topSuivante");
}

void TestQuizzModele::categoryTitles_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("legende");
    QTest::newRow("B") << "QueB" << "'' Géographie ''" << "ImgBle" << " questions de géographie";
    QTest::newRow("R") << "QueR" << "'' Divertissement ''" << "ImgRos" << " questions divertissement";
    QTest::newRow("J") << "QueJ" << "'' Histoire ''" << "ImgJau" << " questions histoire";
    QTest::newRow("M") << "QueM" << "'' Arts et littérature ''" << "ImgMar" << " questions arts et littérature";
    QTest::newRow("V") << "QueV" << "'' Sciences et nature ''" << "ImgVer" << " questions sciences et nature";
    QTest::newRow("O") << "QueO" << "'' Sports et loisirs ''" << "ImgOra" << " questions sports et loisirs";
    QTest::newRow("unknown") << "QueX" << "" << "" << "";
}

void TestQuizzModele::categoryTitles()
{
    QFETCH(QString, code);
    const TitresCategorie t = titresCategorie(code);
    QTEST(t.titre, "titre");
    QTEST(t.image, "image");
    QTEST(t.legende, "legende");
}

void TestQuizzModele::countdownDisplayFromTimeLeft_data()
{
    QTest::addColumn<qint64>("reste");
    QTest::addColumn<QString>("affichage");
    QTest::newRow("full ten seconds") << qint64(10000) << "10:00";
    QTest::newRow("a millisecond gone") << qint64(9999) << "10:00";
    QTest::newRow("one sixtieth gone") << qint64(9983) << "09:59";
    QTest::newRow("one second gone") << qint64(9000) << "09:00";
    QTest::newRow("last millisecond still shows") << qint64(1) << "00:01";
    QTest::newRow("over") << qint64(0) << "00:00";
    QTest::newRow("past the end") << qint64(-250) << "00:00";
    QTest::newRow("a minute") << qint64(60000) << "60:00";
}

// The display rounds the time left up: "00" "00" only once it is over.
void TestQuizzModele::countdownDisplayFromTimeLeft()
{
    QFETCH(qint64, reste);
    QFETCH(QString, affichage);
    const AffichageChrono a = affichageChrono(reste);
    QCOMPARE(a.mn + QLatin1Char(':') + a.se, affichage);
}

QTEST_GUILESS_MAIN(TestQuizzModele)
#include "tst_quizzmodele.moc"
