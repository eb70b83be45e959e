#pragma once
#include "core/EtatPartage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

// The question files of the program folder: one per questionnaire, 450
// lines of seven TAB-ended fields, the question and the answer enciphered
// byte by byte with a repeating key, every comma of a line stored as "@".
// The game reads them; the question tool writes them with the same pieces.
namespace FichierQuestions {

inline constexpr int LignesParCategorie = 75;
inline constexpr int NombreLignes = 6 * LignesParCategorie;
inline constexpr int NombreChamps = 7;
// A file holds 60 KB or so; past this size it can only be a damaged one.
inline constexpr qint64 TailleMaximale = 1 << 20;

// The key is part of the format, not a secret: without it no file reads.
inline constexpr char CleDeCrypte[] = "BrumeKalor";
inline constexpr int LongueurCle = sizeof(CleDeCrypte) - 1;

// Questionnaires 1 to 6.
inline constexpr std::array<const char*, 6> NomsFichiers{
    "Serie11.txt", "Serie12.txt", "Serie13.txt", "SerieP1.txt", "SerieP2.txt", "SerieP3.txt",
};
// The file of a questionnaire; empty outside 1..6.
QString nomFichier(int questionnaire);

// Every occurrence of cherche replaced, left to right, without overlap and
// without scanning a replacement again.
QByteArray sChangeCaractere(const QByteArray& texte, const QByteArray& cherche, const QByteArray& remplace);

// The square of shifted alphabets over byte values: entry (x, y) is
// (x + y) mod 256 for y = 0..254. Row y = 255 is never filled, so a key byte
// of 255 cannot be used.
// Every table holds the same entries: they are built once for the run and
// shared, so that a reader costs nothing to make.
class TableDeCrypte {
public:
    TableDeCrypte();
    std::uint8_t entree(int x, int y) const { return d_->table[static_cast<size_t>(y)][static_cast<size_t>(x)]; }
    // The first y whose entry (0, y) is k; error 5 when there is none.
    int ligneDeCle(std::uint8_t k) const;
    // The first x whose entry (x, y) is c.
    int colonne(std::uint8_t c, int y) const { return d_->inverse[static_cast<size_t>(y)][c]; }

private:
    struct Donnees {
        std::array<std::array<std::uint8_t, 256>, 255> table{};
        std::array<std::array<std::uint8_t, 256>, 255> inverse{};
        std::array<std::int16_t, 256> ligneDeCle{};
    };
    static const Donnees& donnees();
    const Donnees* d_;
};

// The deciphering state of a reader: the table, the key (doubled in place
// whenever a longer text comes) and the texts in hand.
class Dechiffreur {
public:
    TableDeCrypte table;
    QByteArray cle = QByteArray(CleDeCrypte);
    QByteArray TexteCrypte;
    QByteArray TexteDecrypte;

    // TexteCrypte -> TexteDecrypte, then empties TexteCrypte.
    void SubDeCrypte();
};

// The enciphered bytes of a plain text, key restarting at its first byte.
QByteArray chiffrer(const QByteArray& clair);
// The key byte used for the character at position (0-based) of a field.
inline std::uint8_t octetCle(qsizetype position)
{
    return static_cast<std::uint8_t>(CleDeCrypte[position % LongueurCle]);
}

// One line of a file, as read: "@" back to ",", split at the TABs,
// question and answer deciphered, then turned into text. Error 5 when the
// seventh TAB is missing, 13 when field 6 is not a number, 6 when it does
// not fit 16 bits, 5 when it is outside 1..4 (with texteNumeroHorsLimites).
FicheQuestion LigneQuestion(QByteArrayView ligne, Dechiffreur& dechiffreur);
QString texteNumeroHorsLimites(int numero);

// Whether the bytes start with a byte-order mark (UTF-8 or UTF-16). The
// files are 8-bit text and the tool never writes one: such a file was
// rewritten by an editor, and its first question would read garbled.
bool commenceParMarque(QByteArrayView contenu);

// One line as stored, without its line break: Windows-1252 bytes of the
// question, the four proposals and the answer, already checked to hold no
// TAB, no line break and no "@".
QByteArray composerLigne(const QByteArray& question, const std::array<QByteArray, 4>& propositions,
                         int numeroReponse);

// A question file opened for reading, one line at a time. The file is read
// whole at opening: only a regular file of at most TailleMaximale bytes.
class LecteurQuestions {
public:
    // Error 53 when the file does not exist, 75 when it cannot be opened. A
    // FIFO, a device, an oversized file or one that starts with a byte-order
    // mark opens as a damaged file that has no line.
    void ouvrir(const QString& chemin);
    // Reads lines from bytes already in hand (none after a byte-order mark).
    void ouvrirContenu(QByteArray contenu);
    // The next line without its line break; error 62 past the end.
    QByteArray ligneSuivante();
    // The same without a copy: valid until the next call or the closing.
    QByteArrayView ligneSuivanteVue();
    void fermer();
    bool ouvert() const { return ouvert_; }

private:
    QByteArray contenu_;
    qsizetype position_ = 0;
    bool ouvert_ = false;
};

} // namespace FichierQuestions
