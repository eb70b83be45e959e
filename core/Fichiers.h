#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// The game's data files on disk: written whole or not at all, read only when
// they are a regular file of a size their format can hold.
namespace Fichiers {

// Writes the file through a temporary beside it that is renamed over the old
// one once every byte is written and flushed. On any failure the old file
// stays whole and an ErreurExecution says what went wrong (61 disk full,
// 70 permission denied, 75 path or file access, 76 path not found).
void ecrireAtomique(const QString& chemin, const QByteArray& octets);
// The same, for callers that only need to know: false on any failure, with
// the reason in raison when given.
bool essayerEcrireAtomique(const QString& chemin, const QByteArray& octets, QString* raison = nullptr);

enum class Lecture {
    Ok,
    Absent,        // no such file
    PasOrdinaire,  // a directory, a FIFO, a device...
    TropGrand,     // more bytes than the format can hold
    Illisible,     // could not be opened or read
};
// Reads a regular file of at most `limite` bytes into octets. Never blocks on
// a FIFO and never reads more than limite + 1 bytes.
Lecture lire(const QString& chemin, qint64 limite, QByteArray& octets);
// Reads at most the first `limite` bytes of a regular file; tronque tells
// whether the file holds more. For formats that keep only their first lines.
Lecture lireDebut(const QString& chemin, qint64 limite, QByteArray& octets, bool& tronque);

// Test seam: the steps of a write where a failure can be injected.
enum class Etape { Ouverture, Ecriture, Vidage, Validation };
// While set, a step for which it returns true fails as if the disk were full.
void injecterEchec(std::function<bool(Etape)> echec);

} // namespace Fichiers
