#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The board: 73 squares, six spokes from the centre to the six headquarters
// and a ring of 42 squares through the headquarters. Everything here is a
// constant of the board; the sides' squares and headings live elsewhere.
//
// A heading ("1-2", "72-71"...) names the first two squares that a token
// travelling that way enters on a segment. A token changes segment only on a
// fork (the centre or a headquarters).
namespace Plateau {

constexpr int NbCases = 73;      // squares 0..72
constexpr int NbParcours = 24;   // two headings per segment
constexpr int NbSegments = 12;
constexpr int NbFleches = 24;    // CmdGO(0..23)
constexpr int Centre = 0;
constexpr int Aucune = -1;       // "no square": CaseSuivante off the board's links

// ---- Squares ----------------------------------------------------------------

enum class Genre { Centre, QuartierGeneral, Coloree, Blanche, HorsPlateau };
Genre genre(int c);

// Square-kind code: "CasC" centre, "CasQ" headquarters, "CasN" any other
// coloured square; empty for a white square or a number off the board.
QString TypeCase(int c);
// Category code of a square ("QueB"...), empty for the centre, a white square
// or a number off the board.
QString Categorie(int c);
// The same as the index k of the category (internal order B R J M V O), -1 when none.
int indexCategorie(int c);
bool caseBlanche(int c);
bool quartierGeneral(int c);   // 6, 13, 25, 37, 49, 61

// ---- Forks ------------------------------------------------------------------

// The centre and the six headquarters.
bool Embranchement(int c);
struct PlageFleches {
    int premiere = -1;  // first arrow index, -1 when the square is no fork
    int derniere = -1;
};
// The arrows CmdGO(premiere..derniere) of a fork: 0..5 on the centre, three on a headquarters.
PlageFleches FlechesEmbranchement(int c);
// Wedge category of a headquarters ("QueR" on 6...); empty for any other square.
QString CategorieQuartier(int c);
// The seven forks in arrow order: 0, 6, 13, 25, 37, 49, 61.
const std::array<int, 7>& embranchements();

// ---- Arrows -----------------------------------------------------------------

// Heading of arrow CmdGO(index), 0..23; empty outside that range.
QString ParcoursFleche(int index);
// The fork that owns the arrow, and the first square that the arrow leads to; -1 outside 0..23.
int EmbranchementFleche(int index);
int CaseFleche(int index);

// ---- Headings and segments --------------------------------------------------

enum class Orientation { Aucune, Verticale, Horizontale };

// The 24 headings, in the order of the segments (spokes then ring edges), each
// followed by its reverse: "1-2", "5-4", "18-17", "14-15"...
const QStringList& tousLesParcours();
bool parcoursValide(const QString& parcours);
// The other heading of the same segment; empty for an unknown heading.
QString parcoursInverse(const QString& parcours);
// The walk of a heading: the fork it leaves, the squares of its segment in
// travel order, the fork it reaches. Empty for an unknown heading.
std::vector<int> marche(const QString& parcours);

struct Segment {
    QString parcours;          // "1-2"
    QString inverse;           // "5-4"
    Orientation orientation;
    QString hautOuDroite;      // heading selected by "Haut" (vertical) or "Droite" (horizontal)
    QString basOuGauche;       // heading selected by "Bas" or "Gauche"
};
// The twelve segments: spokes 1-5, 14-18, 26-30, 38-42, 50-54, 62-66, then
// ring edges 7-12, 19-24, 31-36, 43-48, 55-60, 67-72.
const std::array<Segment, NbSegments>& segments();

// The square a token enters with one step from square c on that heading, or
// Aucune (-1). Defined for exactly 156 pairs: a segment square with either
// heading of its own segment, and a fork with a heading that leaves it. A fork
// with the heading on which the token arrived there gives Aucune.
int CaseSuivante(int c, const QString& parcours);

// The heading after a direction word ("Haut", "Bas", "Droite", "Gauche"):
// the heading that the word selects on the heading's segment when the word
// belongs to that segment's orientation; otherwise (other orientation,
// "NEANT", any other text, unknown heading) the heading unchanged.
QString TourneParcours(const QString& parcours, const QString& direction);

// Vertical or horizontal for a segment square; Aucune for a fork or a number off the board.
Orientation orientationCase(int c);
Orientation orientationParcours(const QString& parcours);

// ---- Where the squares lie in the board window (twips) ------------------------

// Markers Lab(0..72): hidden labels of this size whose Left/Top give each square's place.
constexpr float LargeurMarque = 765;
constexpr float HauteurMarque = 660;
// A token standing on square n: Left = LabLeft(n) + 17, Top = LabTop(n) + 37.
constexpr float DecalagePionLeft = 17;
constexpr float DecalagePionTop = 37;

// Left and Top of marker n; 0 off the board.
float LabLeft(int c);
float LabTop(int c);
float PionLeft(int c);
float PionTop(int c);
// Centre of a marker (where the board picture centres the square).
float CentreX(int c);
float CentreY(int c);

// Size of the board picture (the board window's background), twips.
constexpr float LargeurPlateau = 9420;
constexpr float HauteurPlateau = 8790;

// Where the board picture expects each fork arrow CmdGO(index): an arrow
// picture of TailleFleche x TailleFleche twips, Left/Top below, pointing from
// its fork towards the arrow's first square. 0 outside 0..23.
constexpr float TailleFleche = 450;
// Distance from the fork's centre to the arrow's centre.
constexpr float DistanceFlecheCentre = 780;
constexpr float DistanceFlecheQuartier = 570;
float FlecheLeft(int index);
float FlecheTop(int index);

} // namespace Plateau
