#include "core/Typographie.h"

namespace Typographie {

namespace {
bool signeApresBlanc(QChar c)
{
    return c == QLatin1Char('?') || c == QLatin1Char('!') || c == QLatin1Char(':') || c == QLatin1Char(';') ||
           c == QChar(0x00BB);
}
} // namespace

QString espacesInsecables(const QString& texte)
{
    QString resultat = texte;
    const qsizetype n = resultat.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (signeApresBlanc(resultat.at(i))) {
            for (qsizetype j = i - 1; j >= 0 && resultat.at(j) == QLatin1Char(' '); --j)
                resultat[j] = EspaceInsecable;
        } else if (resultat.at(i) == QChar(0x00AB)) {
            for (qsizetype j = i + 1; j < n && resultat.at(j) == QLatin1Char(' '); ++j)
                resultat[j] = EspaceInsecable;
        }
    }
    return resultat;
}

} // namespace Typographie
