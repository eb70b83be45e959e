// The question positions of the settings store: six values, one per input
// line. Any text reads without a crash; after a clean read, the positions
// written back read again cleanly.
#include "core/EtatPartage.h"
#include "platform/Doublures.h"
#include "shell/modele/Options.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, size_t taille)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const QStringList valeurs = texte.split(QLatin1Char('\n'));
    ReglagesMemoire reglages;
    for (int q = 1; q <= 6 && q <= valeurs.size(); ++q)
        reglages.valeurs.insert(QStringLiteral("Lance/Quest%1").arg(q), valeurs[q - 1]);
    EtatPartage e;
    for (auto& rangee : e.PositionsQuestions)
        rangee.fill(1);
    if (!PositionsReglages::lire(e, reglages))
        return 0;
    PositionsReglages::ecrire(e, reglages);
    EtatPartage relu;
    for (auto& rangee : relu.PositionsQuestions)
        rangee.fill(1);
    if (!PositionsReglages::lire(relu, reglages) || relu.PositionsQuestions != e.PositionsQuestions)
        std::abort();
    return 0;
}
