// A category file of the question source, as the builder reads it: never a
// crash, and every question it accepts is stored and read back unchanged by
// the game's reader.
#include "questions/modele/FabriqueQuestions.h"
#include "questions/modele/FichierQuestions.h"
#include "platform/ErreurExecution.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, size_t taille)
{
    const QByteArray contenu(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    FabriqueQuestions::Rapport rapport;
    const QList<FabriqueQuestions::QuestionSource> questions =
        FabriqueQuestions::lireSource(contenu, QStringLiteral("junior/QueB.txt"), rapport);
    for (const FabriqueQuestions::QuestionSource& q : questions) {
        if (q.numeroReponse < 1 || !FabriqueQuestions::defautsStockage(q).isEmpty())
            continue;
        FichierQuestions::Dechiffreur d;
        FicheQuestion f;
        try {
            f = FichierQuestions::LigneQuestion(FabriqueQuestions::ligneStockee(q), d);
        } catch (const ErreurExecution&) {
            std::abort();
        }
        if (f.Question != q.question || f.Proposition1 != q.propositions[0] || f.Proposition2 != q.propositions[1] ||
            f.Proposition3 != q.propositions[2] || f.Proposition4 != q.propositions[3] ||
            f.NumeroReponse != q.numeroReponse || f.Reponse != q.propositions[static_cast<size_t>(q.numeroReponse - 1)])
            std::abort();
    }
    return 0;
}
