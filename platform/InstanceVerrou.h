#pragma once
#include "platform/Services.h"

#include <QString>

// One lock file per user: a second copy of the game finds it held by the
// first. The running copy keeps the file open under an exclusive flock(),
// which the system drops with the process, however it ends; the file also
// names the process (pid, program, host; the layout QLockFile writes).
// Only a lock that a running copy holds stops the start. The lock is only
// ever opened as a regular file, without waiting: anything else found under
// its name (a FIFO, a link, a folder, a device) is set aside and replaced.
// A regular file is opened for reading only, to learn whether a copy holds
// it; nobody holding it, whatever it says, it is replaced by a new file of
// ours, written beside and renamed over the name, so a hard link to some
// other file or another user's lock is never written through. A lock that
// cannot be made at all (a full or unwritable folder) lets the game start
// without one.
class InstanceVerrou : public ServiceInstance {
public:
    // The lock lives in dossier; by default the user's runtime folder.
    explicit InstanceVerrou(QString dossier = {});
    ~InstanceVerrou() override;
    InstanceVerrou(const InstanceVerrou&) = delete;
    InstanceVerrou& operator=(const InstanceVerrou&) = delete;
    bool autreInstanceLancee() override;

private:
    QString dossier_;
    QString chemin_;
    int fd_ = -1; // the lock we hold
    bool decide_ = false;
    bool autre_ = false;
};
