#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class ErreurExecution;

// The game's data files on disk: written whole or not at all, read only when
// they are a regular file of a size their format can hold.
namespace Fichiers {

// Writes the file through a temporary beside it, "<name>.<6 letters or
// digits>.tmp", that is written, synced to the disk and renamed over the old
// one; the folder is synced last. On any failure before the rename the
// temporary is removed, the old file stays whole and an ErreurExecution names
// the cause the system gave (see erreurSysteme). A failed sync of the folder
// after the rename is reported too, though the new file is then in place.
// A target that exists and is not a regular file (a folder, a FIFO, a device,
// a link to one of them or to nothing) is refused with error 75 and left as
// it is; a link to a regular file stays a link, and the file it names is
// replaced. A file the user may not write is refused with error 70 and left
// as it is (for root, which the system lets write anything, a file without
// any write permission). When "<name>.<6>.tmp" would be longer than a file
// name may be, the temporary is named after a shortened name (see
// nomProvisoire).
void ecrireAtomique(const QString& chemin, const QByteArray& octets);
// The same, for callers that only need to know: false on any failure, with
// the reason in raison when given.
bool essayerEcrireAtomique(const QString& chemin, const QByteArray& octets, QString* raison = nullptr);

// The run-time error for a system error number: 61 disk full (ENOSPC,
// EDQUOT, EFBIG), 70 permission denied (EACCES, EPERM, EROFS), 57 I/O error
// (EIO), 76 path not found (ENOENT, ENOTDIR), 67 too many files (EMFILE,
// ENFILE), 75 path or file access for anything else.
ErreurExecution erreurSysteme(int numeroSysteme);

// The name the temporaries of the file nom start with: nom itself, or, when
// nom is too long to take the temporary's 11 more bytes, nom cut to fit on
// a character boundary, keeping its extension (from its last dot, when that
// is at most 16 bytes and not the name's first character).
QString nomProvisoire(const QString& nom);
// A fresh name for a temporary of the file at chemin, as the writer names
// its own ("<name>.<6 letters or digits>.tmp"), so that nettoyerProvisoires
// knows it. For a file made beside another with O_EXCL.
QByteArray cheminProvisoire(const QByteArray& chemin);
// Whether entree is a temporary the writer makes for the file nom.
bool estProvisoire(const QString& entree, const QString& nom);
// Removes from dossier the temporaries a killed write left beside the named
// files: regular files whose names the writer makes, nothing else. Returns
// how many were removed, and their names in retires when given. Only for a
// folder no other write of ours is using.
int nettoyerProvisoires(const QString& dossier, const QStringList& noms, QStringList* retires = nullptr);
// The same for every temporary whose name starts with a name (as
// nomProvisoire gives it) that retenir accepts.
int nettoyerProvisoires(const QString& dossier, const std::function<bool(const QString& nom)>& retenir,
                        QStringList* retires = nullptr);

// Removes a file; throws an ErreurExecution naming the system's cause.
void supprimer(const QString& chemin);

// A folder's own flock(), held for the life of the object, so that two
// programs renaming names in one folder take turns. Sans: one try; Breve:
// tried a while, giving the processor to the holder, never waited on
// (anyone who may read the folder could hold it); Entiere: waits its turn.
// A folder that cannot be opened goes without, and is not occupied.
class VerrouDossier {
public:
    enum class Attente { Sans, Breve, Entiere };
    VerrouDossier(const QString& dossier, Attente attente);
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;
    ~VerrouDossier();
    // Another program holds it: the folder was left alone.
    bool occupe() const { return occupe_; }

private:
    int fd_;
    bool occupe_ = false;
};

enum class Lecture {
    Ok,
    Absent,        // no such file
    PasOrdinaire,  // a directory, a FIFO, a device...
    TropGrand,     // more bytes than the format can hold
    Illisible,     // could not be opened or read (cause says why)
};
// Reads a regular file of at most `limite` bytes into octets. Never blocks on
// a FIFO and never reads more than limite + 1 bytes. For Illisible, cause
// (when given) gets the system's error number.
Lecture lire(const QString& chemin, qint64 limite, QByteArray& octets, int* cause = nullptr);
// Reads at most the first `limite` bytes of a regular file; tronque tells
// whether the file holds more. For formats that keep only their first lines.
Lecture lireDebut(const QString& chemin, qint64 limite, QByteArray& octets, bool& tronque, int* cause = nullptr);
// The error of a read that was not Ok: 53 for an absent file, the system's
// cause for Illisible (see erreurSysteme), 75 for the rest.
ErreurExecution erreurLecture(Lecture lecture, int cause);

// Test seam: the steps of a write where a failure can be injected, in the
// order they come, then those of a read and of a removal.
enum class Etape {
    Ouverture,              // creating the temporary
    Ecriture,               // writing its bytes
    Synchronisation,        // syncing it to the disk
    Vidage,                 // closing it
    Renommage,              // renaming it over the target
    SynchronisationDossier, // syncing the folder
    OuvertureLecture,       // opening a file to read it
    LectureDonnees,         // reading its bytes
    Suppression,            // removing a file
};
// While set, a step for which it returns true fails as if the disk were full.
void injecterEchec(std::function<bool(Etape)> echec);
// While set, a step for which it returns a system error number other than 0
// fails with that error.
void injecterErreur(std::function<int(Etape)> erreur);
// While set, reading a file (lire, lireDebut) for which it returns a system
// error number other than 0 fails as if opening it had failed with that error.
void injecterErreurLecture(std::function<int(const QString& chemin)> erreur);

} // namespace Fichiers
