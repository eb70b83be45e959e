#include "core/ErreurExecution.h"
#include "core/Fichiers.h"
#include "core/FichiersInjection.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <algorithm>
#include <cstdlib>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fichiers {

namespace {

std::function<int(Etape)>& injection()
{
    static std::function<int(Etape)> erreur;
    return erreur;
}

using interne::injecte;

// The system call of a step, or the failure injected in its place: both go
// through the same checks.
template <typename Appel>
auto appel(Etape etape, Appel appel) -> decltype(appel())
{
    if (const int e = injecte(etape)) {
        errno = e;
        return -1;
    }
    return appel();
}

ErreurExecution pasOrdinaire()
{
    return ErreurExecution(ErreurExecution::ErreurAccesChemin);
}

// The temporary names: "<name>." then six letters or digits then ".tmp".
constexpr int LongueurHasard = 6;
const char Suffixe[] = ".tmp";
constexpr qsizetype Ajout = 1 + LongueurHasard + qsizetype(sizeof Suffixe - 1);
// An extension longer than this is not kept by a shortened name.
constexpr qsizetype ExtensionMax = 16;

// The file name (bytes) a temporary starts with: the name itself, or, when
// the temporary would not fit in a file name, the name cut before its
// extension, on a character boundary.
QByteArray debutProvisoire(const QByteArray& nom)
{
    if (nom.size() + Ajout <= NAME_MAX)
        return nom;
    const qsizetype point = nom.lastIndexOf('.');
    const QByteArray extension = point > 0 && nom.size() - point <= ExtensionMax ? nom.mid(point) : QByteArray();
    qsizetype garde = NAME_MAX - Ajout - extension.size();
    while (garde > 0 && (static_cast<unsigned char>(nom[garde]) & 0xC0) == 0x80)
        --garde; // never inside a character's bytes
    return nom.left(garde) + extension;
}

// The same for a whole path: only its last part is shortened.
QByteArray debutProvisoireChemin(const QByteArray& chemin)
{
    const qsizetype barre = chemin.lastIndexOf('/');
    return chemin.left(barre + 1) + debutProvisoire(chemin.mid(barre + 1));
}

// Whether the user may replace the file. The system lets root write any
// file: for root, a file with no write permission at all is read-only too.
bool ecrivable(const QByteArray& chemin, const struct stat& st)
{
    if (::geteuid() == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return false;
    }
    return ::faccessat(AT_FDCWD, chemin.constData(), W_OK, AT_EACCESS) == 0;
}

bool lettreOuChiffre(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

QByteArray hasard()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray s(LongueurHasard, '0');
    for (char& c : s)
        c = alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet) - 1)];
    return s;
}

// The file a write replaces: the path itself, or the regular file a link
// names. Refuses anything else that exists there.
struct Cible {
    QByteArray chemin;
    bool existe = false;
    mode_t mode = 0;
};

Cible cible(const QString& chemin)
{
    Cible c{QFile::encodeName(chemin)};
    struct stat st {};
    if (::lstat(c.chemin.constData(), &st) != 0) {
        if (errno == ENOENT)
            return c; // a new file; a missing folder shows when the temporary is made
        throw erreurSysteme(errno);
    }
    if (S_ISLNK(st.st_mode)) {
        char* reel = ::realpath(c.chemin.constData(), nullptr);
        if (!reel)
            throw pasOrdinaire(); // a link to nothing, or a loop
        c.chemin = reel;
        std::free(reel);
        if (::stat(c.chemin.constData(), &st) != 0)
            throw erreurSysteme(errno);
    }
    if (!S_ISREG(st.st_mode))
        throw pasOrdinaire();
    if (!ecrivable(c.chemin, st))
        throw erreurSysteme(errno);
    c.existe = true;
    c.mode = st.st_mode & 0777;
    return c;
}

// The temporary of one write: closed and removed on the way out unless it
// was renamed over the target.
class Provisoire {
public:
    explicit Provisoire(const QByteArray& cible)
    {
        for (int essai = 0; essai < 100; ++essai) {
            chemin_ = cheminProvisoire(cible);
            fd_ = appel(Etape::Ouverture,
                        [&] { return ::open(chemin_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
            if (fd_ >= 0)
                return;
            if (errno != EEXIST)
                throw erreurSysteme(errno);
        }
        throw erreurSysteme(EEXIST);
    }
    Provisoire(const Provisoire&) = delete;
    Provisoire& operator=(const Provisoire&) = delete;
    ~Provisoire()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renomme_)
            ::unlink(chemin_.constData());
    }

    void ecrire(const QByteArray& octets)
    {
        const char* p = octets.constData();
        qsizetype reste = octets.size();
        while (reste > 0) {
            const size_t morceau = static_cast<size_t>(std::min<qsizetype>(reste, 1 << 20));
            const ssize_t n = appel(Etape::Ecriture, [&] { return ::write(fd_, p, morceau); });
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw erreurSysteme(errno);
            if (n == 0)
                throw erreurSysteme(ENOSPC);
            p += n;
            reste -= n;
        }
    }
    void garderMode(mode_t mode) { ::fchmod(fd_, mode); } // as the old file had it; cosmetic
    void synchroniser()
    {
        while (appel(Etape::Synchronisation, [&] { return ::fdatasync(fd_); }) != 0) {
            if (errno == EINTR)
                continue;
            if (errno == EINVAL)
                break; // a file system that cannot sync: nothing to wait for
            throw erreurSysteme(errno);
        }
    }
    void fermer()
    {
        const int fd = fd_;
        fd_ = -1;
        // Closed whatever happens; a failure told by close is still a failure.
        const int e = injecte(Etape::Vidage);
        if ((::close(fd) != 0 && errno != EINTR) || e)
            throw erreurSysteme(e ? e : errno);
    }
    void renommer(const QByteArray& cible)
    {
        if (appel(Etape::Renommage, [&] { return ::rename(chemin_.constData(), cible.constData()); }) != 0)
            throw erreurSysteme(errno);
        renomme_ = true;
    }

private:
    QByteArray chemin_;
    int fd_ = -1;
    bool renomme_ = false;
};

// Makes the rename itself last through a power cut.
void synchroniserDossier(const QByteArray& cible)
{
    const qsizetype barre = cible.lastIndexOf('/');
    const QByteArray dossier = barre < 0 ? QByteArray(".") : barre == 0 ? QByteArray("/") : cible.left(barre);
    const int fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return; // a folder we may write but not open: there is no way to sync it
    int erreur = 0;
    while (appel(Etape::SynchronisationDossier, [&] { return ::fsync(fd); }) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EINVAL)
            erreur = errno;
        break;
    }
    ::close(fd);
    if (erreur)
        throw erreurSysteme(erreur);
}

// The name a temporary entry starts with, or nothing when entree is not one.
QString debutDe(const QString& entree)
{
    const qsizetype debut = entree.size() - Ajout;
    if (debut < 1 || entree[debut] != u'.' || !entree.endsWith(QLatin1String(Suffixe)))
        return {};
    for (qsizetype i = debut + 1; i < debut + 1 + LongueurHasard; ++i)
        if (!lettreOuChiffre(entree[i]))
            return {};
    return entree.left(debut);
}

} // namespace

namespace interne {
int injecte(Etape etape)
{
    return injection() ? injection()(etape) : 0;
}
} // namespace interne

ErreurExecution erreurSysteme(int numeroSysteme)
{
    switch (numeroSysteme) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ErreurExecution(ErreurExecution::DisquePlein);
    case EACCES:
    case EPERM:
    case EROFS: return ErreurExecution(ErreurExecution::PermissionRefusee);
    case EIO: return ErreurExecution(ErreurExecution::ErreurEntreeSortie);
    case ENOENT:
    case ENOTDIR: return ErreurExecution(ErreurExecution::CheminIntrouvable);
    case EMFILE:
    case ENFILE: return ErreurExecution(ErreurExecution::TropDeFichiers);
    default: return ErreurExecution(ErreurExecution::ErreurAccesChemin);
    }
}

void injecterEchec(std::function<bool(Etape)> echec)
{
    if (!echec) {
        injection() = nullptr;
        return;
    }
    injection() = [echec = std::move(echec)](Etape etape) { return echec(etape) ? ENOSPC : 0; };
}

void injecterErreur(std::function<int(Etape)> erreur)
{
    injection() = std::move(erreur);
}

void ecrireAtomique(const QString& chemin, const QByteArray& octets)
{
    const Cible c = cible(chemin);
    Provisoire p(c.chemin);
    p.ecrire(octets);
    if (c.existe)
        p.garderMode(c.mode);
    p.synchroniser();
    p.fermer();
    p.renommer(c.chemin);
    synchroniserDossier(c.chemin);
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

QString nomProvisoire(const QString& nom)
{
    return QFile::decodeName(debutProvisoire(QFile::encodeName(nom)));
}

QByteArray cheminProvisoire(const QByteArray& chemin)
{
    return debutProvisoireChemin(chemin) + '.' + hasard() + Suffixe;
}

bool estProvisoire(const QString& entree, const QString& nom)
{
    const QString debut = debutDe(entree);
    return !nom.isEmpty() && !debut.isEmpty() && debut == nomProvisoire(nom);
}

int nettoyerProvisoires(const QString& dossier, const QStringList& noms, QStringList* retires)
{
    QStringList debuts;
    for (const QString& nom : noms)
        if (!nom.isEmpty())
            debuts.append(nomProvisoire(nom));
    return nettoyerProvisoires(dossier, [&](const QString& debut) { return debuts.contains(debut); }, retires);
}

int nettoyerProvisoires(const QString& dossier, const std::function<bool(const QString& nom)>& retenir,
                        QStringList* retires)
{
    const QDir d(dossier);
    int nombre = 0;
    const QStringList entrees = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entree : entrees) {
        const QString debut = debutDe(entree);
        if (debut.isEmpty() || !retenir(debut))
            continue;
        const QByteArray chemin = QFile::encodeName(d.filePath(entree));
        struct stat st {};
        if (::lstat(chemin.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(chemin.constData()) == 0) {
            ++nombre;
            if (retires)
                retires->append(entree);
        }
    }
    return nombre;
}

void supprimer(const QString& chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    if (appel(Etape::Suppression, [&] { return ::unlink(nom.constData()); }) != 0)
        throw erreurSysteme(errno);
}

} // namespace Fichiers
