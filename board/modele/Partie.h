#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// A saved board game (".par"): one value per line, Windows-1252, CR LF, and
// an empty line after the last value. The first line alone selects the
// layout: 15 value lines for one player, 27 for two.
struct FichePartie {
    // One side as the board holds it: captions as text, with the numbers
    // the board also keeps (read back from the captions).
    struct Camp {
        QString Questions = QStringLiteral("0"); // LblQues
        QString Justes = QStringLiteral("0");    // LblQuesR
        QString Fausses = QStringLiteral("0");   // LblQuesF
        QString Score = QStringLiteral("0");     // LblScor
        QString Top = QStringLiteral("0");       // C1Top / C2Top
        QString Left = QStringLiteral("0");      // C1Lef / C2Lef
        QString Parcours;                        // heading, empty before the first fork
        QString Case = QStringLiteral("0");      // LblPos
        std::array<std::uint8_t, 6> Triangles{}; // wedge flags, order B R J M V O

        // Filled by the reader.
        float ReponsesJustes = 0;
        float ReponsesFausses = 0;
        float TopPion = 0;
        float LeftPion = 0;
        int NumeroCase = 0;
        std::int16_t NbTriangles = 0;
    };

    std::uint8_t TypePartie = 1;     // 1 or 2
    std::uint8_t Questionnaire = 1;  // 1..6
    std::uint8_t PartieTerminee = 0;
    std::uint8_t JoueurQuiJoue = 0;  // two-player layout only
    QString Nom1;                    // NomJ1 (one player) or NomJ2 (two players)
    QString Nom2;                    // NomJ3, two-player layout only
    QString Tours = QStringLiteral("0"); // LblTour
    std::int16_t NbTours = 0;            // filled by the reader
    std::array<Camp, 2> camps;

    // The file's bytes. A character without a Windows-1252 byte is written
    // as "?", a line break inside a value as a blank, so that every value
    // keeps its line.
    QByteArray composer() const;
};

// The outcome of reading a saved game: the record, or the reason of the
// refusal as a run-time error number, its text and the line (1-based; 0 for
// the file as a whole).
struct LecturePartie {
    std::optional<FichePartie> fiche;
    int NumeroErreur = 0;
    QString TexteErreur;
    int ligne = 0;
};

namespace Partie {

// Far beyond any saved game (27 short lines), far below anything harmful.
constexpr qint64 TailleMaximale = 16 * 1024;
// Longest line the reader takes: names are short, numbers shorter.
constexpr int LongueurMaximaleLigne = 256;

// Most answers a side can count: as many as the rolls a game can count.
constexpr int CompteMaximal = 32767;

constexpr int LignesUnJoueur = 15;
constexpr int LignesDeuxJoueurs = 27;

// Separator lines: written as is, skipped unread.
inline const char* const Separateur1 = "===================================================1";
inline const char* const Separateur2 = "===================================================2";

// Where a token's picture (735 x 585 twips) still lies whole on the board.
constexpr float TopPionMaximal = 8790 - 585;
constexpr float LeftPionMaximal = 9420 - 735;

// Reads the bytes of a saved game. Pure: no file, no state; lines after the
// last line of the layout are not looked at.
LecturePartie lire(const QByteArray& octets);

// The wedge line "N" + six digits + "N".
QByteArray ligneTriangles(const std::array<std::uint8_t, 6>& triangles);

} // namespace Partie
