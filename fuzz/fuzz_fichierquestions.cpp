// A whole question file, as the checker and the game's loader read it.
#include "questions/modele/FabriqueQuestions.h"
#include "questions/modele/FichierQuestions.h"
#include "platform/ErreurExecution.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    FabriqueQuestions::Rapport rapport;
    FabriqueQuestions::verifierContenu(contenu, QStringLiteral("Serie11.txt"), rapport);

    // The loader: 6 x 75 lines, stopping at the first fault.
    FichierQuestions::LecteurQuestions lecteur;
    FichierQuestions::Dechiffreur dechiffreur;
    lecteur.ouvrirContenu(contenu);
    try {
        for (int n = 0; n < FichierQuestions::NombreLignes; ++n)
            (void)FichierQuestions::LigneQuestion(lecteur.ligneSuivante(), dechiffreur);
    } catch (const ErreurExecution&) {
    }
    return 0;
}
