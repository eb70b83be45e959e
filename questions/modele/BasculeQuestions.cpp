#include "questions/modele/BasculeQuestions.h"

#include "core/Fichiers.h"
#include "questions/modele/FichierQuestions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace BasculeQuestions {

namespace {

std::function<Injection(Operation, const QString&)>& injection()
{
    static std::function<Injection(Operation, const QString&)> f;
    return f;
}

// Thrown by the test seam to stop a run where a kill would.
struct Arret {};

// False when the operation is to fail (errno then says why).
bool autoriser(Operation operation, const QString& nom)
{
    if (!injection())
        return true;
    switch (injection()(operation, nom)) {
    case Injection::Continuer:
        return true;
    case Injection::Echouer:
        errno = EIO;
        return false;
    case Injection::Arreter:
        throw Arret{};
    }
    return true;
}

QByteArray natif(const QString& chemin) { return QFile::encodeName(chemin); }

QString raison(int erreur) { return QString::fromLocal8Bit(std::strerror(erreur)); }

// The first system cause met stays the one the game names.
void retenirCause(Compte& compte, int erreur)
{
    if (compte.cause == 0)
        compte.cause = erreur;
}

bool existe(const QString& chemin)
{
    struct stat st;
    return ::lstat(natif(chemin).constData(), &st) == 0;
}

// True when the name is gone, or was never there.
bool supprimer(const QString& chemin) { return ::unlink(natif(chemin).constData()) == 0 || errno == ENOENT; }

bool renommer(const QString& de, const QString& vers)
{
    return std::rename(natif(de).constData(), natif(vers).constData()) == 0;
}

// Renames and removals reach the disk only with their folder.
bool synchroniserDossier(const QString& dossier)
{
    const int fd = ::open(natif(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A copy for a file system without hard links: every byte, then synced.
bool copier(const QString& de, const QString& vers)
{
    const int source = ::open(natif(de).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (source < 0)
        return false;
    const int cible = ::open(natif(vers).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (cible < 0) {
        const int e = errno;
        ::close(source);
        errno = e;
        return false;
    }
    bool ok = true;
    char tampon[65536];
    for (;;) {
        const ssize_t lus = ::read(source, tampon, sizeof tampon);
        if (lus == 0)
            break;
        if (lus < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        for (ssize_t ecrits = 0; ok && ecrits < lus;) {
            const ssize_t n = ::write(cible, tampon + ecrits, static_cast<size_t>(lus - ecrits));
            if (n < 0 && errno != EINTR)
                ok = false;
            else if (n > 0)
                ecrits += n;
        }
        if (!ok)
            break;
    }
    ok = ok && ::fsync(cible) == 0;
    const int e = errno;
    ::close(source);
    ::close(cible);
    if (!ok) {
        ::unlink(natif(vers).constData());
        errno = e;
    }
    return ok;
}

// A second name for the old file: its bytes stay whatever their size.
bool doubler(const QString& fichier, const QString& ancien)
{
    if (::link(natif(fichier).constData(), natif(ancien).constData()) == 0)
        return true;
    if (errno == EPERM || errno == EXDEV || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EMLINK)
        return copier(fichier, ancien);
    return false;
}

struct Etat {
    QString nom;
    bool ancien = false; // an old file stood at the name
};
using Etats = std::array<Etat, 6>;

struct Dossier {
    QDir d;
    QString fichier(const QString& nom) const { return d.filePath(nom); }
    QString nouveau(const QString& nom) const { return d.filePath(nom + QStringLiteral(".nouveau")); }
    QString ancien(const QString& nom) const { return d.filePath(nom + QStringLiteral(".ancien")); }
    QString journal() const { return d.filePath(QString::fromLatin1(NomJournal)); }
};

const QByteArray Bascule = "bascule";
const QByteArray Retour = "retour";

Etats etatsVides()
{
    Etats etats;
    for (int q = 1; q <= 6; ++q)
        etats[static_cast<size_t>(q - 1)].nom = FichierQuestions::nomFichier(q);
    return etats;
}

QByteArray composerJournal(const QByteArray& etape, const Etats& etats)
{
    QByteArray b = etape + '\n';
    for (const Etat& e : etats)
        b += QFile::encodeName(e.nom) + (e.ancien ? " ancien\n" : " absent\n");
    return b;
}

struct Journal {
    QByteArray etape;
    Etats etats;
};

// cause gets the system's error number when the journal could not be read.
std::optional<Journal> lireJournal(const Dossier& d, int& cause)
{
    QByteArray octets;
    cause = 0;
    if (Fichiers::lire(d.journal(), 4096, octets, &cause) != Fichiers::Lecture::Ok)
        return std::nullopt;
    const QList<QByteArray> lignes = octets.split('\n');
    if (lignes.size() < 7 || (lignes[0] != Bascule && lignes[0] != Retour))
        return std::nullopt;
    Journal j{lignes[0], etatsVides()};
    for (size_t q = 0; q < 6; ++q) {
        const QByteArray nom = QFile::encodeName(j.etats[q].nom);
        const QByteArray& ligne = lignes[static_cast<qsizetype>(q + 1)];
        if (ligne == nom + " ancien")
            j.etats[q].ancien = true;
        else if (ligne != nom + " absent")
            return std::nullopt;
    }
    return j;
}

bool ecrireJournal(const Dossier& d, const QByteArray& etape, const Etats& etats, Compte& compte)
{
    QString pourquoi;
    if (!autoriser(Operation::Journal, QString::fromLatin1(NomJournal)))
        pourquoi = raison(errno);
    else if (!Fichiers::essayerEcrireAtomique(d.journal(), composerJournal(etape, etats), &pourquoi))
        ;
    else if (!synchroniserDossier(d.d.path()))
        pourquoi = raison(errno);
    else
        return true;
    compte.erreurs << QStringLiteral("%1 : écriture impossible (%2).").arg(d.journal(), pourquoi);
    return false;
}

// Leftovers of a preparation that never reached its journal: the old files
// were not touched.
void nettoyerRestes(const Dossier& d, Compte& compte)
{
    for (const Etat& e : etatsVides())
        for (const QString& reste : {d.nouveau(e.nom), d.ancien(e.nom)})
            if (!supprimer(reste)) {
                const int erreur = errno;
                compte.avertissements << QStringLiteral("%1 : impossible à supprimer (%2).").arg(reste, raison(erreur));
            }
}

// After the last rename: the old files' second names, then the journal.
void terminer(const Dossier& d, const Etats& etats, Compte& compte)
{
    if (!synchroniserDossier(d.d.path()))
        compte.avertissements << QStringLiteral("%1 : synchronisation impossible (%2).").arg(d.d.path(), raison(errno));
    for (const Etat& e : etats)
        if (e.ancien && (!autoriser(Operation::Nettoyage, e.nom) || !supprimer(d.ancien(e.nom)))) {
            compte.avertissements << QStringLiteral("%1 : impossible à supprimer (%2).")
                                         .arg(d.ancien(e.nom), raison(errno));
            return; // the journal stays: the next run removes what is left
        }
    if (!autoriser(Operation::Nettoyage, QString::fromLatin1(NomJournal)) || !supprimer(d.journal()))
        compte.avertissements << QStringLiteral("%1 : impossible à supprimer (%2) ; la prochaine exécution de "
                                                "l'outil le retirera.")
                                     .arg(d.journal(), raison(errno));
}

// Puts every old file back and removes every new one; the journal already
// says "retour".
bool defaire(const Dossier& d, const Etats& etats, Compte& compte)
{
    for (const Etat& e : etats) {
        bool ok = true;
        if (e.ancien) {
            // Gone once put back: a run that stopped half way resumes here.
            if (existe(d.ancien(e.nom))) {
                ok = autoriser(Operation::Retour, e.nom) && renommer(d.ancien(e.nom), d.fichier(e.nom));
                // Two names of one file: the rename leaves both.
                ok = ok && supprimer(d.ancien(e.nom));
            }
        } else {
            ok = autoriser(Operation::Retour, e.nom) && supprimer(d.fichier(e.nom));
        }
        if (!ok) {
            const int erreur = errno;
            retenirCause(compte, erreur);
            compte.erreurs << QStringLiteral("%1 : ancien fichier impossible à remettre (%2) ; le dossier mêle "
                                             "anciens et nouveaux questionnaires jusqu'à la prochaine exécution "
                                             "de l'outil, qui finira de remettre les anciens.")
                                  .arg(d.fichier(e.nom), raison(erreur));
            return false;
        }
        if (!supprimer(d.nouveau(e.nom)))
            compte.avertissements << QStringLiteral("%1 : impossible à supprimer (%2).")
                                         .arg(d.nouveau(e.nom), raison(errno));
    }
    synchroniserDossier(d.d.path());
    if (!autoriser(Operation::Nettoyage, QString::fromLatin1(NomJournal)) || !supprimer(d.journal()))
        compte.avertissements << QStringLiteral("%1 : impossible à supprimer (%2) ; la prochaine exécution de "
                                                "l'outil le retirera.")
                                     .arg(d.journal(), raison(errno));
    return true;
}

// Renames every new file still waiting over its old one; on a failure,
// undoes the switch.
bool basculer(const Dossier& d, const Etats& etats, Compte& compte)
{
    for (const Etat& e : etats) {
        if (!existe(d.nouveau(e.nom)))
            continue; // already in place
        if (autoriser(Operation::Renommage, e.nom) && renommer(d.nouveau(e.nom), d.fichier(e.nom)))
            continue;
        const int erreur = errno;
        retenirCause(compte, erreur);
        compte.erreurs << QStringLiteral("%1 : remplacement impossible (%2).").arg(d.fichier(e.nom), raison(erreur));
        // The journal must say "retour" before the first old file comes
        // back: a run that stops half way then goes on undoing, never on
        // completing a switch whose new files are partly gone.
        if (!ecrireJournal(d, Retour, etats, compte)) {
            compte.erreurs << QStringLiteral("La bascule des questionnaires reste inachevée : la prochaine "
                                             "exécution de l'outil la terminera.");
            return false;
        }
        defaire(d, etats, compte);
        return false;
    }
    terminer(d, etats, compte);
    return true;
}

bool reprendreSansArret(const Dossier& d, Compte& compte)
{
    if (!existe(d.journal())) {
        nettoyerRestes(d, compte);
        return true;
    }
    int cause = 0;
    const std::optional<Journal> j = lireJournal(d, cause);
    if (!j) {
        retenirCause(compte, cause);
        compte.erreurs << QStringLiteral("%1 : journal de bascule illisible ; vérifiez les six questionnaires du "
                                         "dossier avant de le supprimer.")
                              .arg(d.journal());
        return false;
    }
    if (j->etape == Bascule)
        return basculer(d, j->etats, compte);
    return defaire(d, j->etats, compte);
}

} // namespace

void injecter(std::function<Injection(Operation, const QString&)> f) { injection() = std::move(f); }

bool enSuspens(const QString& dossier) { return existe(Dossier{QDir(dossier)}.journal()); }

void retirerProvisoires(const QString& dossier, Compte& compte)
{
    const Dossier d{QDir(dossier)};
    QStringList noms{QString::fromLatin1(NomJournal)};
    for (const Etat& e : etatsVides())
        noms << QFileInfo(d.nouveau(e.nom)).fileName();
    QStringList retires;
    Fichiers::nettoyerProvisoires(dossier, noms, &retires);
    for (const QString& nom : retires)
        compte.avertissements << QStringLiteral("%1 : reste d'une écriture interrompue, supprimé.")
                                     .arg(d.d.filePath(nom));
}

bool reprendre(const QString& dossier, Compte& compte)
{
    const Fichiers::VerrouDossier verrou(dossier, Fichiers::VerrouDossier::Attente::Sans);
    if (verrou.occupe()) {
        compte.erreurs << QStringLiteral("%1 : une bascule des questionnaires est en cours.").arg(dossier);
        return false;
    }
    try {
        return reprendreSansArret(Dossier{QDir(dossier)}, compte);
    } catch (const Arret&) {
        compte.erreurs << QStringLiteral("Arrêt en cours de reprise.");
        return false;
    }
}

bool installer(const QString& dossier, const std::array<QByteArray, 6>& contenus, Compte& compte)
{
    const Dossier d{QDir(dossier)};
    const Fichiers::VerrouDossier verrou(dossier, Fichiers::VerrouDossier::Attente::Entiere);
    retirerProvisoires(dossier, compte); // under the lock: a build running now keeps its own
    try {
        if (!reprendreSansArret(d, compte))
            return false;
        Etats etats = etatsVides();
        for (size_t q = 0; q < 6; ++q) {
            const QString& nom = etats[q].nom;
            QString pourquoi;
            if (!autoriser(Operation::EcritureNouveau, nom))
                pourquoi = raison(errno);
            else if (Fichiers::essayerEcrireAtomique(d.nouveau(nom), contenus[q], &pourquoi))
                continue;
            compte.erreurs << QStringLiteral("%1 : écriture impossible (%2).").arg(d.fichier(nom), pourquoi);
            nettoyerRestes(d, compte);
            return false;
        }
        for (Etat& e : etats) {
            struct stat st;
            if (::lstat(natif(d.fichier(e.nom)).constData(), &st) != 0) {
                const int erreur = errno;
                if (erreur == ENOENT)
                    continue;
                compte.erreurs << QStringLiteral("%1 : inaccessible (%2).").arg(d.fichier(e.nom), raison(erreur));
            } else if (!S_ISREG(st.st_mode)) {
                compte.erreurs << QStringLiteral("%1 : ce n'est pas un fichier ordinaire.").arg(d.fichier(e.nom));
            } else {
                e.ancien = true;
                if (autoriser(Operation::Lien, e.nom) && doubler(d.fichier(e.nom), d.ancien(e.nom)))
                    continue;
                const int erreur = errno;
                compte.erreurs << QStringLiteral("%1 : sauvegarde impossible (%2).")
                                      .arg(d.ancien(e.nom), raison(erreur));
            }
            nettoyerRestes(d, compte);
            return false;
        }
        // From here on, a run that stops leaves a switch the next one completes.
        if (!ecrireJournal(d, Bascule, etats, compte)) {
            // Without its journal the preparation is only leftovers; a
            // journal that stays still names a switch that can be completed.
            if (supprimer(d.journal()))
                nettoyerRestes(d, compte);
            return false;
        }
        return basculer(d, etats, compte);
    } catch (const Arret&) {
        compte.erreurs << QStringLiteral("Arrêt en cours de bascule.");
        return false;
    }
}

} // namespace BasculeQuestions
