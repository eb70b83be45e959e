#pragma once
#include <QString>

// French text on screen: the blanks that typography ties to a sign become
// no-break spaces, so that a line never starts with "?" or "!" and « » stay
// with their words. Only for display: the files keep their bytes.
namespace Typographie {

inline constexpr QChar EspaceInsecable = QChar(0x00A0);

// Every blank just before ? ! : ; » and just after « becomes a no-break space.
QString espacesInsecables(const QString& texte);

} // namespace Typographie
