#include "platform/InstanceVerrou.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace {

bool processusVivant(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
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

InstanceVerrou::~InstanceVerrou() = default;

bool InstanceVerrou::autreInstanceLancee()
{
    if (verrou_)
        return autre_;
    const QString dossier = dossier_.isEmpty() ? dossierDExecution() : dossier_;
    verrou_ = std::make_unique<QLockFile>(QDir(dossier).filePath(QStringLiteral("tolvane.lock")));
    // A lock left by a process that is gone is taken over at once; a live
    // one never goes stale.
    verrou_->setStaleLockTime(0);
    if (verrou_->tryLock(0)) {
        autre_ = false;
        return false;
    }
    // The lock exists: another copy runs only when the lock names a live
    // process of this machine. An unreadable lock (cut short by a crash)
    // does not stop the start.
    qint64 pid = 0;
    QString machine, application;
    autre_ = verrou_->error() == QLockFile::LockFailedError && verrou_->getLockInfo(&pid, &machine, &application) &&
             (machine.isEmpty() || machine == QSysInfo::machineHostName()) && processusVivant(pid);
    return autre_;
}
