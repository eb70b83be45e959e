#pragma once
#include <QString>
#include <optional>

// The answer's follow-up on the board: score, wedges and their messages.
namespace Suivi {

// The percentage of right answers, rounded to the nearest whole number (a
// half to the even one); none for a side without answers.
std::optional<int> score(float justes, float fausses);

// The wedge of category k (internal order B R J M V O) as the award message
// names it; empty outside 0..5.
QString texteTriangle(int k);

// The picture code of a won wedge: 10 x side + 1..6; 0 outside 0..5.
int codeTriangle(int camp, int k);

// The message of a wedge award; nbTriangles is the side's count after it.
QString messageTriangle(const QString& S, const QString& nom, int k, int nbTriangles);

} // namespace Suivi
