#include "core/Fichiers.h"

#include "core/ErreurExecution.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fichiers {

namespace {

std::function<bool(Etape)>& injection()
{
    static std::function<bool(Etape)> echec;
    return echec;
}

bool injecte(Etape etape)
{
    return injection() && injection()(etape);
}

ErreurExecution erreurDisquePlein()
{
    return ErreurExecution(61, QStringLiteral("Disque plein"));
}

ErreurExecution erreurOuverture(const QString& chemin, QFileDevice::FileError erreur)
{
    const QFileInfo info(chemin);
    if (!info.absoluteDir().exists())
        return ErreurExecution(76, QStringLiteral("Chemin d'accès introuvable"));
    if (erreur == QFileDevice::PermissionsError)
        return ErreurExecution(70, QStringLiteral("Permission refusée"));
    return ErreurExecution(75, QStringLiteral("Erreur d'accès au chemin ou au fichier"));
}

} // namespace

void injecterEchec(std::function<bool(Etape)> echec)
{
    injection() = std::move(echec);
}

void ecrireAtomique(const QString& chemin, const QByteArray& octets)
{
    if (QFileInfo(chemin).isDir())
        throw ErreurExecution(75, QStringLiteral("Erreur d'accès au chemin ou au fichier"));
    QSaveFile f(chemin);
    // Without it QSaveFile would write straight into a file it cannot
    // replace (an unwritable folder), losing the atomicity.
    f.setDirectWriteFallback(false);
    if (injecte(Etape::Ouverture))
        throw erreurDisquePlein();
    if (!f.open(QIODevice::WriteOnly))
        throw erreurOuverture(chemin, f.error());
    if (injecte(Etape::Ecriture) || f.write(octets) != octets.size()) {
        f.cancelWriting();
        throw erreurDisquePlein();
    }
    // commit() flushes too, but a failed flush is not always seen by it.
    if (injecte(Etape::Vidage) || !f.flush()) {
        f.cancelWriting();
        throw erreurDisquePlein();
    }
    if (injecte(Etape::Validation)) {
        f.cancelWriting();
        f.commit();
        throw erreurDisquePlein();
    }
    if (!f.commit())
        throw f.error() == QFileDevice::WriteError || f.error() == QFileDevice::ResourceError
            ? erreurDisquePlein()
            : ErreurExecution(75, QStringLiteral("Erreur d'accès au chemin ou au fichier"));
}

bool essayerEcrireAtomique(const QString& chemin, const QByteArray& octets, QString* raison)
{
    try {
        ecrireAtomique(chemin, octets);
        return true;
    } catch (const ErreurExecution& e) {
        if (raison)
            *raison = e.TexteErreur();
        return false;
    }
}

namespace {

// Reads at most limite + 1 bytes of a regular file; a file that holds more
// than limite sets depasse (its size on disk is checked first when
// refuserTropGrand is set, so a huge file is not read at all).
Lecture lireBorne(const QString& chemin, qint64 limite, bool refuserTropGrand, QByteArray& octets, bool& depasse)
{
    octets.clear();
    depasse = false;
    const QByteArray nom = QFile::encodeName(chemin);
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    const int fd = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? Lecture::Absent : Lecture::Illisible;
    struct stat st {};
    Lecture resultat = Lecture::Ok;
    if (::fstat(fd, &st) != 0)
        resultat = Lecture::Illisible;
    else if (!S_ISREG(st.st_mode))
        resultat = Lecture::PasOrdinaire;
    else if (refuserTropGrand && st.st_size > limite)
        resultat = Lecture::TropGrand;
    if (resultat != Lecture::Ok) {
        ::close(fd);
        return resultat;
    }
    // The size can still change while we read (a /proc file says 0): the
    // buffer grows as needed, never past limite + 1.
    octets.resize(static_cast<qsizetype>(std::min<qint64>(limite, st.st_size)) + 1);
    qsizetype lu = 0;
    while (lu < octets.size()) {
        const ssize_t n = ::read(fd, octets.data() + lu, static_cast<size_t>(octets.size() - lu));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            resultat = Lecture::Illisible;
            break;
        }
        if (n == 0)
            break;
        lu += n;
        if (lu > limite)
            break;
        if (lu == octets.size())
            octets.resize(std::min<qint64>(limite + 1, octets.size() * 2 + 4096));
    }
    ::close(fd);
    if (resultat != Lecture::Ok) {
        octets.clear();
        return resultat;
    }
    depasse = lu > limite;
    octets.resize(std::min<qsizetype>(lu, static_cast<qsizetype>(limite)));
    return Lecture::Ok;
}

} // namespace

Lecture lire(const QString& chemin, qint64 limite, QByteArray& octets)
{
    bool depasse = false;
    const Lecture resultat = lireBorne(chemin, limite, true, octets, depasse);
    if (resultat == Lecture::Ok && depasse) {
        octets.clear();
        return Lecture::TropGrand;
    }
    return resultat;
}

Lecture lireDebut(const QString& chemin, qint64 limite, QByteArray& octets, bool& tronque)
{
    return lireBorne(chemin, limite, false, octets, tronque);
}

} // namespace Fichiers
