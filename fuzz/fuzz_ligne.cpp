// One line of a question file: the reader never crashes, and gives exactly
// what the plain step-by-step reading gives, error numbers included.
#include "LigneReference.h"

#include <cstdlib>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, size_t taille)
{
    const QByteArray ligne(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    FichierQuestions::Dechiffreur rapide, pas;
    FicheQuestion a, b;
    int erreurA = 0, erreurB = 0;
    try {
        a = FichierQuestions::LigneQuestion(ligne, rapide);
    } catch (const ErreurExecution& e) {
        erreurA = e.NumeroErreur();
    }
    try {
        b = LigneReference::lire(ligne, pas);
    } catch (const ErreurExecution& e) {
        erreurB = e.NumeroErreur();
    }
    if (erreurA != erreurB || (erreurA == 0 && !LigneReference::egales(a, b)))
        std::abort();
    if (erreurA == 0 && (rapide.TexteDecrypte != pas.TexteDecrypte || rapide.cle != pas.cle))
        std::abort();
    return 0;
}
