#include "platform/SonQt.h"

#include "core/EnteteWav.h"
#include "core/Fichiers.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>
#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

SonQt::SonQt() : contexte_(std::make_unique<QObject>()) {}

SonQt::~SonQt()
{
    contexte_.reset();
    couper();
    // An effect still loading is not destroyed here (that would wait for
    // the loader): it goes to the application, and frees itself once loaded.
    auto* application = QCoreApplication::instance();
    for (QSoundEffect* e : std::as_const(enAttente_)) {
        if (e->status() != QSoundEffect::Loading) {
            delete e;
            continue;
        }
        if (!application)
            continue; // left behind
        QObject::disconnect(e, nullptr, nullptr, nullptr);
        e->setParent(application);
        QObject::connect(e, &QSoundEffect::statusChanged, e, [e] {
            if (e->status() != QSoundEffect::Loading)
                e->deleteLater();
        });
    }
    enAttente_.clear();
    // The copies stay open for the program's life: the sound system caches
    // samples by address, and a descriptor number given out again would hand
    // back the old sample (or its failure) for new bytes.
    static QList<int> gardes;
    gardes += descripteurs_;
}

void SonQt::jouer(const QString& chemin)
{
    // One sound at a time, as an asynchronous sound of the original
    // platform: the new one cuts the one playing.
    couper();
    QByteArray octets;
    if (Fichiers::lire(chemin, EnteteWav::TailleMaximale, octets) != Fichiers::Lecture::Ok)
        return; // missing, not a regular file, too big: no sound
    if (EnteteWav::verifier(octets) != EnteteWav::Verdict::Jouable) {
        ++refuses_;
        return;
    }
    QString source = copie(chemin, octets);
    // Without a copy the checked file itself is played.
    if (source.isEmpty())
        source = chemin;
    courant_ = new QSoundEffect;
    QObject::connect(courant_, &QSoundEffect::statusChanged, contexte_.get(), [this] { balayer(); },
                     Qt::QueuedConnection);
    courant_->setSource(QUrl::fromLocalFile(source));
    courant_->play();
}

void SonQt::couper()
{
    if (!courant_)
        return;
    courant_->stop();
    enAttente_.append(courant_);
    courant_ = nullptr;
    balayer();
}

bool SonQt::pret() const { return courant_ && courant_->status() == QSoundEffect::Ready; }

bool SonQt::chargementEnCours() const
{
    if (courant_ && courant_->status() == QSoundEffect::Loading)
        return true;
    for (const QSoundEffect* e : enAttente_)
        if (e->status() == QSoundEffect::Loading)
            return true;
    return false;
}

void SonQt::balayer()
{
    if (enAttente_.isEmpty() || chargementEnCours())
        return;
    const QList<QSoundEffect*> liberes = std::exchange(enAttente_, {});
    qDeleteAll(liberes);
}

QString SonQt::copie(const QString& chemin, const QByteArray& octets)
{
    const auto trouvee = copies_.constFind(chemin);
    if (trouvee != copies_.cend() && trouvee->octets == octets)
        return trouvee->chemin;
    // A file in memory, with no name on disk: nothing to clean up, even
    // after a crash. The sound system opens it again through its descriptor.
    const int fd = ::memfd_create("tolvane-son", MFD_CLOEXEC);
    if (fd < 0)
        return {};
    for (qsizetype ecrits = 0; ecrits < octets.size();) {
        const ssize_t n = ::write(fd, octets.constData() + ecrits, static_cast<size_t>(octets.size() - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return {};
        }
        ecrits += n;
    }
    // The old copy of this sound stays open: an effect may still read it.
    const QString cible = QStringLiteral("/proc/self/fd/%1").arg(fd);
    copies_.insert(chemin, {octets, cible});
    descripteurs_.append(fd);
    return cible;
}
