/*
 * Minuterie keeps its interval, enabled flag and tick, and tells its Horloge to arm or disarm it
 * after each change; the clock later calls it back through Horloge::declencher, which drops every
 * tick once the clock is stopped. A tick is skipped while the same timer's tick is running, and
 * kept back while the timer is held, until relacher asks the clock to call it back at once.
 * HorlogeReelle gives each timer its own QTimer. HorlogeManuelle keeps a queue ordered by due time
 * then arming order, with an index from timer to key so a timer is queued at most once, and moves
 * simulated time only in step.
 */
#include "platform/Horloge.h"
#include "platform/Garde.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <unordered_map>

void Horloge::declencher(Minuterie& minuterie)
{
    if (!arretee_)
        minuterie.declencher();
}

Minuterie::Minuterie(Horloge& horloge, std::function<void()> tick)
    : horloge_(horloge), tick_(std::move(tick))
{
}

Minuterie::~Minuterie() { horloge_.oublier(*this); }

void Minuterie::setInterval(int ms)
{
    // A negative interval becomes 0, which stops the timer through enMarche.
    interval_ = ms < 0 ? 0 : ms;
    appliquer();
}

void Minuterie::setEnabled(bool enabled)
{
    // Enabling a timer that is already enabled does nothing, so its countdown is not restarted;
    // setInterval always restarts it, even with the same value.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    appliquer();
}

void Minuterie::reinitialiser()
{
    interval_ = 0;
    enabled_ = true;
    appliquer();
}

void Minuterie::appliquer()
{
    // Started again or stopped: a tick kept back is no longer due.
    differe_ = false;
    if (enMarche())
        horloge_.armer(*this);
    else
        horloge_.desarmer(*this);
}

void Minuterie::declencher()
{
    if (enTick_ || !enMarche() || !tick_)
        return;
    // The countdown stays armed; only the tick is remembered, for relacher to fire later.
    if (tenue()) {
        differe_ = true;
        return;
    }
    differe_ = false;
    enTick_ = true;
    // The guard clears enTick_ even when the tick throws past executerTick, as it does when no
    // report is installed or for a FauteBanc.
    struct FinTick {
        bool& enTick;
        ~FinTick() { enTick = false; }
    } fin{enTick_};
    executerTick(tick_);
}

void Minuterie::executerTick(const std::function<void()>& tick)
{
    Garde::executerAvec([this] { return codePlace(); }, tick);
}

void Minuterie::relacher()
{
    // Nothing to do when no tick was kept back, or when the timer is held again.
    if (!differe_ || tenue())
        return;
    differe_ = false;
    if (enMarche())
        horloge_.rappeler(*this);
}

// ---------------------------------------------------------------- real clock

struct HorlogeReelle::Impl {
    QElapsedTimer depart;
    std::unordered_map<Minuterie*, std::unique_ptr<QTimer>> timers;
};

namespace {
// A timer called back at once goes on at its own interval after that tick.
void reprendreIntervalle(QTimer& timer, const Minuterie& minuterie)
{
    // After rappeler started the QTimer at 0 ms, its first timeout restarts it at the real
    // interval; a timer already at its interval is left running.
    if (minuterie.enMarche() && timer.isActive() && timer.interval() != minuterie.Interval())
        timer.start(minuterie.Interval());
}
} // namespace

HorlogeReelle::HorlogeReelle() : d(std::make_unique<Impl>()) { d->depart.start(); }
HorlogeReelle::~HorlogeReelle() = default;

qint64 HorlogeReelle::maintenant() const { return d->depart.elapsed(); }

void HorlogeReelle::armer(Minuterie& minuterie)
{
    // operator[] makes an empty slot on first arming, so the QTimer and its connection are made
    // once per timer and kept until oublier.
    auto& timer = d->timers[&minuterie];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [this, m = &minuterie] {
            declencher(*m);
            // The timer may have been forgotten by its own tick.
            auto it = d->timers.find(m);
            if (it != d->timers.end())
                reprendreIntervalle(*it->second, *m);
        });
    }
    // start on an active QTimer restarts it, so re-arming resets the countdown.
    timer->start(minuterie.Interval());
}

void HorlogeReelle::desarmer(Minuterie& minuterie)
{
    auto it = d->timers.find(&minuterie);
    if (it != d->timers.end())
        it->second->stop();
}

void HorlogeReelle::oublier(Minuterie& minuterie) { d->timers.erase(&minuterie); }

void HorlogeReelle::rappeler(Minuterie& minuterie)
{
    armer(minuterie);
    d->timers[&minuterie]->start(0);
}

void HorlogeReelle::attendreQue(const std::function<bool()>& condition)
{
    // Each pass waits at most 50 ms, so the condition and the stop flag are checked again even
    // when no event arrives.
    while (!condition() && !arretee())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// -------------------------------------------------------------- manual clock

void HorlogeManuelle::viderEvenements()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void HorlogeManuelle::armer(Minuterie& minuterie) { mettreEnFile(minuterie, maintenant_ + minuterie.Interval()); }

void HorlogeManuelle::mettreEnFile(Minuterie& minuterie, qint64 echeance)
{
    // Re-arming removes the old key first, keeping one entry per timer in both maps.
    desarmer(minuterie);
    // ordre_ grows on every queueing, so timers due at the same time fire in the order they were
    // queued.
    Cle cle{echeance, ordre_++};
    file_.emplace(cle, &minuterie);
    index_.emplace(&minuterie, cle);
}

void HorlogeManuelle::desarmer(Minuterie& minuterie)
{
    auto it = index_.find(&minuterie);
    if (it == index_.end())
        return;
    file_.erase(it->second);
    index_.erase(it);
}

void HorlogeManuelle::oublier(Minuterie& minuterie) { desarmer(minuterie); }

void HorlogeManuelle::rappeler(Minuterie& minuterie) { mettreEnFile(minuterie, maintenant_); }

bool HorlogeManuelle::arme(const Minuterie& minuterie) const { return index_.count(&minuterie) != 0; }

qint64 HorlogeManuelle::echeance(const Minuterie& minuterie) const
{
    auto it = index_.find(&minuterie);
    return it == index_.end() ? -1 : it->second.echeance;
}

bool HorlogeManuelle::step()
{
    viderEvenements();
    if (file_.empty() || arretee())
        return false;
    auto premier = file_.begin();
    Minuterie* minuterie = premier->second;
    // max keeps time from going back for a tick queued by rappeler at the current time. Example:
    // due 100, retard 5, interval 100: the tick runs at 105 and is queued again for 205.
    maintenant_ = std::max(maintenant_, premier->first.echeance + retard);
    // A periodic timer comes round again one interval later, unless its own
    // tick re-arms or stops it.
    index_.erase(minuterie);
    file_.erase(premier);
    // Queued again before the tick runs, so a tick that changes its timer replaces or removes this
    // entry through armer or desarmer.
    Cle suivante{maintenant_ + minuterie->Interval(), ordre_++};
    file_.emplace(suivante, minuterie);
    index_.emplace(minuterie, suivante);
    declencher(*minuterie);
    viderEvenements();
    return true;
}

void HorlogeManuelle::advance(qint64 ms)
{
    // The end is fixed before stepping, so timers that ticks arm beyond it wait for a later call;
    // time is never set back, even when retard carried a step past the end.
    const qint64 fin = maintenant_ + ms;
    viderEvenements();
    while (!file_.empty() && !arretee() && file_.begin()->first.echeance <= fin)
        step();
    maintenant_ = std::max(maintenant_, fin);
    viderEvenements();
}

void HorlogeManuelle::runUntilIdle(int limiteEtapes)
{
    // The limit catches a periodic timer that never stops: each step queues it again, so the queue
    // never empties.
    for (int i = 0; i < limiteEtapes; ++i)
        if (!step())
            return;
    throw FauteBanc("HorlogeManuelle::runUntilIdle: timers still armed after the step limit");
}

void HorlogeManuelle::runUntil(const std::function<bool()>& predicat, qint64 limiteMs)
{
    const qint64 fin = maintenant_ + limiteMs;
    viderEvenements();
    while (!predicat()) {
        // A stopped clock counts as nothing armed, since step would fire nothing.
        if (file_.empty() || arretee())
            throw FauteBanc("HorlogeManuelle::runUntil: nothing armed and the condition is still false");
        if (file_.begin()->first.echeance > fin)
            throw FauteBanc("HorlogeManuelle::runUntil: time limit reached");
        step();
    }
}

void HorlogeManuelle::attendreQue(const std::function<bool()>& condition)
{
    while (!condition()) {
        // Only timers can change the condition here, so with nothing armed it fails instead of
        // waiting forever.
        if (!step())
            throw FauteBanc("HorlogeManuelle::attendreQue: waiting for a condition while nothing is armed");
    }
}
