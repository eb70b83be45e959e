// "option.ret": any bytes read without a crash; whatever reads well is
// written back and read again to the same fields.
#include "core/EtatPartage.h"
#include "shell/modele/Options.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    EtatPartage e;
    if (!FichierOptions::lire(e, contenu))
        return 0;
    if (e.Duree <= 0)
        std::abort(); // a question would time out at once
    EtatPartage relu;
    if (!FichierOptions::lire(relu, FichierOptions::composer(e)))
        std::abort();
    if (relu.Questionnaire != e.Questionnaire || relu.SonYN != e.SonYN || relu.NomJ1 != e.NomJ1 ||
        relu.NomJ2 != e.NomJ2 || relu.NomJ3 != e.NomJ3 || relu.Minut != e.Minut || relu.Duree != e.Duree ||
        relu.ArretQG != e.ArretQG || relu.DelaiPion != e.DelaiPion)
        std::abort();
    return 0;
}
