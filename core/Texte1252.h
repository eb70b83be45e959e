#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The game's files are 8-bit text in Windows-1252: bytes at the edges,
// QString inside.
namespace Texte1252 {
QString decoder(const QByteArray& octets);
// Nothing when a character has no Windows-1252 byte.
std::optional<QByteArray> encoder(const QString& texte);
// The byte of one character, or nothing.
std::optional<unsigned char> octet(QChar c);
// Splits 8-bit text into lines ended by CR LF (a lone LF ends a line too);
// the text after the last line break, if any, is a last line.
QList<QByteArray> lignes(const QByteArray& contenu);
} // namespace Texte1252
