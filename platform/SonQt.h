#pragma once
#include "platform/Services.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class QSoundEffect;

// The real sound service. A sound reaches the sound system only as a checked
// copy of its bytes: a regular file of the program folder, of a bounded size,
// a whole WAV file. Anything else (empty, cut short, a FIFO, a device) is
// skipped. The main thread never waits on the sound system: destroying an
// effect waits for the sound system's loader until every sample in hand is
// loaded, so a stopped effect is set aside and freed only once no effect is
// loading any more.
class SonQt : public ServiceSon {
public:
    SonQt();
    ~SonQt() override;
    void jouer(const QString& chemin) override;

    // For tests: whether a sound was handed to the sound system, how many
    // were skipped as unplayable, and the effects still set aside.
    bool joue() const { return courant_ != nullptr; }
    bool pret() const;
    int refuses() const { return refuses_; }
    int enAttente() const { return static_cast<int>(enAttente_.size()); }

private:
    void couper();
    // Frees the effects set aside, when no effect is loading.
    void balayer();
    bool chargementEnCours() const;
    // The copy of checked bytes the sound system reads (a new one for new
    // bytes: the sound system keeps what it loaded by name); empty when no
    // copy could be made.
    QString copie(const QString& chemin, const QByteArray& octets);

    QSoundEffect* courant_ = nullptr;
    QList<QSoundEffect*> enAttente_;
    // Receives the effects' signals: the sweep runs after them, never
    // inside them.
    std::unique_ptr<QObject> contexte_;
    struct Copie {
        QByteArray octets;
        QString chemin;
    };
    QHash<QString, Copie> copies_;
    QList<int> descripteurs_;
    int refuses_ = 0;
};
