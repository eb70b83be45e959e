#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// A small reader of Rich Text Format: the subset the game's own documents
// use (groups, paragraphs, line breaks, tabs, bold, italic, underline, font
// size, centring, \'xx and \uN characters). Tables of fonts, colours and
// styles, information blocks, pictures and every \* destination are skipped;
// any other control word is dropped, never shown. Pure: no widget, no file.
namespace Rtf {

struct Fragment {
    QString texte;
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    int demiPoints = 24; // \fsN: the size in half points
    bool operator==(const Fragment&) const = default;
};

enum class Alignement { Gauche, Centre, Droite, Justifie };

struct Paragraphe {
    QList<Fragment> fragments;
    Alignement alignement = Alignement::Gauche;
    QString texte() const;
};

struct Document {
    // False when the bytes do not start as an RTF document ("{\rtf").
    bool valide = false;
    QList<Paragraphe> paragraphes;
    // The plain text, paragraphs joined by '\n' (line breaks are U+2028).
    QString texte() const;
};

// The bytes are 8-bit text in Windows-1252. Malformed input (unbalanced
// groups, a truncated escape, huge numbers) is read as far as it makes sense.
Document lire(const QByteArray& octets);

} // namespace Rtf
