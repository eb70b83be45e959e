#include "board/modele/Moteur.h"

#include <QtTest>

// The step rule of the move engine, square by square.
class TestMoteur : public QObject {
    Q_OBJECT
private slots:
    void pas_data();
    void pas();
};

Q_DECLARE_METATYPE(Moteur::Geste)

void TestMoteur::pas_data()
{
    using G = Moteur::Geste;
    QTest::addColumn<int>("case_");
    QTest::addColumn<int>("restants");
    QTest::addColumn<QString>("parcours");
    QTest::addColumn<bool>("flechesMontrees");
    QTest::addColumn<bool>("arretQG");
    QTest::addColumn<QList<int>>("triangles");
    QTest::addColumn<Moteur::Geste>("geste");
    QTest::addColumn<int>("suivante");

    const QList<int> aucun;
    QTest::newRow("spoke square, one step on") << 3 << 2 << "1-2" << false << false << aucun << G::Avancer << 4;
    QTest::newRow("spoke square, reverse heading") << 3 << 2 << "5-4" << false << false << aucun << G::Avancer << 2;
    QTest::newRow("last step lands on the headquarters") << 5 << 1 << "1-2" << false << false << aucun << G::Avancer << 6;
    QTest::newRow("no step left: end of move") << 4 << 0 << "1-2" << false << false << aucun << G::Fin << -1;
    QTest::newRow("negative count ends at once") << 4 << -3 << "1-2" << false << false << aucun << G::Fin << -1;
    QTest::newRow("leaving the centre after the arrow") << 0 << 3 << "1-2" << true << false << aucun << G::Avancer << 1;
    QTest::newRow("reaching a headquarters with steps left halts") << 6 << 2 << "1-2" << false << false << aucun << G::Halte << -1;
    QTest::newRow("reaching the centre with steps left halts") << 0 << 2 << "5-4" << false << false << aucun << G::Halte << -1;
    QTest::newRow("stop rule, headquarters wedge missing") << 6 << 2 << "1-2" << false << true << QList<int>{0, 2, 3, 4, 5} << G::Arret << -1;
    QTest::newRow("stop rule, headquarters wedge held") << 6 << 2 << "1-2" << false << true << QList<int>{1} << G::Halte << -1;
    QTest::newRow("stop rule, the centre stops every side") << 0 << 2 << "5-4" << false << true << QList<int>{0, 1, 2, 3, 4, 5} << G::Arret << -1;
    QTest::newRow("stop rule off: the centre halts") << 0 << 4 << "5-4" << false << false << QList<int>{0, 1, 2, 3, 4, 5} << G::Halte << -1;
    QTest::newRow("headquarters left after its arrow") << 6 << 2 << "7-8" << true << true << aucun << G::Avancer << 7;
    QTest::newRow("ring square onto the next headquarters") << 12 << 1 << "7-8" << false << false << aucun << G::Avancer << 13;
    QTest::newRow("heading that does not pass here ends the move") << 20 << 2 << "1-2" << false << false << aucun << G::Fin << -1;
    QTest::newRow("square off the board ends the move") << 99 << 2 << "1-2" << false << false << aucun << G::Fin << -1;
}

void TestMoteur::pas()
{
    QFETCH(int, case_);
    QFETCH(int, restants);
    QFETCH(QString, parcours);
    QFETCH(bool, flechesMontrees);
    QFETCH(bool, arretQG);
    QFETCH(QList<int>, triangles);
    QFETCH(Moteur::Geste, geste);
    QFETCH(int, suivante);

    Moteur::Situation s;
    s.case_ = case_;
    s.restants = restants;
    s.parcours = parcours;
    s.flechesMontrees = flechesMontrees;
    s.arretQG = arretQG;
    for (int k : triangles)
        s.triangles[static_cast<size_t>(k)] = 1;
    const Moteur::Pas p = Moteur::pasSuivant(s);
    QCOMPARE(p.geste, geste);
    QCOMPARE(p.suivante, suivante);
}

QTEST_MAIN(TestMoteur)
#include "tst_moteur.moc"
