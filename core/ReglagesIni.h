#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

// The settings store's file: the INI layout Qt's settings class writes, so
// that a store written by earlier versions of the game reads the same.
// Sections in brackets ("[General]" for keys outside any), one "key=value"
// per line, keys with "%XX" and "%UXXXX" escapes and "\" for "/", values
// UTF-8 with C-like backslash escapes, quoted when they hold ";", "," or "="
// or start or end with a blank, and "@" doubled at their start ("@String(...)"
// holds a text with control characters). Lines
// starting with ";" are comments. Reading takes whatever lines it can and
// never fails; a value kept from the file is written back as it was.
namespace ReglagesIni {

// "section/key" (a key outside any section alone) -> the value as the file
// holds it, escapes and quotes included.
using Table = QMap<QString, QByteArray>;

Table lire(const QByteArray& octets);
QByteArray composer(const Table& table);

// The table's key of a value: "/" joins the parts, empty parts dropped.
QString cle(const QString& section, const QString& nom);

// The text a value holds; none for a list or a typed value ("a,b",
// "@Invalid()", "@ByteArray(...)"), which are no text the game wrote.
std::optional<QString> texte(const QByteArray& brut);
// The value that holds a text: texte(brut(t)) gives t back.
QByteArray brut(const QString& texte);

} // namespace ReglagesIni
