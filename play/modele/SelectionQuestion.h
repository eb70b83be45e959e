#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The board's questions are asked in bank order, 1 to 75, then again from 1:
// one position per questionnaire and category, shared by both players.
namespace SelectionQuestion {

using Positions = std::array<std::array<std::int16_t, 6>, 7>; // [questionnaire 1..6][category k]
constexpr int Derniere = 75;

// Every counter past the last question goes back to 1. A counter below 1
// (a settings store edited by hand) names no question either: back to 1 too.
void remettreEnRange(Positions& positions);

// Wraps, then takes the position of that questionnaire and category and
// advances it at once, whatever the answer later. 0 when the questionnaire
// is outside 1..6 or the code is none of the six: no counter moves.
int prendre(Positions& positions, int questionnaire, const QString& categorie);

} // namespace SelectionQuestion
