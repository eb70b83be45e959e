#include "platform/InstanceVerrou.h"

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

// One attempt at taking the lock at chemin; Encore when the name changed
// under us (another copy starting at the same moment) and it is worth a
// new look.
Issue essayer(const QByteArray& chemin, int& fdTenu)
{
    struct stat st {};
    int fd = -1;
    if (::lstat(chemin.constData(), &st) != 0) {
        if (errno != ENOENT)
            return Issue::Impossible;
        fd = ::open(chemin.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return errno == EEXIST ? Issue::Encore : Issue::Impossible;
    } else if (!S_ISREG(st.st_mode)) {
        // Never opened: a FIFO would block, /dev/zero would never end.
        return mettreDeCote(chemin, st) ? Issue::Encore : Issue::Impossible;
    } else {
        fd = ::open(chemin.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == EACCES)
            fd = ::open(chemin.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return errno == ENOENT || errno == ELOOP ? Issue::Encore : Issue::Impossible;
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
    // Ours, unless the name was given to another file meanwhile.
    if (::lstat(chemin.constData(), &st) != 0 || !memeFichier(st, ouvert)) {
        ::close(fd);
        return Issue::Encore;
    }
    const QByteArray texte = QByteArray::number(qint64(::getpid())) + "\ntolvane\n" +
                             QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, texte.constData(), size_t(texte.size()), 0) != texte.size()) {
        // Held all the same: the flock() is what a second copy meets.
    }
    fdTenu = fd;
    return Issue::Tenu;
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
    chemin_ = QDir(dossier).filePath(QStringLiteral("tolvane.lock"));
    const QByteArray chemin = QFile::encodeName(chemin_);
    // A few new looks cover a copy starting at the same moment; past them
    // the game starts without a lock rather than not at all.
    for (int essai = 0; essai < 8; ++essai) {
        switch (essayer(chemin, fd_)) {
        case Issue::Tenu:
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
