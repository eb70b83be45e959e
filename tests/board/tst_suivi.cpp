#include "board/modele/Suivi.h"

#include <QtTest>

// Scores and wedge codes of the answer's follow-up.
class TestSuivi : public QObject {
    Q_OBJECT
private slots:
    void score_data();
    void score();
    void triangles();
};

void TestSuivi::score_data()
{
    QTest::addColumn<float>("justes");
    QTest::addColumn<float>("fausses");
    QTest::addColumn<int>("attendu"); // -1: no score
    QTest::newRow("5 of 8: 62.5 to the even 62") << 5.0f << 3.0f << 62;
    QTest::newRow("3 of 8: 37.5 to the even 38") << 3.0f << 5.0f << 38;
    QTest::newRow("7 of 8: 87.5 to the even 88") << 7.0f << 1.0f << 88;
    QTest::newRow("2 of 3: 66.7") << 2.0f << 1.0f << 67;
    QTest::newRow("1 of 3: 33.3") << 1.0f << 2.0f << 33;
    QTest::newRow("all right") << 4.0f << 0.0f << 100;
    QTest::newRow("all wrong") << 0.0f << 4.0f << 0;
    QTest::newRow("no answer yet") << 0.0f << 0.0f << -1;
}

void TestSuivi::score()
{
    QFETCH(float, justes);
    QFETCH(float, fausses);
    QFETCH(int, attendu);
    const std::optional<int> s = Suivi::score(justes, fausses);
    QCOMPARE(s.has_value(), attendu >= 0);
    if (s)
        QCOMPARE(*s, attendu);
}

void TestSuivi::triangles()
{
    QCOMPARE(Suivi::codeTriangle(1, 0), 11);
    QCOMPARE(Suivi::codeTriangle(2, 5), 26);
    QCOMPARE(Suivi::codeTriangle(1, 6), 0);
    QCOMPARE(Suivi::codeTriangle(1, -1), 0);
    QCOMPARE(Suivi::texteTriangle(5), QStringLiteral("orange ( Sports et Loisirs  )"));
    QCOMPARE(Suivi::texteTriangle(6), QString());
}

QTEST_MAIN(TestSuivi)
#include "tst_suivi.moc"
