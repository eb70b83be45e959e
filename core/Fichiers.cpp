#include "core/Fichiers.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fichiers {

namespace {

std::function<int(const QString&)>& erreurLecture()
{
    static std::function<int(const QString&)> erreur;
    return erreur;
}

// Reads at most limite + 1 bytes of a regular file; a file that holds more
// than limite sets depasse (its size on disk is checked first when
// refuserTropGrand is set, so a huge file is not read at all).
Lecture lireBorne(const QString& chemin, qint64 limite, bool refuserTropGrand, QByteArray& octets, bool& depasse)
{
    octets.clear();
    depasse = false;
    const QByteArray nom = QFile::encodeName(chemin);
    if (const int e = erreurLecture() ? erreurLecture()(chemin) : 0) {
        errno = e;
        return e == ENOENT || e == ENOTDIR ? Lecture::Absent : Lecture::Illisible;
    }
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

void injecterErreurLecture(std::function<int(const QString&)> erreur)
{
    erreurLecture() = std::move(erreur);
}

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
