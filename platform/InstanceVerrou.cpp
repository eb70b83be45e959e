#include "platform/InstanceVerrou.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>
#include <signal.h>

namespace {

bool processusVivant(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace

InstanceVerrou::InstanceVerrou(QString dossier) : dossier_(std::move(dossier)) {}

InstanceVerrou::~InstanceVerrou() = default;

bool InstanceVerrou::autreInstanceLancee()
{
    if (verrou_)
        return autre_;
    QString dossier = dossier_;
    if (dossier.isEmpty())
        dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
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
