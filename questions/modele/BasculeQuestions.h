#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// Puts six new question files in place of the six old ones so that the
// folder holds all old or all new files, even after a failure or a kill.
//
// The new files are first written whole beside their places ("<name>.nouveau")
// and each old file gets a second name ("<name>.ancien", a hard link: the old
// bytes are never read, whatever their size). Then a small journal names the
// switch, and only then are the new files renamed over the old ones. A run
// that finds the journal completes the switch it names, or puts the old files
// back when the journal says a switch was being undone. Without a journal no
// old file was touched, and the leftovers of an unfinished preparation are
// removed.
namespace BasculeQuestions {

// The journal, in the folder of the six files. Its first line is the step
// ("bascule" or "retour"), then one line per file: the name and whether an
// old file stood there ("ancien") or not ("absent").
inline constexpr const char* NomJournal = "Questionnaires.bascule";

// What happened, in the builder's own words.
struct Compte {
    QStringList erreurs;
    QStringList avertissements;
    // The system's error number behind the first error that had one
    // (errno), 0 when none did: the game names that cause.
    int cause = 0;
};

// Installs the six contents as the six files of questionnaires 1 to 6 of the
// folder, after finishing whatever switch a killed run left. False when the
// new files are not in place; the errors then say whether the old set is
// whole or what the next run will finish.
bool installer(const QString& dossier, const std::array<QByteArray, 6>& contenus, Compte& compte);

// Finishes a switch left by a killed run (nothing to do without a journal).
// False when the folder could not be brought back to a whole set, or when
// a switch is under way in another process (installer holds the folder's
// lock, flock() on the folder, for its whole run; reprendre does not wait
// for it).
bool reprendre(const QString& dossier, Compte& compte);

// Whether a switch is pending in the folder (its journal is there).
bool enSuspens(const QString& dossier);

// Removes the temporaries that a killed run's writes left beside the new
// files and the journal; each one removed is told in the warnings.
void retirerProvisoires(const QString& dossier, Compte& compte);

// Test seam: every file operation of a switch, in order. While set, the
// function decides for each one whether it goes on, fails as the system would
// make it fail, or stops the run there as a kill would (nothing after it
// runs, no cleaning).
enum class Operation {
    EcritureNouveau, // "<name>.nouveau" written
    Lien,            // "<name>.ancien" made
    Journal,         // the journal written ("bascule" or "retour")
    Renommage,       // "<name>.nouveau" renamed over "<name>"
    Retour,          // an old file put back, or a new one removed, while undoing
    Nettoyage,       // "<name>.ancien" or the journal removed at the end
};
enum class Injection { Continuer, Echouer, Arreter };
void injecter(std::function<Injection(Operation, const QString& nom)> injection);

} // namespace BasculeQuestions
