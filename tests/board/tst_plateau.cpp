/*
 * Checks the board model's fixed tables against lists written out by hand. Every square's kind and
 * category is checked against a legend of six headquarters categories and twelve white squares.
 * Headings are walked square by square with CaseSuivante and marche, and the 156 moves that lead
 * anywhere are counted. The tests also check the 24 fork arrows and their pictures, the
 * Haut/Bas/Droite/Gauche turns and the orientations. Pixel positions of markers and pawns are
 * checked last, and out-of-range squares, arrow indexes and malformed heading names must all give
 * empty results.
 */
#include "board/modele/Plateau.h"

#include <QMap>
#include <QPair>
#include <QSet>
#include <QtTest>

#include <cmath>

using namespace Plateau;

// Lets marcheDeChaqueParcours_data carry the expected walk as a column.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {
// Category lists as the board's legend gives them, headquarters first.
struct LigneCategorie {
    const char* code;
    int quartier;
    std::vector<int> cases;
};
// Built once on first call and shared by every test.
const std::vector<LigneCategorie>& legende()
{
    static const std::vector<LigneCategorie> l{
        {"QueB", 37, {5, 7, 15, 21, 30, 37, 53, 58, 64, 72}},
        {"QueR", 6, {6, 17, 22, 28, 36, 38, 43, 51, 57, 66}},
        {"QueJ", 13, {1, 13, 29, 34, 40, 48, 50, 55, 63, 69}},
        {"QueM", 49, {3, 12, 14, 19, 27, 33, 42, 49, 65, 70}},
        {"QueV", 61, {2, 10, 16, 24, 26, 31, 39, 45, 54, 61}},
        {"QueO", 25, {4, 9, 18, 25, 41, 46, 52, 60, 62, 67}},
    };
    return l;
}
// With the 60 category squares and the centre 0 these 12 make 73 squares, the total the first test
// checks against NbCases.
const QSet<int> Blanches{8, 11, 20, 23, 32, 35, 44, 47, 56, 59, 68, 71};
// The six headquarters, which are also the forks besides the centre.
const QSet<int> Quartiers{6, 13, 25, 37, 49, 61};

// True when c lies in any of the inclusive ranges.
bool dans(int c, std::initializer_list<std::pair<int, int>> plages)
{
    for (auto [a, b] : plages)
        if (c >= a && c <= b)
            return true;
    return false;
}
} // namespace

class TstPlateau : public QObject {
    Q_OBJECT

private slots:
    // Kind and category of every square, against the legend.
    void genreEtCategorieDeChaqueCase()
    {
        QMap<int, QString> categorieAttendue;
        for (const auto& l : legende()) {
            // Ten squares per category; the check below makes sure no square is listed in two
            // categories.
            QCOMPARE(int(l.cases.size()), 10);
            for (int c : l.cases) {
                QVERIFY2(!categorieAttendue.contains(c), qPrintable(QString::number(c)));
                categorieAttendue.insert(c, QString::fromLatin1(l.code));
            }
            // CategorieQuartier maps each headquarters square to its category's code.
            QCOMPARE(CategorieQuartier(l.quartier), QString::fromLatin1(l.code));
        }
        for (int c = 0; c < NbCases; ++c) {
            const QString cas = QString::number(c);
            if (c == 0) {
                QCOMPARE(TypeCase(c), QStringLiteral("CasC"));
                QCOMPARE(Categorie(c), QString());
            } else if (Blanches.contains(c)) {
                QVERIFY2(caseBlanche(c), qPrintable(cas));
                QCOMPARE(TypeCase(c), QString());
                QCOMPARE(Categorie(c), QString());
                QCOMPARE(indexCategorie(c), -1);
            } else {
                QVERIFY2(categorieAttendue.contains(c), qPrintable(cas));
                QCOMPARE(Categorie(c), categorieAttendue.value(c));
                QCOMPARE(TypeCase(c), Quartiers.contains(c) ? QStringLiteral("CasQ") : QStringLiteral("CasN"));
                QCOMPARE(quartierGeneral(c), Quartiers.contains(c));
            }
            // Forks are exactly the centre and the six headquarters.
            QCOMPARE(Embranchement(c), c == 0 || Quartiers.contains(c));
        }
        QCOMPARE(categorieAttendue.size() + Blanches.size() + 1, NbCases);
    }

    void horsDuPlateau_data()
    {
        QTest::addColumn<int>("c");
        // One below the board, the first square past it (NbCases is 73), and a large value.
        QTest::newRow("-1") << -1;
        QTest::newRow("73") << 73;
        QTest::newRow("32767") << 32767;
    }
    void horsDuPlateau()
    {
        QFETCH(int, c);
        QCOMPARE(TypeCase(c), QString());
        QCOMPARE(Categorie(c), QString());
        QVERIFY(!Embranchement(c));
        // A premiere of -1 means the square has no arrows.
        QCOMPARE(FlechesEmbranchement(c).premiere, -1);
        QCOMPARE(orientationCase(c), Orientation::Aucune);
        for (const QString& p : tousLesParcours())
            QCOMPARE(CaseSuivante(c, p), Aucune);
    }

    // Following CaseSuivante from the fork a heading leaves visits the
    // segment's squares and reaches the far fork, where that heading stops.
    void marcheDeChaqueParcours_data()
    {
        QTest::addColumn<QString>("parcours");
        QTest::addColumn<std::vector<int>>("attendu");
        // Each walk runs from a fork through its squares to the far fork: spokes have 5 squares
        // between centre and headquarters, ring segments 6.
        const QList<QPair<const char*, std::vector<int>>> lignes{
            {"1-2", {0, 1, 2, 3, 4, 5, 6}},           {"5-4", {6, 5, 4, 3, 2, 1, 0}},
            {"18-17", {0, 18, 17, 16, 15, 14, 13}},   {"14-15", {13, 14, 15, 16, 17, 18, 0}},
            {"30-29", {0, 30, 29, 28, 27, 26, 25}},   {"26-27", {25, 26, 27, 28, 29, 30, 0}},
            {"42-41", {0, 42, 41, 40, 39, 38, 37}},   {"38-39", {37, 38, 39, 40, 41, 42, 0}},
            {"54-53", {0, 54, 53, 52, 51, 50, 49}},   {"50-51", {49, 50, 51, 52, 53, 54, 0}},
            {"66-65", {0, 66, 65, 64, 63, 62, 61}},   {"62-63", {61, 62, 63, 64, 65, 66, 0}},
            {"7-8", {6, 7, 8, 9, 10, 11, 12, 13}},    {"12-11", {13, 12, 11, 10, 9, 8, 7, 6}},
            {"19-20", {13, 19, 20, 21, 22, 23, 24, 25}}, {"24-23", {25, 24, 23, 22, 21, 20, 19, 13}},
            {"31-32", {25, 31, 32, 33, 34, 35, 36, 37}}, {"36-35", {37, 36, 35, 34, 33, 32, 31, 25}},
            {"43-44", {37, 43, 44, 45, 46, 47, 48, 49}}, {"48-47", {49, 48, 47, 46, 45, 44, 43, 37}},
            {"55-56", {49, 55, 56, 57, 58, 59, 60, 61}}, {"60-59", {61, 60, 59, 58, 57, 56, 55, 49}},
            {"67-68", {61, 67, 68, 69, 70, 71, 72, 6}},  {"72-71", {6, 72, 71, 70, 69, 68, 67, 61}},
        };
        for (const auto& [p, m] : lignes)
            QTest::newRow(p) << QString::fromLatin1(p) << m;
    }
    void marcheDeChaqueParcours()
    {
        QFETCH(QString, parcours);
        QFETCH(std::vector<int>, attendu);
        QVERIFY(parcoursValide(parcours));
        QVERIFY(Embranchement(attendu.front()));
        QVERIFY(Embranchement(attendu.back()));
        std::vector<int> vu{attendu.front()};
        int c = attendu.front();
        // At most attendu.size() steps, so a walk that does not stop at the far fork adds one
        // square too many and the comparison fails.
        for (size_t pas = 0; pas < attendu.size(); ++pas) {
            c = CaseSuivante(c, parcours);
            if (c == Aucune)
                break;
            vu.push_back(c);
        }
        QCOMPARE(vu, attendu);
        QCOMPARE(marche(parcours), attendu);
        // The heading's name is its first two squares.
        QCOMPARE(QStringLiteral("%1-%2").arg(attendu[1]).arg(attendu[2]), parcours);
        // The reverse heading walks the same squares backwards.
        std::vector<int> retour(attendu.rbegin(), attendu.rend());
        QCOMPARE(marche(parcoursInverse(parcours)), retour);
    }

    // Exactly 156 (square, heading) pairs lead somewhere, and each of them to
    // a neighbour on the board picture.
    void lesCentCinquanteSixPaires()
    {
        QCOMPARE(tousLesParcours().size(), NbParcours);
        QCOMPARE(QSet<QString>(tousLesParcours().begin(), tousLesParcours().end()).size(), NbParcours);
        int definies = 0;
        // From -1 to NbCases, so one square outside each end must also lead nowhere.
        for (int c = -1; c <= NbCases; ++c) {
            for (const QString& p : tousLesParcours()) {
                const int n = CaseSuivante(c, p);
                if (n == Aucune)
                    continue;
                ++definies;
                QVERIFY(n >= 0 && n < NbCases);
                QVERIFY2(n != c, qPrintable(p));
                // Less than 1300 units between centres means a neighbour on the picture, not a
                // jump across the board.
                const float d = std::hypot(CentreX(n) - CentreX(c), CentreY(n) - CentreY(c));
                QVERIFY2(d < 1300, qPrintable(QStringLiteral("%1 %2 -> %3").arg(c).arg(p).arg(n)));
            }
        }
        // 12 spoke headings of 6 moves (fork, then 5 squares) make 72, and 12 ring headings of 7
        // moves make 84, 156 in all.
        QCOMPARE(definies, 156);
    }

    void caseSuivante_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("parcours");
        QTest::addColumn<int>("attendu");
        QTest::newRow("spoke into the centre") << 1 << "5-4" << 0;
        QTest::newRow("centre onto a spoke") << 0 << "1-2" << 1;
        QTest::newRow("ring closes at 6") << 72 << "67-68" << 6;
        QTest::newRow("6 onto the ring backwards") << 6 << "72-71" << 72;
        QTest::newRow("last square to the far fork") << 12 << "7-8" << 13;
        QTest::newRow("arrival heading stops at the fork") << 13 << "7-8" << Aucune;
        QTest::newRow("centre with an inbound heading") << 0 << "5-4" << Aucune;
        QTest::newRow("heading of another segment") << 3 << "7-8" << Aucune;
        QTest::newRow("fork with a heading of elsewhere") << 25 << "1-2" << Aucune;
        // White squares lie on their segment, so a heading still moves through them.
        QTest::newRow("white square") << 8 << "12-11" << 7;
        QTest::newRow("empty heading") << 3 << "" << Aucune;
        // Malformed or unknown names lead nowhere: "2-1" names no heading, since the spoke's own
        // headings are "1-2" and "5-4".
        QTest::newRow("NEANT") << 3 << "NEANT" << Aucune;
        QTest::newRow("blank inside") << 0 << "1 -2" << Aucune;
        QTest::newRow("not a heading") << 1 << "2-1" << Aucune;
    }
    void caseSuivante()
    {
        QFETCH(int, c);
        QFETCH(QString, parcours);
        QFETCH(int, attendu);
        QCOMPARE(CaseSuivante(c, parcours), attendu);
    }

    // The 24 arrows: heading, fork and first square; each leads off its fork.
    void flechesDesEmbranchements_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("fourche");
        QTest::addColumn<QString>("parcours");
        QTest::addColumn<int>("premiere");
        // Arrows are numbered by fork: the centre's six come first, then three for each
        // headquarters in square order.
        const QList<std::tuple<int, const char*, int>> t{
            {0, "1-2", 1},     {0, "18-17", 18},  {0, "30-29", 30},  {0, "42-41", 42},  {0, "54-53", 54},
            {0, "66-65", 66},  {6, "5-4", 5},     {6, "7-8", 7},     {6, "72-71", 72},  {13, "12-11", 12},
            {13, "14-15", 14}, {13, "19-20", 19}, {25, "24-23", 24}, {25, "26-27", 26}, {25, "31-32", 31},
            {37, "36-35", 36}, {37, "38-39", 38}, {37, "43-44", 43}, {49, "48-47", 48}, {49, "50-51", 50},
            {49, "55-56", 55}, {61, "60-59", 60}, {61, "62-63", 62}, {61, "67-68", 67},
        };
        for (int i = 0; i < t.size(); ++i) {
            const auto& [f, p, n] = t[i];
            QTest::addRow("CmdGO(%d)", i) << i << f << QString::fromLatin1(p) << n;
        }
    }
    void flechesDesEmbranchements()
    {
        QFETCH(int, index);
        QFETCH(int, fourche);
        QFETCH(QString, parcours);
        QFETCH(int, premiere);
        QCOMPARE(ParcoursFleche(index), parcours);
        QCOMPARE(EmbranchementFleche(index), fourche);
        QCOMPARE(CaseFleche(index), premiere);
        // The arrow's heading, taken from its fork, lands on its first square.
        QCOMPARE(CaseSuivante(fourche, parcours), premiere);
        const PlageFleches plage = FlechesEmbranchement(fourche);
        QVERIFY(index >= plage.premiere && index <= plage.derniere);

        // The arrow picture lies on the board, nearer the first square than
        // the fork is, and clear of the fork's other arrows.
        const float x = FlecheLeft(index) + TailleFleche / 2, y = FlecheTop(index) + TailleFleche / 2;
        QVERIFY(FlecheLeft(index) >= 0 && FlecheLeft(index) + TailleFleche <= LargeurPlateau);
        QVERIFY(FlecheTop(index) >= 0 && FlecheTop(index) + TailleFleche <= HauteurPlateau);
        const float versFourche = std::hypot(CentreX(premiere) - CentreX(fourche), CentreY(premiere) - CentreY(fourche));
        QVERIFY(std::hypot(CentreX(premiere) - x, CentreY(premiere) - y) < versFourche);
        for (int autre = plage.premiere; autre <= plage.derniere; ++autre) {
            if (autre == index)
                continue;
            // Two arrows of side TailleFleche do not overlap when their corners differ by at least
            // that much in x or in y.
            QVERIFY(std::abs(FlecheLeft(autre) - FlecheLeft(index)) >= TailleFleche
                    || std::abs(FlecheTop(autre) - FlecheTop(index)) >= TailleFleche);
        }
    }

    void plagesDeFleches_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("premiere");
        QTest::addColumn<int>("derniere");
        QTest::addColumn<QString>("triangle");
        // The triangle column is the headquarters category; the centre and non-fork squares give
        // an empty string.
        QTest::newRow("centre") << 0 << 0 << 5 << "";
        QTest::newRow("6") << 6 << 6 << 8 << "QueR";
        QTest::newRow("13") << 13 << 9 << 11 << "QueJ";
        QTest::newRow("25") << 25 << 12 << 14 << "QueO";
        QTest::newRow("37") << 37 << 15 << 17 << "QueB";
        QTest::newRow("49") << 49 << 18 << 20 << "QueM";
        QTest::newRow("61") << 61 << 21 << 23 << "QueV";
        QTest::newRow("segment square") << 5 << -1 << -1 << "";
        QTest::newRow("white square") << 8 << -1 << -1 << "";
    }
    void plagesDeFleches()
    {
        QFETCH(int, c);
        QFETCH(int, premiere);
        QFETCH(int, derniere);
        QFETCH(QString, triangle);
        QCOMPARE(FlechesEmbranchement(c).premiere, premiere);
        QCOMPARE(FlechesEmbranchement(c).derniere, derniere);
        QCOMPARE(CategorieQuartier(c), triangle);
    }

    void flecheHorsPlage()
    {
        // 24 is one past the last arrow.
        for (int i : {-1, 24, 100}) {
            QCOMPARE(ParcoursFleche(i), QString());
            QCOMPARE(CaseFleche(i), Aucune);
            QCOMPARE(EmbranchementFleche(i), Aucune);
        }
    }

    // Every heading under every word, against the list of turns that change
    // something: all other pairs leave the heading as it is.
    void tourneParcours()
    {
        QMap<QPair<QString, QString>, QString> tours;
        // Haut turns the first heading of each pair into the second, and Bas turns it back; Droite
        // and Gauche below work the same way.
        const char* haut[][2] = {{"5-4", "1-2"},     {"7-8", "12-11"},   {"19-20", "24-23"}, {"30-29", "26-27"},
                                 {"42-41", "38-39"}, {"48-47", "43-44"}, {"60-59", "55-56"}, {"62-63", "66-65"}};
        const char* droite[][2] = {{"14-15", "18-17"}, {"31-32", "36-35"}, {"54-53", "50-51"}, {"72-71", "67-68"}};
        for (auto& [de, vers] : haut) {
            tours.insert({de, "Haut"}, vers);
            tours.insert({vers, "Bas"}, de);
        }
        for (auto& [de, vers] : droite) {
            tours.insert({de, "Droite"}, vers);
            tours.insert({vers, "Gauche"}, de);
        }
        QStringList parcours = tousLesParcours();
        // Names that are not headings, and words in the wrong case or with a leading blank, must
        // all leave the heading unchanged, hence the default p.
        parcours << "" << "9-9" << "1-3" << "NEANT";
        const QStringList mots{"Haut", "Bas", "Droite", "Gauche", "NEANT", "", "haut", "HAUT", " Bas"};
        for (const QString& p : parcours)
            for (const QString& m : mots)
                QVERIFY2(TourneParcours(p, m) == tours.value({p, m}, p), qPrintable(p + " / " + m));
    }

    // Orientation of every square, and the words' sense on the board picture:
    // "Haut" walks up the picture, "Droite" walks right.
    void orientations()
    {
        for (int c = 0; c < NbCases; ++c) {
            Orientation attendue = Orientation::Aucune;
            // Every square off a fork, white squares included, is vertical or horizontal; only 0,
            // 6, 13, 25, 37, 49 and 61 fall in no range and stay Aucune.
            if (dans(c, {{1, 5}, {7, 12}, {19, 24}, {26, 30}, {38, 42}, {43, 48}, {55, 60}, {62, 66}}))
                attendue = Orientation::Verticale;
            else if (dans(c, {{14, 18}, {31, 36}, {50, 54}, {67, 72}}))
                attendue = Orientation::Horizontale;
            QVERIFY2(orientationCase(c) == attendue, qPrintable(QString::number(c)));
        }
        for (const Segment& s : segments()) {
            const std::vector<int> m = marche(s.hautOuDroite);
            // m[1] and the second-to-last entry are the squares next to the two forks.
            const int premier = m[1], dernier = m[m.size() - 2];
            const float dx = CentreX(dernier) - CentreX(premier), dy = CentreY(dernier) - CentreY(premier);
            for (size_t i = 1; i + 1 < m.size(); ++i)
                QCOMPARE(orientationCase(m[i]), s.orientation);
            QCOMPARE(orientationParcours(s.parcours), s.orientation);
            QCOMPARE(orientationParcours(s.inverse), s.orientation);
            if (s.orientation == Orientation::Verticale) {
                // A vertical segment must run mostly up and down, with |dy| more than half of
                // |dx|, and Haut must reach a smaller y.
                QVERIFY2(std::abs(dy) > std::abs(dx) * 0.5f && dy < 0, qPrintable(s.parcours));
                QCOMPARE(TourneParcours(s.basOuGauche, "Haut"), s.hautOuDroite);
            } else {
                QVERIFY2(dx > 0, qPrintable(s.parcours));
                QCOMPARE(TourneParcours(s.basOuGauche, "Droite"), s.hautOuDroite);
            }
        }
    }

    void positions_data()
    {
        QTest::addColumn<int>("c");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        // Sampled squares; the pawn is drawn 17 right of and 37 below the marker's corner.
        QTest::newRow("0") << 0 << 4410.f << 4080.f;
        QTest::newRow("6") << 6 << 6390.f << 780.f;
        QTest::newRow("29") << 29 << 5230.f << 5475.f;
        QTest::newRow("33") << 33 << 4635.f << 7870.f;
        QTest::newRow("49") << 49 << 300.f << 4080.f;
        QTest::newRow("67") << 67 << 3110.f << 465.f;
        QTest::newRow("72") << 72 << 5640.f << 480.f;
    }
    void positions()
    {
        QFETCH(int, c);
        QFETCH(float, left);
        QFETCH(float, top);
        QCOMPARE(LabLeft(c), left);
        QCOMPARE(LabTop(c), top);
        QCOMPARE(PionLeft(c), left + 17);
        QCOMPARE(PionTop(c), top + 37);
    }

    // Every marker sits on the board picture, apart from the others.
    void marquesSurLePlateau()
    {
        for (int c = 0; c < NbCases; ++c) {
            QVERIFY(LabLeft(c) >= 0 && LabLeft(c) + LargeurMarque <= LargeurPlateau);
            QVERIFY(LabTop(c) >= 0 && LabTop(c) + HauteurMarque <= HauteurPlateau);
            // Centres more than 400 apart, so no two markers sit on top of each other.
            for (int d = c + 1; d < NbCases; ++d)
                QVERIFY(std::hypot(CentreX(c) - CentreX(d), CentreY(c) - CentreY(d)) > 400);
        }
    }
};

// The board tables need no widgets, so no GUI application is made.
QTEST_GUILESS_MAIN(TstPlateau)
#include "tst_plateau.moc"
