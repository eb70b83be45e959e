// A whole question file, read line by line through the game's reader as
// the checker does: line count, fields, answers.
#include "questions/modele/FabriqueQuestions.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    FabriqueQuestions::Rapport rapport;
    FabriqueQuestions::verifierContenu(contenu, QStringLiteral("Serie11.txt"), rapport);
    return 0;
}
