#pragma once
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>

class Minuterie;

// The one clock of the program. Every timer of the game is armed through it,
// so that tests can swap the real clock for a manual one and play a whole
// game in a few milliseconds, the same way every time.
class Horloge {
public:
    virtual ~Horloge() = default;

    // Milliseconds since the clock was made.
    virtual qint64 maintenant() const = 0;

    // Lets other events and timers run until the condition holds: the only
    // wait the game makes inside a handler.
    virtual void attendreQue(const std::function<bool()>& condition) = 0;

    // Once the program has ended, no timer fires any more.
    void arreter() { arretee_ = true; }
    bool arretee() const { return arretee_; }

protected:
    friend class Minuterie;
    virtual void armer(Minuterie& minuterie) = 0;    // (re)start the countdown
    virtual void desarmer(Minuterie& minuterie) = 0; // stop it
    virtual void oublier(Minuterie& minuterie) = 0;  // the timer is destroyed
    // A tick that fell due while its timer was held: fire it as soon as
    // the program is back in its event loop, then go on at its interval.
    virtual void rappeler(Minuterie& minuterie) = 0;
    void declencher(Minuterie& minuterie);

private:
    bool arretee_ = false;
};

// A timer with the game's semantics: an interval above 0 starts or restarts
// it, 0 stops it (it never fires "whenever idle"); it can be disabled without
// losing its interval; a tick never re-enters itself.
class Minuterie {
public:
    explicit Minuterie(Horloge& horloge, std::function<void()> tick = {});
    virtual ~Minuterie();
    Minuterie(const Minuterie&) = delete;
    Minuterie& operator=(const Minuterie&) = delete;

    void setInterval(int ms);
    int Interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void surTick(std::function<void()> tick) { tick_ = std::move(tick); }

    // Back to the design state: interval 0, enabled.
    void reinitialiser();

    bool enMarche() const { return enabled_ && interval_ > 0; }
    bool enTick() const { return enTick_; }
    // The place code a failure escaping the tick is reported with.
    virtual int codePlace() const { return 0; }

    // A held timer keeps its countdown, but a tick that falls due waits
    // until the hold ends (see Forme: a window under its own message box).
    virtual bool tenue() const { return false; }
    bool differee() const { return differe_; }
    // The hold is over: a tick that was kept back runs next.
    void relacher();

protected:
    // Runs the tick inside the handler boundary.
    virtual void executerTick(const std::function<void()>& tick);

private:
    friend class Horloge;
    void declencher();
    void appliquer();

    Horloge& horloge_;
    std::function<void()> tick_;
    int interval_ = 0;
    bool enabled_ = true;
    bool enTick_ = false;
    bool differe_ = false;
};

// The clock of a real run: one QTimer per timer.
class HorlogeReelle : public Horloge {
public:
    HorlogeReelle();
    ~HorlogeReelle() override;
    qint64 maintenant() const override;
    void attendreQue(const std::function<bool()>& condition) override;

protected:
    void armer(Minuterie& minuterie) override;
    void desarmer(Minuterie& minuterie) override;
    void oublier(Minuterie& minuterie) override;
    void rappeler(Minuterie& minuterie) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The clock of the tests: time moves only when the test says so. Timers fire
// in order of due time, then in the order they were armed.
class HorlogeManuelle : public Horloge {
public:
    qint64 maintenant() const override { return maintenant_; }
    void attendreQue(const std::function<bool()>& condition) override;

    // Fires the earliest timer (after running posted events); false when
    // nothing is armed.
    bool step();
    // Fires every timer due within the next ms milliseconds, then sets the
    // time to now + ms.
    void advance(qint64 ms);
    // Steps until nothing is armed; fails loudly past the limit of steps.
    void runUntilIdle(int limiteEtapes = 100000);
    // Steps until the predicate holds; fails loudly when nothing is armed or
    // past the limit of simulated milliseconds.
    void runUntil(const std::function<bool()>& predicat, qint64 limiteMs = 600000);

    // Runs posted events (deferred deletions included) without moving time.
    static void viderEvenements();

    bool arme(const Minuterie& minuterie) const;
    // Every tick runs this many milliseconds after its due time, as on a
    // busy machine: a timer is late, never early.
    qint64 retard = 0;
    qint64 echeance(const Minuterie& minuterie) const; // -1 when not armed

protected:
    void armer(Minuterie& minuterie) override;
    void desarmer(Minuterie& minuterie) override;
    void oublier(Minuterie& minuterie) override;
    void rappeler(Minuterie& minuterie) override;

private:
    struct Cle {
        qint64 echeance;
        quint64 ordre;
        bool operator<(const Cle& autre) const
        {
            return echeance != autre.echeance ? echeance < autre.echeance : ordre < autre.ordre;
        }
    };
    // Queues the timer at that time, after those already due then.
    void mettreEnFile(Minuterie& minuterie, qint64 echeance);
    std::map<Cle, Minuterie*> file_;
    std::map<const Minuterie*, Cle> index_;
    qint64 maintenant_ = 0;
    quint64 ordre_ = 0;
};
