#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class ErreurExecution;
struct EtatPartage;
class MagasinReglages;

// "option.ret": the ten option fields, one line each, read by position.
namespace FichierOptions {
inline constexpr const char* NomFichier = "option.ret";
// Ten short lines: a bigger file is a damaged one, read as the defaults.
inline constexpr qint64 TailleMaximale = 64 * 1024;

// Seconds of thinking time when the file gives none that can be used.
inline constexpr std::int16_t DureeParDefaut = 120;

// Gives the ten option fields their defaults.
void defauts(EtatPartage& etat);
// Reads the ten fields from the file's content; any failure (fewer than ten
// lines, a last character that is not a digit, a short name line, a bad
// "Duree") gives all ten defaults. Returns false on failure. A "Duree" of 0
// or less takes its default alone.
bool lire(EtatPartage& etat, const QByteArray& contenu);
// Reads the file of the program folder; a missing file, or anything but a
// regular file of at most TailleMaximale bytes, gives the defaults. A file
// that is there but could not be read (no permission, an I/O error) gives
// the defaults too and puts the system's cause in illisible (emptied
// otherwise): its content is unknown, so it is not the game's to rewrite.
bool lireFichier(EtatPartage& etat, std::optional<ErreurExecution>* illisible = nullptr);
// The file's content for the current fields (Windows-1252, CR LF).
QByteArray composer(const EtatPartage& etat);
// Writes the file of the program folder whole, or not at all: on any
// failure the old file stays and an ErreurExecution says why.
void ecrireFichier(const EtatPartage& etat);
// The same for callers that go on after a failure: false, with the reason
// in raison when given.
bool essayerEcrireFichier(const EtatPartage& etat, QString* raison = nullptr);
} // namespace FichierOptions

// The question positions in the settings store: application DirSav, section
// "Lance", keys "Quest1".."Quest6", six numbers joined by ":".
namespace PositionsReglages {
inline constexpr const char* Section = "Lance";

// Reads the six keys; stops at the first failure, keeping what was read.
// After a failure, and only then, every counter equal to 0 becomes 1.
// Returns false on failure.
bool lire(EtatPartage& etat, MagasinReglages& reglages);
// Counters above 75 become 1 (in memory too), then the six keys are written.
// A store that cannot keep a key stops the writing with an ErreurExecution
// (75).
void ecrire(EtatPartage& etat, MagasinReglages& reglages);
} // namespace PositionsReglages
