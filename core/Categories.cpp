#include "core/Categories.h"

#include <cstring>

namespace Categories {

const std::array<Categorie, Nombre>& toutes()
{
    static const std::array<Categorie, Nombre> table{{
        {0, "QueB", 'B', "bleu", "Ble", "Géographie", "Géographie",
         "Géographie", " questions de géographie"},
        {1, "QueR", 'R', "rose", "Ros", "Divertissements", "Divertissement",
         "Divertissement", " questions divertissement"},
        {2, "QueJ", 'J', "jaune", "Jau", "Histoire", "Histoire",
         "Histoire", " questions histoire"},
        {3, "QueM", 'M', "marron", "Mar", "Art et littérature", "Arts/Littérature",
         "Arts et littérature", " questions arts et littérature"},
        {4, "QueV", 'V', "vert", "Ver", "Sciences et Nature", "Sciences, nature",
         "Sciences et nature", " questions sciences et nature"},
        {5, "QueO", 'O', "orange", "Ora", "Sports et Loisirs", "Sports et loisirs",
         "Sports et loisirs", " questions sports et loisirs"},
    }};
    return table;
}

const Categorie& parIndex(int k) { return toutes().at(static_cast<size_t>(k)); }

int indexDuCode(const QString& code)
{
    for (const Categorie& c : toutes())
        if (code == QLatin1String(c.code))
            return c.k;
    return -1;
}

QString code(int k) { return QString::fromLatin1(parIndex(k).code); }

QString controleImageQuizz(int k) { return QStringLiteral("Img") + QString::fromLatin1(parIndex(k).suffixe); }

QString imageQuizz(int k) { return QStringLiteral("IMG") + QString::fromLatin1(parIndex(k).suffixe).toUpper(); }

int indexDansOrdre(const char* ordre, int i)
{
    const char lettre = ordre[i];
    for (const Categorie& c : toutes())
        if (c.lettre == lettre)
            return c.k;
    return -1;
}

} // namespace Categories
