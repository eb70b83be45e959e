#pragma once
#include <QString>
#include <array>
#include <cstdint>

// One tick of the move engine as a rule of the board: from the square where
// the token stands, with the steps left on its heading, what happens next.
namespace Moteur {

enum class Geste {
    Avancer, // one step to `suivante`; one step fewer left
    Halte,   // a fork reached with steps left: the player picks the way on
    Arret,   // a fork where the stop rule holds the token: no step left, the next tick ends the move
    Fin,     // the move ends on this square
};

struct Situation {
    int case_ = 0;          // the square the token stands on
    int restants = 0;       // steps left
    QString parcours;       // heading, already turned by any direction word
    bool flechesMontrees = false; // the fork's arrows show: the player has just chosen here
    bool arretQG = false;   // the option that stops a token on the centre and on a missing headquarters
    std::array<std::uint8_t, 6> triangles{}; // the side's wedges, internal category order
};

struct Pas {
    Geste geste = Geste::Fin;
    int suivante = -1; // the square entered by Avancer
};

Pas pasSuivant(const Situation& s);

} // namespace Moteur
