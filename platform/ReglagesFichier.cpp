#include "platform/ReglagesFichier.h"

#include "core/ErreurExecution.h"
#include "core/Fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

ReglagesFichier::ReglagesFichier(QString chemin) : chemin_(std::move(chemin)) {}

QString ReglagesFichier::cheminUtilisateur()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tolvane/DirSav.ini");
}

Fichiers::Lecture ReglagesFichier::relire(ReglagesIni::Table& table, int* cause) const
{
    QByteArray octets;
    const Fichiers::Lecture lecture = Fichiers::lire(chemin_, TailleMax, octets, cause);
    if (lecture == Fichiers::Lecture::Ok)
        table = ReglagesIni::lire(octets);
    return lecture;
}

void ReglagesFichier::charger()
{
    if (charge_)
        return;
    charge_ = true;
    // The first read comes after the single-instance check of the start-up:
    // no write of ours can be under way.
    nettoyer();
    int cause = 0;
    const Fichiers::Lecture lecture = relire(table_, &cause);
    illisible_ = lecture == Fichiers::Lecture::Illisible;
    if (illisible_)
        raisonIllisible_ = Fichiers::erreurLecture(lecture, cause).TexteErreur();
}

// What a killed write left: our own temporaries, and the lock file the
// settings class of earlier versions kept beside the store, once its owner
// is gone.
void ReglagesFichier::nettoyer() const
{
    const QFileInfo info(chemin_);
    Fichiers::nettoyerProvisoires(info.path(), {info.fileName()});
    const QString verrou = chemin_ + QStringLiteral(".lock");
    struct stat st {};
    // A lock that is not a regular file would block its reader: left alone.
    if (::lstat(QFile::encodeName(verrou).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    QLockFile ancien(verrou);
    ancien.setStaleLockTime(0);
    if (ancien.tryLock(0))
        ancien.unlock(); // removes it
}

QString ReglagesFichier::lire(const QString& section, const QString& cle, const QString& defaut)
{
    charger();
    const auto it = table_.constFind(ReglagesIni::cle(section, cle));
    if (it == table_.cend())
        return defaut;
    return ReglagesIni::texte(*it).value_or(defaut);
}

bool ReglagesFichier::ecrire(const QString& section, const QString& cle, const QString& valeur)
{
    charger();
    // A store that could not be read at all is left as it is for the run:
    // its keys are unknown, and a write would drop them.
    if (illisible_) {
        raison_ = raisonIllisible_;
        return false;
    }
    // Changes made to the store since it was read are kept; a store that
    // can no longer be read gets back what it held.
    ReglagesIni::Table table = table_;
    relire(table);
    table.insert(ReglagesIni::cle(section, cle), ReglagesIni::brut(valeur));
    const QString dossier = QFileInfo(chemin_).path();
    // A folder that cannot be made says why; one in the way of a file is the
    // writer's to tell.
    if (!QDir().mkpath(dossier) && ::mkdir(QFile::encodeName(dossier).constData(), 0777) != 0 && errno != EEXIST) {
        raison_ = Fichiers::erreurSysteme(errno).TexteErreur();
        return false;
    }
    if (!Fichiers::essayerEcrireAtomique(chemin_, ReglagesIni::composer(table), &raison_))
        return false;
    raison_.clear();
    table_ = table;
    return true;
}
