#pragma once
#include "core/ErreurExecution.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// "bestscor.ret": one 42-character line per recorded win (score, date,
// time, name, score again, questionnaire digit), appended by the end screen,
// ranked, trimmed and cleared by the best-scores window.
namespace Scores {
inline constexpr const char* NomFichier = "bestscor.ret";
// A reader takes at most this many lines, and this many bytes: the file
// never holds more than 61 lines in normal use, and the window trims it each
// time it opens. Far past any real file, a file is still read whole, so that
// a trimming never drops lines it did not see.
inline constexpr int MaxLignes = 30000;
inline constexpr qint64 MaxOctets = 4 * 1024 * 1024;
// How many entries the window lists, and how many a trimming keeps.
inline constexpr int NbListes = 30;
inline constexpr int NbGardes = 60;

// The record of one result: score text, date "dd/mm/yy", time "hh:mm", name
// and series digit in their columns. A name longer than 13 characters is
// written whole.
QString FicheScore(const QString& score, const QString& date, const QString& heure, const QString& nom,
                   int serie);

// The score of a line: its first four characters as a number, absolute
// value, rounded; nothing when they do not form a number.
std::optional<int> scoreLigne(const QString& ligne);
// The series digit: the line's last character.
QChar serieLigne(const QString& ligne);

// "001  " followed by the line from its sixth character.
QString LigneClassement(int rang, const QString& ligne);

struct Entree {
    int rang = 0;
    int score = 0;
    QString texte; // the LigneClassement
    QString ligne; // the line it came from
};

// The lines with a score above 0, best first, equal scores in file order,
// ranked 1, 2, 3... A line whose score is not a number is handed to
// nonNumerique (when given) and left out, like a score of 0.
QList<Entree> ClassementScores(const QStringList& lignes,
                               const std::function<void(const QString&)>& nonNumerique = {});

// The lines of a file's bytes, at most MaxLignes; when the bytes were cut
// short (tronque), a last line without its end is dropped. complet (when
// given) tells whether every line of the bytes was taken.
QStringList lignesScores(const QByteArray& contenu, bool tronque, bool* complet = nullptr);
// The lines of the file in order, at most MaxLignes; nothing when the file is
// absent. A file too large to hold is read only that far, and complet (when
// given) is then false. Throws ErreurExecution when the file cannot be read.
std::optional<QStringList> LectureScores(const QString& chemin, bool* complet = nullptr);
// Rewrites the file with the entries ranked 1 to 60 (atomically: the old file
// stays whole on failure). Throws ErreurExecution.
void ElagageScores(const QString& chemin, const QList<Entree>& entrees);
// The refusal to trim a file that was not read whole: its lines past the
// reader's bounds would be lost.
ErreurExecution erreurTropGrand();
// Appends one record, creating the file when absent. The old content stays
// whole on failure. Throws ErreurExecution.
void AjoutScore(const QString& chemin, const QString& fiche);
// Whether a result with this score enters the 30 best. Throws ErreurExecution.
bool QualificationScore(const QString& chemin, double score);
// Deletes the file. Throws ErreurExecution (53 when it is already gone).
void EffacementScores(const QString& chemin);
} // namespace Scores
