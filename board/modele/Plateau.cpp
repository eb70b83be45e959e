#include "board/modele/Plateau.h"

#include "core/Categories.h"

#include <cmath>

namespace Plateau {

namespace {

struct Marque {
    float left;
    float top;
    char categorie;  // letter of the category, 0 for the centre and the white squares
};

// Marker places and categories of squares 0..72.
constexpr std::array<Marque, NbCases> Marques{{
    {4410, 4080, 0},   {4950, 3075, 'J'}, {5175, 2700, 'V'}, {5460, 2250, 'M'}, {5700, 1830, 'O'},
    {5970, 1410, 'B'}, {6390, 780, 'R'},  {7070, 1210, 'B'}, {7410, 1560, 0},   {7720, 1970, 'O'},
    {8040, 2400, 'V'}, {8190, 2820, 0},   {8370, 3300, 'M'}, {8460, 4080, 'J'}, {7620, 4080, 'M'},
    {7110, 4080, 'B'}, {6600, 4080, 'V'}, {6060, 4080, 'R'}, {5580, 4080, 'O'}, {8340, 4860, 'M'},
    {8220, 5320, 0},   {8020, 5790, 'B'}, {7730, 6190, 'R'}, {7390, 6580, 0},   {7020, 6960, 'V'},
    {6390, 7390, 'O'}, {6030, 6750, 'V'}, {5760, 6330, 'M'}, {5490, 5900, 'R'}, {5230, 5475, 'J'},
    {4980, 5055, 'B'}, {5640, 7730, 'V'}, {5160, 7850, 0},   {4635, 7870, 'M'}, {4090, 7860, 'J'},
    {3600, 7830, 0},   {3090, 7710, 'R'}, {2340, 7380, 'B'}, {2700, 6720, 'R'}, {2970, 6300, 'V'},
    {3240, 5880, 'J'}, {3480, 5460, 'O'}, {3730, 5050, 'M'}, {1710, 6940, 'R'}, {1350, 6630, 0},
    {1020, 6240, 'V'}, {750, 5820, 'O'},  {540, 5340, 0},    {390, 4870, 'J'},  {300, 4080, 'M'},
    {1130, 4080, 'J'}, {1620, 4080, 'R'}, {2130, 4080, 'O'}, {2640, 4080, 'B'}, {3170, 4080, 'V'},
    {370, 3310, 'J'},  {540, 2850, 0},    {730, 2370, 'R'},  {1020, 1970, 'B'}, {1320, 1560, 0},
    {1690, 1210, 'O'}, {2340, 780, 'V'},  {2760, 1440, 'O'}, {3000, 1870, 'J'}, {3260, 2300, 'B'},
    {3530, 2700, 'M'}, {3750, 3120, 'R'}, {3110, 465, 'O'},  {3600, 360, 0},    {4140, 300, 'J'},
    {4635, 300, 'M'},  {5130, 360, 0},    {5640, 480, 'B'},
}};

struct DefSegment {
    const char* parcours;
    const char* inverse;
    Orientation orientation;
    const char* hautOuDroite;
    const char* basOuGauche;
    std::array<int, 8> marche;  // walk of `parcours`: fork, squares, fork
    int longueur;               // entries used in `marche`
};

constexpr Orientation V = Orientation::Verticale;
constexpr Orientation H = Orientation::Horizontale;

const std::array<DefSegment, NbSegments> Segments{{
    {"1-2", "5-4", V, "1-2", "5-4", {0, 1, 2, 3, 4, 5, 6}, 7},
    {"18-17", "14-15", H, "18-17", "14-15", {0, 18, 17, 16, 15, 14, 13}, 7},
    {"30-29", "26-27", V, "26-27", "30-29", {0, 30, 29, 28, 27, 26, 25}, 7},
    {"42-41", "38-39", V, "38-39", "42-41", {0, 42, 41, 40, 39, 38, 37}, 7},
    {"54-53", "50-51", H, "50-51", "54-53", {0, 54, 53, 52, 51, 50, 49}, 7},
    {"66-65", "62-63", V, "66-65", "62-63", {0, 66, 65, 64, 63, 62, 61}, 7},
    {"7-8", "12-11", V, "12-11", "7-8", {6, 7, 8, 9, 10, 11, 12, 13}, 8},
    {"19-20", "24-23", V, "24-23", "19-20", {13, 19, 20, 21, 22, 23, 24, 25}, 8},
    {"31-32", "36-35", H, "36-35", "31-32", {25, 31, 32, 33, 34, 35, 36, 37}, 8},
    {"43-44", "48-47", V, "43-44", "48-47", {37, 43, 44, 45, 46, 47, 48, 49}, 8},
    {"55-56", "60-59", V, "55-56", "60-59", {49, 55, 56, 57, 58, 59, 60, 61}, 8},
    {"67-68", "72-71", H, "67-68", "72-71", {61, 67, 68, 69, 70, 71, 72, 6}, 8},
}};

struct DefFleche {
    int embranchement;
    const char* parcours;
    int premiereCase;
};

constexpr std::array<DefFleche, NbFleches> Fleches{{
    {0, "1-2", 1},      {0, "18-17", 18},   {0, "30-29", 30},   {0, "42-41", 42},   {0, "54-53", 54},
    {0, "66-65", 66},   {6, "5-4", 5},      {6, "7-8", 7},      {6, "72-71", 72},   {13, "12-11", 12},
    {13, "14-15", 14},  {13, "19-20", 19},  {25, "24-23", 24},  {25, "26-27", 26},  {25, "31-32", 31},
    {37, "36-35", 36},  {37, "38-39", 38},  {37, "43-44", 43},  {49, "48-47", 48},  {49, "50-51", 50},
    {49, "55-56", 55},  {61, "60-59", 60},  {61, "62-63", 62},  {61, "67-68", 67},
}};

constexpr std::array<int, 7> Embranchements{0, 6, 13, 25, 37, 49, 61};

bool surPlateau(int c) { return c >= 0 && c < NbCases; }

// A heading as a segment and a direction: 0 the segment's first heading, 1 its reverse.
struct Sens {
    const DefSegment* segment = nullptr;
    bool inverse = false;
};

Sens trouver(const QString& parcours)
{
    for (const DefSegment& s : Segments) {
        if (parcours == QLatin1String(s.parcours))
            return {&s, false};
        if (parcours == QLatin1String(s.inverse))
            return {&s, true};
    }
    return {};
}

// Entry i of the walk of a heading.
int etape(const Sens& sens, int i)
{
    const DefSegment& s = *sens.segment;
    return sens.inverse ? s.marche[s.longueur - 1 - i] : s.marche[i];
}

} // namespace

// ---- Squares ----------------------------------------------------------------

Genre genre(int c)
{
    if (!surPlateau(c))
        return Genre::HorsPlateau;
    if (c == Centre)
        return Genre::Centre;
    if (quartierGeneral(c))
        return Genre::QuartierGeneral;
    return Marques[c].categorie ? Genre::Coloree : Genre::Blanche;
}

QString TypeCase(int c)
{
    switch (genre(c)) {
    case Genre::Centre: return QStringLiteral("CasC");
    case Genre::QuartierGeneral: return QStringLiteral("CasQ");
    case Genre::Coloree: return QStringLiteral("CasN");
    default: return {};
    }
}

int indexCategorie(int c)
{
    if (!surPlateau(c) || !Marques[c].categorie)
        return -1;
    const char* ordre = Categories::OrdreInterne;
    for (int k = 0; k < Categories::Nombre; ++k)
        if (ordre[k] == Marques[c].categorie)
            return k;
    return -1;
}

QString Categorie(int c)
{
    const int k = indexCategorie(c);
    return k < 0 ? QString() : Categories::code(k);
}

bool caseBlanche(int c) { return genre(c) == Genre::Blanche; }

bool quartierGeneral(int c) { return c == 6 || c == 13 || c == 25 || c == 37 || c == 49 || c == 61; }

// ---- Forks ------------------------------------------------------------------

bool Embranchement(int c) { return c == Centre || quartierGeneral(c); }

PlageFleches FlechesEmbranchement(int c)
{
    PlageFleches p;
    for (int i = 0; i < NbFleches; ++i) {
        if (Fleches[i].embranchement != c)
            continue;
        if (p.premiere < 0)
            p.premiere = i;
        p.derniere = i;
    }
    return p;
}

QString CategorieQuartier(int c) { return quartierGeneral(c) ? Categorie(c) : QString(); }

const std::array<int, 7>& embranchements() { return Embranchements; }

// ---- Arrows -----------------------------------------------------------------

QString ParcoursFleche(int index)
{
    if (index < 0 || index >= NbFleches)
        return {};
    return QString::fromLatin1(Fleches[index].parcours);
}

int EmbranchementFleche(int index)
{
    return (index < 0 || index >= NbFleches) ? Aucune : Fleches[index].embranchement;
}

int CaseFleche(int index) { return (index < 0 || index >= NbFleches) ? Aucune : Fleches[index].premiereCase; }

// ---- Headings and segments --------------------------------------------------

const QStringList& tousLesParcours()
{
    static const QStringList liste = [] {
        QStringList l;
        for (const DefSegment& s : Segments)
            l << QString::fromLatin1(s.parcours) << QString::fromLatin1(s.inverse);
        return l;
    }();
    return liste;
}

bool parcoursValide(const QString& parcours) { return trouver(parcours).segment != nullptr; }

QString parcoursInverse(const QString& parcours)
{
    const Sens sens = trouver(parcours);
    if (!sens.segment)
        return {};
    return QString::fromLatin1(sens.inverse ? sens.segment->parcours : sens.segment->inverse);
}

std::vector<int> marche(const QString& parcours)
{
    const Sens sens = trouver(parcours);
    std::vector<int> m;
    if (!sens.segment)
        return m;
    for (int i = 0; i < sens.segment->longueur; ++i)
        m.push_back(etape(sens, i));
    return m;
}

const std::array<Segment, NbSegments>& segments()
{
    static const std::array<Segment, NbSegments> liste = [] {
        std::array<Segment, NbSegments> l;
        for (int i = 0; i < NbSegments; ++i) {
            const DefSegment& s = Segments[i];
            l[i] = Segment{QString::fromLatin1(s.parcours), QString::fromLatin1(s.inverse), s.orientation,
                           QString::fromLatin1(s.hautOuDroite), QString::fromLatin1(s.basOuGauche)};
        }
        return l;
    }();
    return liste;
}

int CaseSuivante(int c, const QString& parcours)
{
    const Sens sens = trouver(parcours);
    if (!sens.segment || !surPlateau(c))
        return Aucune;
    // Each square appears once in a walk; the fork it reaches has no next entry.
    for (int i = 0; i + 1 < sens.segment->longueur; ++i)
        if (etape(sens, i) == c)
            return etape(sens, i + 1);
    return Aucune;
}

QString TourneParcours(const QString& parcours, const QString& direction)
{
    const Sens sens = trouver(parcours);
    if (!sens.segment)
        return parcours;
    const DefSegment& s = *sens.segment;
    const bool vertical = s.orientation == Orientation::Verticale;
    if (direction == QLatin1String(vertical ? "Haut" : "Droite"))
        return QString::fromLatin1(s.hautOuDroite);
    if (direction == QLatin1String(vertical ? "Bas" : "Gauche"))
        return QString::fromLatin1(s.basOuGauche);
    return parcours;
}

Orientation orientationCase(int c)
{
    if (!surPlateau(c) || Embranchement(c))
        return Orientation::Aucune;
    for (const DefSegment& s : Segments)
        for (int i = 1; i + 1 < s.longueur; ++i)
            if (s.marche[i] == c)
                return s.orientation;
    return Orientation::Aucune;
}

Orientation orientationParcours(const QString& parcours)
{
    const Sens sens = trouver(parcours);
    return sens.segment ? sens.segment->orientation : Orientation::Aucune;
}

// ---- Positions --------------------------------------------------------------

float LabLeft(int c) { return surPlateau(c) ? Marques[c].left : 0; }
float LabTop(int c) { return surPlateau(c) ? Marques[c].top : 0; }
float PionLeft(int c) { return LabLeft(c) + DecalagePionLeft; }
float PionTop(int c) { return LabTop(c) + DecalagePionTop; }
float CentreX(int c) { return LabLeft(c) + LargeurMarque / 2; }
float CentreY(int c) { return LabTop(c) + HauteurMarque / 2; }

namespace {
// Centre of arrow `index`: on the line from its fork to its first square,
// just beyond the fork's drawn square, so that a token on the fork stays visible.
void centreFleche(int index, float& x, float& y)
{
    const int f = Fleches[index].embranchement;
    const int n = Fleches[index].premiereCase;
    const float dx = CentreX(n) - CentreX(f);
    const float dy = CentreY(n) - CentreY(f);
    const float d = std::sqrt(dx * dx + dy * dy);
    const float recul = (f == Centre) ? DistanceFlecheCentre : DistanceFlecheQuartier;
    x = CentreX(f) + dx / d * recul;
    y = CentreY(f) + dy / d * recul;
}
} // namespace

float FlecheLeft(int index)
{
    if (index < 0 || index >= NbFleches)
        return 0;
    float x, y;
    centreFleche(index, x, y);
    return std::round(x - TailleFleche / 2);
}

float FlecheTop(int index)
{
    if (index < 0 || index >= NbFleches)
        return 0;
    float x, y;
    centreFleche(index, x, y);
    return std::round(y - TailleFleche / 2);
}

} // namespace Plateau
