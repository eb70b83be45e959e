// Fuzz target of the best-scores reader and ranking: any bytes give a ranked
// list, best first, ranks 1, 2, 3..., never a crash or undefined behaviour.
#include "play/modele/Scores.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (bool tronque : {false, true}) {
        bool complet = false;
        const QStringList lignes = Scores::lignesScores(octets, tronque, &complet);
        if (lignes.size() > Scores::MaxLignes || (tronque && complet))
            std::abort(); // a file cut short is never taken as whole
        const QList<Scores::Entree> entrees = Scores::ClassementScores(lignes);
        for (qsizetype i = 0; i < entrees.size(); ++i) {
            const Scores::Entree& e = entrees[i];
            if (e.rang != i + 1 || e.score <= 0 || (i > 0 && e.score > entrees[i - 1].score))
                std::abort();
            if (!e.texte.startsWith(QString::number(e.rang).rightJustified(3, QLatin1Char('0'))))
                std::abort();
        }
    }
    return 0;
}
