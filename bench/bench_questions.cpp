// Deciphering one questionnaire (450 lines), as the loader does it, against
// the plain step-by-step reading of the same bytes.
#include "LigneReference.h"
#include "questions/modele/FabriqueQuestions.h"
#include "questions/modele/FichierQuestions.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

// The "moyen" questionnaire built from the source of the repository.
const QByteArray& questionnaire()
{
    static const QByteArray contenu = [] {
        FabriqueQuestions::Rapport rapport;
        const auto niveaux =
            FabriqueQuestions::lireDossierSource(QStringLiteral(TOLVANE_SOURCE_DIR "/resources/questions"), rapport);
        if (!rapport.ok()) {
            std::fprintf(stderr, "question source unreadable\n");
            std::exit(1);
        }
        return FabriqueQuestions::composerFichier(niveaux[1]);
    }();
    return contenu;
}

// The loader's way, a line at a time without copying it.
void BM_Questionnaire(benchmark::State& etat)
{
    const QByteArray& contenu = questionnaire();
    FichierQuestions::Dechiffreur dechiffreur; // the loader keeps one for the run
    for (auto _ : etat) {
        FichierQuestions::LecteurQuestions lecteur;
        lecteur.ouvrirContenu(contenu);
        for (int n = 0; n < FichierQuestions::NombreLignes; ++n) {
            FicheQuestion fiche = FichierQuestions::LigneQuestion(lecteur.ligneSuivanteVue(), dechiffreur);
            benchmark::DoNotOptimize(fiche);
        }
    }
    etat.SetBytesProcessed(etat.iterations() * contenu.size());
}

// Copied lines, read step by step: the reading before this one.
template <typename Lire>
void dechiffrer(benchmark::State& etat, Lire lire)
{
    const QByteArray& contenu = questionnaire();
    FichierQuestions::Dechiffreur dechiffreur; // the loader keeps one for the run
    for (auto _ : etat) {
        FichierQuestions::LecteurQuestions lecteur;
        lecteur.ouvrirContenu(contenu);
        for (int n = 0; n < FichierQuestions::NombreLignes; ++n) {
            FicheQuestion fiche = lire(lecteur.ligneSuivante(), dechiffreur);
            benchmark::DoNotOptimize(fiche);
        }
    }
    etat.SetBytesProcessed(etat.iterations() * contenu.size());
}

void BM_Questionnaire_PasAPas(benchmark::State& etat) { dechiffrer(etat, LigneReference::lire); }

} // namespace

void BM_Questionnaire_LignesCopiees(benchmark::State& etat)
{
    dechiffrer(etat, [](const QByteArray& ligne, FichierQuestions::Dechiffreur& d) {
        return FichierQuestions::LigneQuestion(ligne, d);
    });
}

BENCHMARK(BM_Questionnaire)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Questionnaire_LignesCopiees)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Questionnaire_PasAPas)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
