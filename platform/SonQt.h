#pragma once
#include "platform/Services.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class QSoundEffect;
class QTemporaryDir;

// The real sound service. A sound reaches the sound system only as a checked
// copy of its bytes: a regular file of the program folder, of a bounded size,
// a whole WAV file. Anything else (empty, cut short, a FIFO, a device) is
// skipped. The main thread never waits on the sound system: an effect still
// loading is set aside and freed once it is done.
class SonQt : public ServiceSon {
public:
    SonQt();
    ~SonQt() override;
    void jouer(const QString& chemin) override;

    // For tests: whether a sound was handed to the sound system, how many
    // were skipped as unplayable, and the effects still set aside.
    bool joue() const { return courant_ != nullptr; }
    int refuses() const { return refuses_; }
    int enAttente() const { return static_cast<int>(enAttente_.size()); }

private:
    void couper();
    void liberer(QSoundEffect* effet);
    // The copy of checked bytes the sound system reads; empty when no copy
    // could be made.
    QString copie(const QString& chemin, const QByteArray& octets);

    QSoundEffect* courant_ = nullptr;
    QList<QSoundEffect*> enAttente_;
    std::unique_ptr<QTemporaryDir> dossier_;
    struct Copie {
        QByteArray octets;
        QString chemin;
    };
    QHash<QString, Copie> copies_;
    int numero_ = 0;
    int refuses_ = 0;
};
