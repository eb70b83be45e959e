#pragma once
#include "platform/Services.h"

#include <QString>
#include <memory>

class QLockFile;

// One lock file per user: a second copy of the game finds it held by the
// first. Only a lock that a running process holds stops the start; a lock
// that cannot be made at all (a full or unwritable folder) lets the game
// start without one.
class InstanceVerrou : public ServiceInstance {
public:
    // The lock lives in dossier; by default the user's runtime folder.
    explicit InstanceVerrou(QString dossier = {});
    ~InstanceVerrou() override;
    bool autreInstanceLancee() override;

private:
    QString dossier_;
    std::unique_ptr<QLockFile> verrou_;
    bool autre_ = false;
};
