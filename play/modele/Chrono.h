#pragma once
#include <QtGlobal>
#include <algorithm>

// The thinking time: what the display shows is worked out from the clock's
// time, so that a late tick never makes the countdown last longer than it says.
namespace Chrono {

// Whole seconds since the start, to the nearest (a tick a little early or
// late still counts its second).
inline int secondesEcoulees(qint64 debutMs, qint64 maintenantMs)
{
    const qint64 ecoule = maintenantMs - debutMs;
    if (ecoule <= 0)
        return 0;
    return static_cast<int>((ecoule + 500) / 1000);
}

// Milliseconds from now to the next whole second since the start: each tick
// is armed for its own second, so that late ticks do not add up.
inline int delaiProchainTic(qint64 debutMs, qint64 maintenantMs)
{
    const qint64 prochain = debutMs + qint64(secondesEcoulees(debutMs, maintenantMs) + 1) * 1000;
    return static_cast<int>(std::max<qint64>(1, prochain - maintenantMs));
}

// The seconds left on the display: never below 0.
inline int secondesRestantes(int duree, int ecoulees) { return ecoulees >= duree ? 0 : duree - ecoulees; }

// Time out once more seconds have gone than the player had.
inline bool tempsDepasse(int duree, int ecoulees) { return ecoulees > duree; }

// The warning (tick sound, blinking arrows) while the display shows 15 down to 2.
inline bool alerte(int restantes) { return restantes < 16 && restantes > 1; }

} // namespace Chrono
