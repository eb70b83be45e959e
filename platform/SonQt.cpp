#include "platform/SonQt.h"

#include "core/EnteteWav.h"
#include "core/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>

SonQt::SonQt() = default;

SonQt::~SonQt()
{
    couper();
    // An effect still loading would make its destructor wait for the
    // loader: at the end of the run it is simply left behind.
    for (QSoundEffect* e : std::as_const(enAttente_)) {
        QObject::disconnect(e, nullptr, nullptr, nullptr);
        if (e->status() != QSoundEffect::Loading)
            delete e;
    }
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
    courant_->setSource(QUrl::fromLocalFile(source));
    courant_->play();
}

void SonQt::couper()
{
    if (!courant_)
        return;
    QSoundEffect* e = courant_;
    courant_ = nullptr;
    e->stop();
    liberer(e);
}

void SonQt::liberer(QSoundEffect* e)
{
    if (e->status() != QSoundEffect::Loading) {
        e->deleteLater();
        return;
    }
    enAttente_.append(e);
    QObject::connect(e, &QSoundEffect::statusChanged, e, [this, e] {
        if (e->status() == QSoundEffect::Loading)
            return;
        enAttente_.removeOne(e);
        e->deleteLater();
    });
}

QString SonQt::copie(const QString& chemin, const QByteArray& octets)
{
    const auto trouvee = copies_.constFind(chemin);
    if (trouvee != copies_.cend() && trouvee->octets == octets)
        return trouvee->chemin;
    if (!dossier_) {
        dossier_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("tolvane-sons-XXXXXX")));
        if (!dossier_->isValid()) {
            dossier_.reset();
            return {};
        }
    }
    // A new name for new bytes: the sound system keeps loaded files by name.
    const QString cible = dossier_->filePath(QStringLiteral("%1.wav").arg(++numero_));
    QString raison;
    if (!Fichiers::essayerEcrireAtomique(cible, octets, &raison))
        return {};
    copies_.insert(chemin, {octets, cible});
    return cible;
}
