#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The question tool's work: reads the questions as their writers keep them
// (resources/questions/<level>/<category>.txt, UTF-8, one question a line,
// "question|proposal 1|proposal 2|proposal 3|proposal 4|N"), refuses any
// text the game's files cannot hold, and writes the six question files;
// then reads them back through the game's own reader to check them.
namespace FabriqueQuestions {

// Beyond these lengths the text may not fit its place on screen.
inline constexpr int LongueurQuestionConseillee = 130;
inline constexpr int LongueurPropositionConseillee = 40;
// A category file of 75 questions is a few kilobytes; past this it is not one.
inline constexpr qint64 TailleSourceMaximale = 4 << 20;

// The three levels, source folders of questionnaires 1, 2 and 3.
inline constexpr std::array<const char*, 3> Niveaux{"junior", "moyen", "difficile"};

struct QuestionSource {
    QString question;
    std::array<QString, 4> propositions;
    int numeroReponse = 0; // 1..4
    QString origine;       // "junior/QueB.txt, ligne 12", for messages
};

struct Rapport {
    QStringList erreurs;
    QStringList avertissements;
    bool ok() const { return erreurs.isEmpty(); }
};

// The questions of one level: one list per category, internal order.
using Niveau = std::array<QList<QuestionSource>, 6>;

// Reads one category file of the source. Every fault (bad UTF-8, a field
// count other than 6, an empty field, N outside 1..4, a text the files
// cannot store) goes to the report; so do the length warnings.
QList<QuestionSource> lireSource(const QByteArray& contenu, const QString& nomFichier, Rapport& rapport);

// The faults of the texts of one question that would make it unstorable
// (empty when it can be stored), and its length warnings. The right-proposal
// number is checked by the reader of the source (0 while unknown).
QStringList defautsStockage(const QuestionSource& q);
QStringList avertissementsLongueur(const QuestionSource& q);

// The stored line of a question that has no fault, without its line break.
QByteArray ligneStockee(const QuestionSource& q);
// A whole file: 6 x 75 lines in category order, CR LF after each.
QByteArray composerFichier(const Niveau& niveau);
// Mixed questionnaire rang (0, 1 or 2): per category, entries 25 rang + 1 to
// 25 rang + 25 of each level, interleaved junior, moyen, difficile.
Niveau melange(const std::array<Niveau, 3>& niveaux, int rang);

// Reads the eighteen source files of a folder; faults go to the report.
std::array<Niveau, 3> lireDossierSource(const QString& dossierSource, Rapport& rapport);
// Builds the six files into the output folder: all six, or none (the old
// files then stay as they were). A switch that a killed run left half done
// is first completed, or undone (see BasculeQuestions).
bool construire(const QString& dossierSource, const QString& dossierSortie, Rapport& rapport);

// Reads a built file back with the game's reader and reports every fault:
// line count, fields, right-proposal number, answer text.
void verifierFichier(const QString& chemin, Rapport& rapport);
// The same for a file's bytes already in hand, named nom in the report.
void verifierContenu(const QByteArray& contenu, const QString& nom, Rapport& rapport);
// The six files of a folder.
bool verifierDossier(const QString& dossier, Rapport& rapport);

} // namespace FabriqueQuestions
