// tolvane-questions build <source-folder> <out-folder>
// tolvane-questions check <folder>
//
// build: turns the readable question source into the six enciphered
// question files; refuses (exit 1) any text the files cannot hold.
// check: reads the six files back through the game's reader; exit 1 on a
// fault.
#include "questions/modele/BasculeQuestions.h"
#include "questions/modele/FabriqueQuestions.h"

#include <QString>
#include <cstdio>

namespace {

void ecrire(const QString& texte) { std::fprintf(stderr, "%s\n", texte.toUtf8().constData()); }

int usage()
{
    ecrire(QStringLiteral("usage : tolvane-questions build <dossier-source> <dossier-sortie>\n"
                          "        tolvane-questions check <dossier>"));
    return 2;
}

int conclure(const FabriqueQuestions::Rapport& rapport, const QString& reussite, const QString& echec)
{
    for (const QString& a : rapport.avertissements)
        ecrire(QStringLiteral("attention : ") + a);
    for (const QString& e : rapport.erreurs)
        ecrire(QStringLiteral("erreur : ") + e);
    if (!rapport.ok()) {
        ecrire(QStringLiteral("%1 erreur(s) : %2").arg(rapport.erreurs.size()).arg(echec));
        return 1;
    }
    std::printf("%s\n", reussite.toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const QString commande = QString::fromLocal8Bit(argv[1]);
    FabriqueQuestions::Rapport rapport;
    if (commande == QLatin1String("build") && argc == 4) {
        const QString source = QString::fromLocal8Bit(argv[2]);
        const QString sortie = QString::fromLocal8Bit(argv[3]);
        FabriqueQuestions::construire(source, sortie, rapport);
        // Said as the folder is: a switch left half done is not "nothing".
        const QString echec = BasculeQuestions::enSuspens(sortie)
                                  ? QStringLiteral("la bascule des questionnaires est inachevée ; relancez la même "
                                                   "commande pour la terminer.")
                                  : QStringLiteral("aucun questionnaire n'a été remplacé.");
        return conclure(rapport, QStringLiteral("Six questionnaires écrits dans %1.").arg(sortie), echec);
    }
    if (commande == QLatin1String("check") && argc == 3) {
        const QString dossier = QString::fromLocal8Bit(argv[2]);
        FabriqueQuestions::verifierDossier(dossier, rapport);
        return conclure(rapport, QStringLiteral("Les six questionnaires de %1 sont lisibles par le jeu.").arg(dossier),
                        QStringLiteral("le contrôle a échoué."));
    }
    return usage();
}
