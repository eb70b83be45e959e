#include "play/modele/Chrono.h"
#include "play/modele/SelectionQuestion.h"

#include <QtTest>

// The order of the board's questions and the countdown's arithmetic.
class TestSelection : public QObject {
    Q_OBJECT
private slots:
    void prendre_data();
    void prendre();
    void apresLaDerniere();
    void chrono_data();
    void chrono();
};

void TestSelection::prendre_data()
{
    QTest::addColumn<int>("questionnaire");
    QTest::addColumn<QString>("categorie");
    QTest::addColumn<int>("avant");
    QTest::addColumn<int>("prise");
    QTest::addColumn<int>("apres");

    QTest::newRow("first question") << 2 << "QueJ" << 1 << 1 << 2;
    QTest::newRow("middle of the bank") << 6 << "QueO" << 40 << 40 << 41;
    QTest::newRow("last question") << 1 << "QueB" << 75 << 75 << 76;
    QTest::newRow("past the end: back to 1") << 3 << "QueR" << 80 << 1 << 2;
    QTest::newRow("76 left by the last question") << 3 << "QueM" << 76 << 1 << 2;
    QTest::newRow("0 from the settings store") << 4 << "QueV" << 0 << 1 << 2;
    QTest::newRow("negative from the settings store") << 5 << "QueV" << -7 << 1 << 2;
    QTest::newRow("unknown category: nothing moves") << 2 << "QueX" << 9 << 0 << 9;
    QTest::newRow("questionnaire 0: nothing moves") << 0 << "QueB" << 9 << 0 << 9;
    QTest::newRow("questionnaire 7: nothing moves") << 7 << "QueB" << 9 << 0 << 9;
}

void TestSelection::prendre()
{
    QFETCH(int, questionnaire);
    QFETCH(QString, categorie);
    QFETCH(int, avant);
    QFETCH(int, prise);
    QFETCH(int, apres);

    SelectionQuestion::Positions pos{};
    for (auto& ligne : pos)
        ligne.fill(5);
    const int q = questionnaire >= 1 && questionnaire <= 6 ? questionnaire : 2;
    const int k = QStringList{"QueB", "QueR", "QueJ", "QueM", "QueV", "QueO"}.indexOf(categorie);
    std::int16_t& compteur = pos[q][k < 0 ? 0 : k];
    compteur = static_cast<std::int16_t>(avant);

    QCOMPARE(SelectionQuestion::prendre(pos, questionnaire, categorie), prise);
    // A bad counter is mended by every call, even one that takes nothing.
    QCOMPARE(int(compteur), avant >= 1 && avant <= 75 && prise == 0 ? avant : apres);
    // The other counters are untouched.
    int autres = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = 0; j < 6; ++j)
            if (&pos[i][j] != &compteur)
                autres += pos[i][j] == 5 ? 0 : 1;
    QCOMPARE(autres, 0);
}

// After the 75th question of a category, the next question of any category
// restarts it, and every questionnaire keeps its own positions.
void TestSelection::apresLaDerniere()
{
    SelectionQuestion::Positions pos{};
    for (auto& ligne : pos)
        ligne.fill(1);
    pos[2][0] = 75;
    QCOMPARE(SelectionQuestion::prendre(pos, 2, QStringLiteral("QueB")), 75);
    QCOMPARE(int(pos[2][0]), 76);
    QCOMPARE(SelectionQuestion::prendre(pos, 2, QStringLiteral("QueO")), 1);
    QCOMPARE(int(pos[2][0]), 1);
    QCOMPARE(SelectionQuestion::prendre(pos, 5, QStringLiteral("QueB")), 1);
    QCOMPARE(SelectionQuestion::prendre(pos, 2, QStringLiteral("QueB")), 1);
    QCOMPARE(SelectionQuestion::prendre(pos, 2, QStringLiteral("QueB")), 2);
}

void TestSelection::chrono_data()
{
    QTest::addColumn<int>("duree");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("affiche");
    QTest::addColumn<bool>("alerte");
    QTest::addColumn<bool>("depasse");

    QTest::newRow("start") << 60 << qint64(0) << 60 << false << false;
    QTest::newRow("first tick") << 60 << qint64(1000) << 59 << false << false;
    QTest::newRow("a tick 30 ms early counts its second") << 60 << qint64(970) << 59 << false << false;
    QTest::newRow("a late tick shows the time really left") << 60 << qint64(7400) << 53 << false << false;
    QTest::newRow("16 left: no warning yet") << 60 << qint64(44000) << 16 << false << false;
    QTest::newRow("15 left: warning") << 60 << qint64(45000) << 15 << true << false;
    QTest::newRow("2 left: warning") << 60 << qint64(58000) << 2 << true << false;
    QTest::newRow("1 left: quiet") << 60 << qint64(59000) << 1 << false << false;
    QTest::newRow("0 left: not yet out") << 60 << qint64(60000) << 0 << false << false;
    QTest::newRow("one second more: out") << 60 << qint64(61000) << 0 << false << true;
    QTest::newRow("a very late tick is out at once") << 120 << qint64(500000) << 0 << false << true;
}

void TestSelection::chrono()
{
    QFETCH(int, duree);
    QFETCH(qint64, ms);
    QFETCH(int, affiche);
    QFETCH(bool, alerte);
    QFETCH(bool, depasse);
    const qint64 debut = 123456;
    const int ecoulees = Chrono::secondesEcoulees(debut, debut + ms);
    const int restantes = Chrono::secondesRestantes(duree, ecoulees);
    QCOMPARE(restantes, affiche);
    QCOMPARE(Chrono::alerte(restantes), alerte);
    QCOMPARE(Chrono::tempsDepasse(duree, ecoulees), depasse);
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
