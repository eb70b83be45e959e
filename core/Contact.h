#pragma once
#include <QString>

// How players reach the game's maker: the error window shows the address,
// the about box copies it.
namespace Contact {
inline QString adresseMail() { return QStringLiteral("contact@tolvane.example"); }
} // namespace Contact
