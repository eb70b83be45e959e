/*
 * Checks a manual clock, whose time moves only when the test advances it or runs it, and timers
 * bound to it. A timer is disarmed by an interval of zero or by being disabled. Setting its
 * interval or enabling it again starts its countdown from the current time. runUntilIdle fires
 * armed timers in due order, breaking ties by arming order. attendreQue steps the timers until its
 * condition holds and throws when no timer is armed.
 */
#include "platform/Horloge.h"

#include <QtTest>

class TestHorloge : public QObject {
    Q_OBJECT
private slots:
    void intervalZeroNeverFires();
    void firesInDueThenArmingOrder();
    void periodicUntilStopped();
    void tickNeverReentersItself();
    void waitUntilStepsOtherTimers();
    void waitUntilFailsWhenNothingIsArmed();
};

void TestHorloge::intervalZeroNeverFires()
{
    HorlogeManuelle h;
    int ticks = 0;
    Minuterie t(h, [&] { ++ticks; });
    t.setInterval(0);
    h.advance(10000);
    QCOMPARE(ticks, 0);
    t.setInterval(100);
    t.setEnabled(false);
    h.advance(1000);
    QCOMPARE(ticks, 0);
    t.setEnabled(true); // enabling again restarts the countdown
    h.advance(99);
    QCOMPARE(ticks, 0);
    h.advance(1);
    QCOMPARE(ticks, 1);
}

void TestHorloge::firesInDueThenArmingOrder()
{
    HorlogeManuelle h;
    QStringList ordre;
    Minuterie a(h), b(h), c(h);
    a.surTick([&] { ordre << "a"; a.setInterval(0); });
    b.surTick([&] { ordre << "b"; b.setInterval(0); });
    c.surTick([&] { ordre << "c"; c.setInterval(0); });
    // b is armed before a with the same 50 ms, so b fires first; c, due at 20, fires before both.
    b.setInterval(50);
    a.setInterval(50);
    c.setInterval(20);
    h.runUntilIdle();
    QCOMPARE(ordre, QStringList({"c", "b", "a"}));
    // The clock stops at the last due time, not beyond it.
    QCOMPARE(h.maintenant(), 50);
}

void TestHorloge::periodicUntilStopped()
{
    HorlogeManuelle h;
    QList<qint64> instants;
    Minuterie t(h);
    t.surTick([&] {
        instants << h.maintenant();
        if (instants.size() == 3)
            t.setInterval(0);
    });
    t.setInterval(250);
    h.runUntilIdle();
    // Each tick rearms the 250 ms period, giving 250, 500 and 750; the third tick disarms it.
    QCOMPARE(instants, QList<qint64>({250, 500, 750}));
    // Setting the interval restarts the countdown from now.
    t.setInterval(100);
    h.advance(60);
    t.setInterval(100);
    // 120 ms pass in total, but never 100 since the last arming, so no tick comes.
    h.advance(60);
    QCOMPARE(instants.size(), 3);
}

void TestHorloge::tickNeverReentersItself()
{
    HorlogeManuelle h;
    int entrees = 0, profondeur = 0, profondeurMax = 0;
    bool fini = false;
    Minuterie t(h), autre(h, [&] { fini = true; autre.setInterval(0); });
    t.surTick([&] {
        ++entrees;
        ++profondeur;
        profondeurMax = std::max(profondeurMax, profondeur);
        if (entrees == 1) {
            autre.setInterval(1000);
            // While t's first tick waits, autre fires at 1010 and t is not entered again, so the
            // depth stays at 1.
            h.attendreQue([&] { return fini; }); // t stays armed meanwhile
        }
        --profondeur;
        t.setInterval(0);
    });
    t.setInterval(10);
    h.runUntilIdle();
    QCOMPARE(profondeurMax, 1);
    QVERIFY(fini);
}

void TestHorloge::waitUntilStepsOtherTimers()
{
    HorlogeManuelle h;
    bool choisi = false;
    Minuterie choix(h, [&] { choisi = true; choix.setInterval(0); });
    choix.setInterval(300);
    h.attendreQue([&] { return choisi; });
    QVERIFY(choisi);
    QCOMPARE(h.maintenant(), 300);
}

void TestHorloge::waitUntilFailsWhenNothingIsArmed()
{
    HorlogeManuelle h;
    // With nothing armed, the condition can never become true.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, h.attendreQue([] { return false; }));
}

QTEST_GUILESS_MAIN(TestHorloge)
#include "tst_horloge.moc"
