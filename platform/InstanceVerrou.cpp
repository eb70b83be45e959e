#include "platform/InstanceVerrou.h"
#include "core/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 TailleLue = 4096; // a pid, a name and a host: far less
const char NomVerrou[] = "tolvane.lock";

bool memeFichier(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether pid is a running copy of this very program: alive and started
// from the same executable. Where the system cannot tell which program it
// runs, a live process counts as a copy.
bool copieVivante(qint64 pid)
{
    if (pid <= 0 || pid == ::getpid() || pid > std::numeric_limits<pid_t>::max())
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    struct stat lui {}, moi {};
    const QByteArray exe = "/proc/" + QByteArray::number(pid) + "/exe";
    if (::stat("/proc/self/exe", &moi) != 0 || ::stat(exe.constData(), &lui) != 0)
        return true;
    return memeFichier(lui, moi);
}

// What a lock names: its first line is a pid, its third the host.
bool nommeUneCopieVivante(int fd)
{
    QByteArray octets(TailleLue, '\0');
    const ssize_t n = ::pread(fd, octets.data(), static_cast<size_t>(octets.size()), 0);
    if (n <= 0)
        return false;
    octets.truncate(n);
    const QList<QByteArray> lignes = octets.split('\n');
    bool ok = false;
    const qint64 pid = lignes.value(0).toLongLong(&ok);
    const QByteArray hote = lignes.value(2);
    if (!ok || (!hote.isEmpty() && hote != QSysInfo::machineHostName().toUtf8()))
        return false;
    return copieVivante(pid);
}

// Something under the lock's name that is not a regular file: removed (a
// FIFO, a link or a device node is only a name), or renamed aside when it
// is a folder that holds something.
bool mettreDeCote(const QByteArray& chemin, const struct stat& st)
{
    if (!S_ISDIR(st.st_mode))
        return ::unlink(chemin.constData()) == 0 || errno == ENOENT;
    if (::rmdir(chemin.constData()) == 0 || errno == ENOENT)
        return true;
    for (int essai = 0; essai < 10; ++essai) {
        const QByteArray aCote = chemin + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (::rename(chemin.constData(), aCote.constData()) == 0)
            return true;
        if (errno != EEXIST && errno != ENOTEMPTY)
            return false;
    }
    return false;
}

enum class Issue { Tenu, ParUneCopie, Impossible, Encore };

// Whether the name still shows what was judged. A file we do not hold open
// can go and its inode number come back at once for a new file, so the
// kind and the change time must match too.
bool montreEncore(const QByteArray& chemin, const struct stat& vu)
{
    struct stat st {};
    return ::lstat(chemin.constData(), &st) == 0 && memeFichier(st, vu) && st.st_mode == vu.st_mode &&
           st.st_ctim.tv_sec == vu.st_ctim.tv_sec && st.st_ctim.tv_nsec == vu.st_ctim.tv_nsec;
}

void ecrireQui(int fd)
{
    const QByteArray texte = QByteArray::number(qint64(::getpid())) + "\ntolvane\n" +
                             QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, texte.constData(), size_t(texte.size()), 0) != texte.size()) {
        // Held all the same: the flock() is what a second copy meets.
    }
}

// Puts a new file of our own under the name in place of the file vu, which
// no copy holds: made beside ("tolvane.lock.<6>.tmp", as the file writer
// names its temporaries), locked and written, then renamed over the name.
// The old file's bytes are never touched.
Issue remplacer(const QByteArray& chemin, const QByteArray& dossier, const struct stat& vu, int& fdTenu)
{
    QByteArray provisoire;
    int fd = -1;
    for (int essai = 0; essai < 10 && fd < 0; ++essai) {
        provisoire = Fichiers::cheminProvisoire(chemin);
        fd = ::open(provisoire.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            return Issue::Impossible;
    }
    if (fd < 0)
        return Issue::Impossible;
    // Nobody else knows this file yet; a file system without flock() has
    // only the words.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    ecrireQui(fd);
    Issue issue = Issue::Encore;
    {
        const Fichiers::VerrouDossier garde(QFile::decodeName(dossier), Fichiers::VerrouDossier::Attente::Breve);
        if (!garde.occupe() && montreEncore(chemin, vu))
            issue = ::rename(provisoire.constData(), chemin.constData()) == 0 ? Issue::Tenu : Issue::Impossible;
    }
    struct stat ouvert {};
    if (issue == Issue::Tenu && ::fstat(fd, &ouvert) == 0 && montreEncore(chemin, ouvert)) {
        fdTenu = fd;
        return Issue::Tenu;
    }
    if (issue != Issue::Tenu)
        ::unlink(provisoire.constData());
    ::close(fd);
    return issue == Issue::Impossible ? Issue::Impossible : Issue::Encore;
}

// One attempt at taking the lock at chemin; Encore when the name changed
// under us (another copy starting at the same moment) and it is worth a
// new look. Only a file this attempt created itself is written: whatever
// stood under the name before (a link to someone's file, another user's
// lock) is at most opened for reading, to learn whether a copy holds it.
Issue essayer(const QByteArray& chemin, const QByteArray& dossier, int& fdTenu)
{
    struct stat st {};
    if (::lstat(chemin.constData(), &st) != 0) {
        if (errno != ENOENT)
            return Issue::Impossible;
        const int fd = ::open(chemin.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return errno == EEXIST ? Issue::Encore : Issue::Impossible;
        struct stat ouvert {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd); // found and held by a copy between our create and our flock
            return Issue::Encore;
        }
        if (::fstat(fd, &ouvert) != 0 || !montreEncore(chemin, ouvert)) {
            ::close(fd);
            return Issue::Encore;
        }
        ecrireQui(fd);
        fdTenu = fd;
        return Issue::Tenu;
    }
    if (!S_ISREG(st.st_mode)) {
        // Never opened: a FIFO would block, /dev/zero would never end.
        const Fichiers::VerrouDossier garde(QFile::decodeName(dossier), Fichiers::VerrouDossier::Attente::Breve);
        if (garde.occupe() || !montreEncore(chemin, st))
            return Issue::Encore;
        return mettreDeCote(chemin, st) ? Issue::Encore : Issue::Impossible;
    }
    const int fd = ::open(chemin.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ELOOP)
            return Issue::Encore;
        // Another user's lock that we may not even read: no copy of ours
        // can hold it (each would have replaced it too).
        if (errno == EACCES || errno == EPERM)
            return remplacer(chemin, dossier, st, fdTenu);
        return Issue::Impossible;
    }
    struct stat ouvert {};
    if (::fstat(fd, &ouvert) != 0 || !S_ISREG(ouvert.st_mode)) {
        ::close(fd);
        return Issue::Encore; // replaced between the look and the open
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int erreur = errno;
        if (erreur == EWOULDBLOCK) {
            ::close(fd);
            return Issue::ParUneCopie;
        }
        if (erreur == EINTR) {
            ::close(fd);
            return Issue::Encore;
        }
        // A file system without flock(): the lock's words are all there is.
        if (nommeUneCopieVivante(fd)) {
            ::close(fd);
            return Issue::ParUneCopie;
        }
    }
    if (!montreEncore(chemin, ouvert)) {
        ::close(fd);
        return Issue::Encore;
    }
    // Nobody holds it. The old file stays locked by us while the name gets
    // a new one, so a copy starting now meets a held lock either way.
    const Issue issue = remplacer(chemin, dossier, ouvert, fdTenu);
    if (issue == Issue::Impossible) {
        // No new file can be made beside it: held unwritten, the old one
        // still stops a second copy.
        fdTenu = fd;
        return Issue::Tenu;
    }
    ::close(fd);
    return issue;
}

// The user's runtime folder, where every copy of this user looks. Without
// one that exists (no XDG_RUNTIME_DIR, or one naming a missing folder), the
// desktop's usual fallback: runtime-<user> in the temporary folder, the
// user's own; only failing that, the temporary folder itself.
QString dossierDExecution()
{
    const QString bureau = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!bureau.isEmpty() && QFileInfo(bureau).isDir())
        return bureau;
    const passwd* utilisateur = ::getpwuid(::geteuid());
    const QString nom = utilisateur ? QFile::decodeName(utilisateur->pw_name) : QString::number(::geteuid());
    const QString repli = QDir::tempPath() + QStringLiteral("/runtime-") + nom;
    if (!QFileInfo::exists(repli) && QDir().mkdir(repli))
        QFile::setPermissions(repli, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QFileInfo info(repli);
    if (info.isDir() && !info.isSymLink() && info.ownerId() == ::geteuid())
        return repli;
    return QDir::tempPath();
}

} // namespace

InstanceVerrou::InstanceVerrou(QString dossier) : dossier_(std::move(dossier)) {}

InstanceVerrou::~InstanceVerrou()
{
    if (fd_ < 0)
        return;
    struct stat nom {}, tenu {};
    const QByteArray chemin = QFile::encodeName(chemin_);
    if (::lstat(chemin.constData(), &nom) == 0 && ::fstat(fd_, &tenu) == 0 && memeFichier(nom, tenu))
        ::unlink(chemin.constData());
    ::close(fd_);
}

bool InstanceVerrou::autreInstanceLancee()
{
    if (decide_)
        return autre_;
    decide_ = true;
    const QString dossier = dossier_.isEmpty() ? dossierDExecution() : dossier_;
    chemin_ = QDir(dossier).filePath(QString::fromLatin1(NomVerrou));
    const QByteArray chemin = QFile::encodeName(chemin_);
    // New looks cover copies starting at the same moment (each one that
    // changes the name costs the others a look); past them the game starts
    // without a lock rather than not at all.
    for (int essai = 0; essai < 64; ++essai) {
        switch (essayer(chemin, QFile::encodeName(dossier), fd_)) {
        case Issue::Tenu:
            // What a copy killed while replacing the name left beside it:
            // no other copy can be replacing it now that we hold it.
            Fichiers::nettoyerProvisoires(dossier, {QString::fromLatin1(NomVerrou)});
            return autre_ = false;
        case Issue::ParUneCopie:
            return autre_ = true;
        case Issue::Impossible:
            return autre_ = false;
        case Issue::Encore:
            break;
        }
    }
    return autre_ = false;
}
