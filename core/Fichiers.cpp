#include "core/Fichiers.h"
#include "core/ErreurExecution.h"
#include "core/FichiersInjection.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fichiers {

namespace {

// The system call of a step, or the failure injected in its place.
template <typename Appel>
auto appel(Etape etape, Appel appel) -> decltype(appel())
{
    if (const int e = interne::injecte(etape)) {
        errno = e;
        return -1;
    }
    return appel();
}

std::function<int(const QString&)>& lectureInjectee()
{
    static std::function<int(const QString&)> erreur;
    return erreur;
}

// Reads at most limite + 1 bytes of a regular file; a file that holds more
// than limite sets depasse (its size on disk is checked first when
// refuserTropGrand is set, so a huge file is not read at all).
Lecture lireBorne(const QString& chemin, qint64 limite, bool refuserTropGrand, QByteArray& octets, bool& depasse,
                  int& cause)
{
    octets.clear();
    depasse = false;
    cause = 0;
    const QByteArray nom = QFile::encodeName(chemin);
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    const int fd = appel(Etape::OuvertureLecture, [&] {
        if (const int e = lectureInjectee() ? lectureInjectee()(chemin) : 0) {
            errno = e;
            return -1;
        }
        return ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    });
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Lecture::Absent;
        cause = errno;
        return Lecture::Illisible;
    }
    struct stat st {};
    Lecture resultat = Lecture::Ok;
    if (::fstat(fd, &st) != 0) {
        cause = errno;
        resultat = Lecture::Illisible;
    }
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
        const ssize_t n = appel(Etape::LectureDonnees, [&] {
            return ::read(fd, octets.data() + lu, static_cast<size_t>(octets.size() - lu));
        });
        if (n < 0) {
            if (errno == EINTR)
                continue;
            cause = errno;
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
    lectureInjectee() = std::move(erreur);
}

Lecture lire(const QString& chemin, qint64 limite, QByteArray& octets, int* cause)
{
    bool depasse = false;
    int c = 0;
    const Lecture resultat = lireBorne(chemin, limite, true, octets, depasse, c);
    if (cause)
        *cause = c;
    if (resultat == Lecture::Ok && depasse) {
        octets.clear();
        return Lecture::TropGrand;
    }
    return resultat;
}

Lecture lireDebut(const QString& chemin, qint64 limite, QByteArray& octets, bool& tronque, int* cause)
{
    int c = 0;
    const Lecture resultat = lireBorne(chemin, limite, false, octets, tronque, c);
    if (cause)
        *cause = c;
    return resultat;
}

ErreurExecution erreurLecture(Lecture lecture, int cause)
{
    switch (lecture) {
    case Lecture::Absent:
        return ErreurExecution(ErreurExecution::FichierIntrouvable);
    case Lecture::Illisible:
        if (cause)
            return erreurSysteme(cause);
        break;
    default:
        break;
    }
    return ErreurExecution(ErreurExecution::ErreurAccesChemin);
}

VerrouDossier::VerrouDossier(const QString& dossier, Attente attente)
    : fd_(::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (fd_ < 0)
        return;
    const int essais = attente == Attente::Breve ? 1000 : 1;
    for (int essai = 0; essai < essais; ++essai) {
        int r;
        while ((r = ::flock(fd_, LOCK_EX | (attente == Attente::Entiere ? 0 : LOCK_NB))) != 0 && errno == EINTR) {
        }
        if (r == 0)
            return;
        if (errno != EWOULDBLOCK)
            return;
        sched_yield();
    }
    occupe_ = true;
}

VerrouDossier::~VerrouDossier()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace Fichiers
