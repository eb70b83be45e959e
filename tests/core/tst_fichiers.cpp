#include "core/Fichiers.h"
#include "platform/ErreurExecution.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using Fichiers::Etape;
using Fichiers::Lecture;

Q_DECLARE_METATYPE(Fichiers::Etape)
Q_DECLARE_METATYPE(Fichiers::Lecture)

namespace {
QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void poser(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

// Removes the injected failure whatever way the test ends.
struct Injection {
    explicit Injection(std::function<bool(Etape)> echec) { Fichiers::injecterEchec(std::move(echec)); }
    ~Injection() { Fichiers::injecterEchec({}); }
};
// The same with the system's error number.
struct InjectionErreur {
    explicit InjectionErreur(std::function<int(Etape)> erreur) { Fichiers::injecterErreur(std::move(erreur)); }
    ~InjectionErreur() { Fichiers::injecterErreur({}); }
};

// What the writer threw, or number 0 when it threw nothing.
ErreurExecution essai(const QString& chemin, const QByteArray& octets)
{
    try {
        Fichiers::ecrireAtomique(chemin, octets);
        return ErreurExecution(0, QString());
    } catch (const ErreurExecution& e) {
        return e;
    }
}

QString typeDe(const QString& chemin)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(chemin).constData(), &st) != 0)
        return "absent";
    if (S_ISLNK(st.st_mode))
        return "lien vers " + QFile::symLinkTarget(chemin);
    if (S_ISFIFO(st.st_mode))
        return "fifo";
    if (S_ISCHR(st.st_mode))
        return "périphérique";
    if (S_ISDIR(st.st_mode))
        return "dossier";
    return S_ISREG(st.st_mode) ? "fichier" : "autre";
}
} // namespace

class TestFichiers : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        dossier_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier_->isValid());
    }

    void ecritureRemplaceLeFichier();
    void echecAChaqueEtape_data();
    void echecAChaqueEtape();
    void cheminsImpossibles_data();
    void cheminsImpossibles();
    void dossierEnLectureSeule();
    void causeDeLEchec_data();
    void causeDeLEchec();
    void echecDeLaSynchronisationDuDossier();
    void cibleQuiNEstPasUnFichier_data();
    void cibleQuiNEstPasUnFichier();
    void lienVersUnFichierGarde();
    void modeDuFichierGarde();
    void nomsDesProvisoires();
    void nettoyageDesProvisoires();
    void fichierEnLectureSeule_data();
    void fichierEnLectureSeule();
    void nomsLongs_data();
    void nomsLongs();
    void nettoyageParDebut();
    void lectureEnErreur_data();
    void lectureEnErreur();
    void suppression_data();
    void suppression();

    void lecture_data();
    void lecture();
    void lectureDUnFichierQuiGrossit();

private:
    QString chemin(const QString& nom) const { return dossier_->filePath(nom); }
    std::unique_ptr<QTemporaryDir> dossier_; // a fresh one for each test
    QTemporaryDir lectures_;                 // the files of the reading table
};

void TestFichiers::ecritureRemplaceLeFichier()
{
    const QString f = chemin("option.ret");
    Fichiers::ecrireAtomique(f, "premier\r\n");
    QCOMPARE(contenu(f), QByteArray("premier\r\n"));
    Fichiers::ecrireAtomique(f, "second\r\n");
    QCOMPARE(contenu(f), QByteArray("second\r\n"));
    Fichiers::ecrireAtomique(f, QByteArray());
    QCOMPARE(contenu(f), QByteArray());
    QCOMPARE(QDir(dossier_->path()).entryList(QDir::Files), QStringList{"option.ret"});
}

void TestFichiers::echecAChaqueEtape_data()
{
    QTest::addColumn<Etape>("etape");
    QTest::newRow("open") << Etape::Ouverture;
    QTest::newRow("write") << Etape::Ecriture;
    QTest::newRow("sync") << Etape::Synchronisation;
    QTest::newRow("close") << Etape::Vidage;
    QTest::newRow("commit") << Etape::Renommage;
}

// A full disk at any step: the old file stays whole, no temporary is left
// behind, and the caller hears of it as error 61.
void TestFichiers::echecAChaqueEtape()
{
    QFETCH(Etape, etape);
    const QString f = chemin("bestscor.ret");
    poser(f, "ancien contenu\r\n");
    Injection injection([etape](Etape e) { return e == etape; });

    try {
        Fichiers::ecrireAtomique(f, QByteArray(100000, 'x'));
        QFAIL("no error for a failed write");
    } catch (const ErreurExecution& e) {
        QCOMPARE(e.NumeroErreur(), 61);
        QVERIFY(!e.TexteErreur().isEmpty());
    }
    QCOMPARE(contenu(f), QByteArray("ancien contenu\r\n"));
    QCOMPARE(QDir(dossier_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bestscor.ret"});

    QString raison;
    QVERIFY(!Fichiers::essayerEcrireAtomique(f, "autre", &raison));
    QVERIFY(!raison.isEmpty());
    QCOMPARE(contenu(f), QByteArray("ancien contenu\r\n"));
}

void TestFichiers::cheminsImpossibles_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("numero");
    QTest::newRow("a folder in place of the file") << "partie.sav" << 75;
    QTest::newRow("missing folder") << "absent/partie.sav" << 76;
}

void TestFichiers::cheminsImpossibles()
{
    QFETCH(QString, nom);
    QFETCH(int, numero);
    QDir(dossier_->path()).mkdir("partie.sav");
    poser(chemin("partie.sav/dedans"), "x");
    try {
        Fichiers::ecrireAtomique(chemin(nom), "donnees");
        QFAIL("no error");
    } catch (const ErreurExecution& e) {
        QCOMPARE(e.NumeroErreur(), numero);
    }
    QVERIFY(QFileInfo(chemin("partie.sav")).isDir());
    QCOMPARE(contenu(chemin("partie.sav/dedans")), QByteArray("x"));
}

void TestFichiers::dossierEnLectureSeule()
{
    if (::geteuid() == 0)
        QSKIP("permissions do not hold back root");
    const QString sous = chemin("figé");
    QVERIFY(QDir(dossier_->path()).mkdir("figé"));
    poser(sous + "/option.ret", "ancien");
    QVERIFY(::chmod(QFile::encodeName(sous).constData(), 0555) == 0);
    QString raison;
    const bool ok = Fichiers::essayerEcrireAtomique(sous + "/option.ret", "nouveau", &raison);
    ::chmod(QFile::encodeName(sous).constData(), 0755);
    QVERIFY(!ok);
    QVERIFY(!raison.isEmpty());
    QCOMPARE(contenu(sous + "/option.ret"), QByteArray("ancien"));
}

void TestFichiers::causeDeLEchec_data()
{
    QTest::addColumn<Etape>("etape");
    QTest::addColumn<int>("errno_");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texte");
    QTest::newRow("full disk on write") << Etape::Ecriture << ENOSPC << 61 << "Disque plein";
    QTest::newRow("quota on write") << Etape::Ecriture << EDQUOT << 61 << "Disque plein";
    QTest::newRow("I/O error on sync") << Etape::Synchronisation << EIO << 57
                                       << "Erreur d'entrée/sortie de périphérique";
    QTest::newRow("full disk on sync") << Etape::Synchronisation << ENOSPC << 61 << "Disque plein";
    QTest::newRow("I/O error on close") << Etape::Vidage << EIO << 57 << "Erreur d'entrée/sortie de périphérique";
    QTest::newRow("read-only on open") << Etape::Ouverture << EROFS << 70 << "Permission refusée";
    QTest::newRow("refused on open") << Etape::Ouverture << EACCES << 70 << "Permission refusée";
    QTest::newRow("not permitted on rename") << Etape::Renommage << EPERM << 70 << "Permission refusée";
    QTest::newRow("I/O error on rename") << Etape::Renommage << EIO << 57 << "Erreur d'entrée/sortie de périphérique";
    QTest::newRow("folder gone") << Etape::Ouverture << ENOENT << 76 << "Chemin d'accès introuvable";
    QTest::newRow("too many files") << Etape::Ouverture << EMFILE << 67 << "Trop de fichiers";
    QTest::newRow("busy") << Etape::Renommage << EBUSY << 75 << "Erreur d'accès au chemin ou au fichier";
}

// The error says what the system said; the old file stays whole and no
// temporary is left, whatever the step.
void TestFichiers::causeDeLEchec()
{
    QFETCH(Etape, etape);
    QFETCH(int, errno_);
    QFETCH(int, numero);
    QFETCH(QString, texte);
    const QString f = chemin("option.ret");
    poser(f, "ancien\r\n");
    InjectionErreur injection([&](Etape e) { return e == etape ? errno_ : 0; });
    const ErreurExecution e = essai(f, "nouveau\r\n");
    QCOMPARE(e.NumeroErreur(), numero);
    QCOMPARE(e.TexteErreur(), texte);
    QCOMPARE(contenu(f), QByteArray("ancien\r\n"));
    QCOMPARE(QDir(dossier_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"option.ret"});
}

// Once renamed, the new file is in place: a folder that cannot be synced is
// still told, with its cause.
void TestFichiers::echecDeLaSynchronisationDuDossier()
{
    const QString f = chemin("bestscor.ret");
    poser(f, "ancien");
    InjectionErreur injection([](Etape e) { return e == Etape::SynchronisationDossier ? EIO : 0; });
    const ErreurExecution e = essai(f, "nouveau");
    QCOMPARE(e.NumeroErreur(), 57);
    QCOMPARE(contenu(f), QByteArray("nouveau"));
    QCOMPARE(QDir(dossier_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"bestscor.ret"});
}

void TestFichiers::cibleQuiNEstPasUnFichier_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "lien-fifo";
    QTest::newRow("device node") << "nul";
    QTest::newRow("link to a device node") << "lien-nul";
    QTest::newRow("link to a folder") << "lien-dossier";
    QTest::newRow("link to nothing") << "lien-perdu";
    QTest::newRow("link loop") << "boucle";
}

// The writer refuses what the reader refuses, and replaces nothing: not the
// link, not what it names.
void TestFichiers::cibleQuiNEstPasUnFichier()
{
    QFETCH(QString, nom);
    const QString d = dossier_->path();
    QVERIFY(::mkfifo(QFile::encodeName(d + "/fifo").constData(), 0600) == 0);
    QVERIFY(QFile::link(d + "/fifo", d + "/lien-fifo"));
    QVERIFY(QDir(d).mkdir("dossier"));
    QVERIFY(QFile::link(d + "/dossier", d + "/lien-dossier"));
    QVERIFY(QFile::link(d + "/absent", d + "/lien-perdu"));
    QVERIFY(QFile::link(d + "/boucle", d + "/boucle"));
    // A node of the null device of our own, so that a faulty writer can only
    // replace something in the temporary folder.
    const bool noeud = ::mknod(QFile::encodeName(d + "/nul").constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if ((nom == "nul" || nom == "lien-nul") && !noeud)
        QSKIP("no device node can be made here");
    if (noeud)
        QVERIFY(QFile::link(d + "/nul", d + "/lien-nul"));
    QStringList avant = QDir(d).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList types;
    for (const QString& entree : avant)
        types.append(typeDe(d + "/" + entree));

    const ErreurExecution e = essai(d + "/" + nom, "donnees");
    QCOMPARE(e.NumeroErreur(), 75);
    QCOMPARE(e.TexteErreur(), QString("Erreur d'accès au chemin ou au fichier"));
    QString raison;
    QVERIFY(!Fichiers::essayerEcrireAtomique(d + "/" + nom, "donnees", &raison));
    QCOMPARE(raison, e.TexteErreur());

    QCOMPARE(QDir(d).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), avant);
    for (qsizetype i = 0; i < avant.size(); ++i)
        QCOMPARE(typeDe(d + "/" + avant[i]), types[i]);
    QVERIFY(QDir(d + "/dossier").isEmpty());
}

// A link to a regular file stays a link; the file it names is replaced.
void TestFichiers::lienVersUnFichierGarde()
{
    const QString d = dossier_->path();
    QVERIFY(QDir(d).mkdir("ailleurs"));
    poser(d + "/ailleurs/option.ret", "ancien");
    QVERIFY(QFile::link(d + "/ailleurs/option.ret", d + "/option.ret"));
    Fichiers::ecrireAtomique(d + "/option.ret", "nouveau");
    QCOMPARE(typeDe(d + "/option.ret"), "lien vers " + d + "/ailleurs/option.ret");
    QCOMPARE(contenu(d + "/ailleurs/option.ret"), QByteArray("nouveau"));
    QCOMPARE(QDir(d + "/ailleurs").entryList(QDir::Files | QDir::Hidden), QStringList{"option.ret"});
}

void TestFichiers::modeDuFichierGarde()
{
    const QString f = chemin("partie.par");
    poser(f, "ancien");
    QVERIFY(::chmod(QFile::encodeName(f).constData(), 0640) == 0);
    Fichiers::ecrireAtomique(f, "nouveau");
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(f).constData(), &st) == 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0640));
}

// The temporaries the writer really makes are the names the cleaning knows.
void TestFichiers::nomsDesProvisoires()
{
    const QString f = chemin("option.ret");
    QStringList vus;
    InjectionErreur injection([&](Etape e) {
        if (e != Etape::Renommage)
            return 0;
        vus = QDir(dossier_->path()).entryList(QDir::Files | QDir::Hidden);
        return EIO;
    });
    QCOMPARE(essai(f, "x").NumeroErreur(), 57);
    QCOMPARE(vus.size(), 1);
    QVERIFY2(Fichiers::estProvisoire(vus[0], "option.ret"), qPrintable(vus[0]));
    QVERIFY(!Fichiers::estProvisoire(vus[0], "bestscor.ret"));
}

// Only our own temporaries go: exact names, regular files.
void TestFichiers::nettoyageDesProvisoires()
{
    const QString d = dossier_->path();
    const QStringList retires{"option.ret.aB3dE9.tmp", "bestscor.ret.000000.tmp", "option.ret.ZZZZZZ.tmp"};
    const QStringList gardes{"option.ret", "bestscor.ret", "option.ret.backup", "option.ret.aB3dE.tmp",
                             "option.ret.aB3dE90.tmp", "option.ret.aB3dE9.tmpx", "option.ret.aB3-E9.tmp",
                             "option.ret.aB3dé9.tmp", "autre.ret.aB3dE9.tmp", ".option.ret.aB3dE9.tmp",
                             "xoption.ret.aB3dE9.tmp", "option.ret.aB3dE9.TMP"};
    for (const QString& nom : retires + gardes)
        poser(d + "/" + nom, "x");
    QVERIFY(QDir(d).mkdir("option.ret.dossie.tmp"));
    QVERIFY(::mkfifo(QFile::encodeName(d + "/option.ret.fifo00.tmp").constData(), 0600) == 0);
    QVERIFY(QDir(d).mkdir("ailleurs"));
    poser(d + "/ailleurs/cible", "garde");
    QVERIFY(QFile::link(d + "/ailleurs/cible", d + "/option.ret.lien00.tmp"));

    QCOMPARE(Fichiers::nettoyerProvisoires(d, {"option.ret", "bestscor.ret"}), retires.size());

    QStringList attendus = gardes + QStringList{"option.ret.dossie.tmp", "option.ret.fifo00.tmp",
                                                "option.ret.lien00.tmp", "ailleurs"};
    attendus.sort();
    QStringList restants = QDir(d).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    restants.sort();
    QCOMPARE(restants, attendus);
    QCOMPARE(contenu(d + "/ailleurs/cible"), QByteArray("garde"));
    QCOMPARE(typeDe(d + "/option.ret.fifo00.tmp"), QString("fifo"));
    // A folder that is not there is nothing to clean.
    QCOMPARE(Fichiers::nettoyerProvisoires(d + "/absent", {"option.ret"}), 0);
}

void TestFichiers::lecture_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<qint64>("limite");
    QTest::addColumn<Lecture>("attendu");
    QTest::addColumn<QByteArray>("octets");

    const QString d = lectures_.path();
    poser(d + "/dix", "0123456789");
    poser(d + "/vide", {});
    QDir(d).mkdir("dossier");
    QVERIFY(::mkfifo(QFile::encodeName(d + "/fifo").constData(), 0600) == 0);
    QVERIFY(QFile::link("/dev/zero", d + "/zero"));
    QVERIFY(QFile::link(d + "/fifo", d + "/lien-fifo"));
    QVERIFY(QFile::link(d + "/dix", d + "/lien-dix"));
    {
        // Three gigabytes of holes: the size alone must refuse it.
        QFile enorme(d + "/enorme");
        QVERIFY(enorme.open(QIODevice::WriteOnly));
        QVERIFY(enorme.resize(3LL << 30));
    }

    QTest::newRow("regular file") << "dix" << qint64(100) << Lecture::Ok << QByteArray("0123456789");
    QTest::newRow("exactly at the limit") << "dix" << qint64(10) << Lecture::Ok << QByteArray("0123456789");
    QTest::newRow("one byte over") << "dix" << qint64(9) << Lecture::TropGrand << QByteArray();
    QTest::newRow("empty file") << "vide" << qint64(100) << Lecture::Ok << QByteArray();
    QTest::newRow("link to a regular file") << "lien-dix" << qint64(100) << Lecture::Ok << QByteArray("0123456789");
    QTest::newRow("absent") << "absent" << qint64(100) << Lecture::Absent << QByteArray();
    QTest::newRow("absent folder") << "absent/dix" << qint64(100) << Lecture::Absent << QByteArray();
    QTest::newRow("folder") << "dossier" << qint64(100) << Lecture::PasOrdinaire << QByteArray();
    QTest::newRow("FIFO with no writer") << "fifo" << qint64(100) << Lecture::PasOrdinaire << QByteArray();
    QTest::newRow("link to a FIFO") << "lien-fifo" << qint64(100) << Lecture::PasOrdinaire << QByteArray();
    QTest::newRow("link to /dev/zero") << "zero" << qint64(1 << 20) << Lecture::PasOrdinaire << QByteArray();
    QTest::newRow("3 GB file") << "enorme" << qint64(1 << 20) << Lecture::TropGrand << QByteArray();
}

void TestFichiers::lecture()
{
    QFETCH(QString, nom);
    QFETCH(qint64, limite);
    QFETCH(Lecture, attendu);
    QFETCH(QByteArray, octets);
    QByteArray lu = "reste d'avant";
    QCOMPARE(Fichiers::lire(lectures_.filePath(nom), limite, lu), attendu);
    QCOMPARE(lu, octets);
}

// A file whose size says 0 but that yields bytes (as /proc files do) is
// still cut at the limit.
void TestFichiers::lectureDUnFichierQuiGrossit()
{
    QByteArray lu;
    QCOMPARE(Fichiers::lire("/proc/self/maps", 16, lu), Lecture::TropGrand);
    QVERIFY(lu.isEmpty());
    QCOMPARE(Fichiers::lire("/proc/self/maps", 1 << 24, lu), Lecture::Ok);
    QVERIFY(lu.size() > 16);
}

void TestFichiers::fichierEnLectureSeule_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("lien");
    QTest::newRow("read-only for all") << 0444 << false;
    QTest::newRow("read-only for its owner") << 0400 << false;
    QTest::newRow("no permission at all") << 0000 << false;
    QTest::newRow("a link to a read-only file") << 0444 << true;
}

// A file the user may not write is not replaced behind his back, though its
// folder would let the rename do it: refused as the system would refuse it,
// with nothing changed. Root, whom the system lets write anything, is held
// back by the file's own permissions.
void TestFichiers::fichierEnLectureSeule()
{
    QFETCH(int, mode);
    QFETCH(bool, lien);
    const QString f = chemin("Partie 1.par");
    poser(f, "ancien\r\n");
    QVERIFY(::chmod(QFile::encodeName(f).constData(), mode_t(mode)) == 0);
    const QString cible = lien ? chemin("lien.par") : f;
    if (lien)
        QVERIFY(QFile::link(f, cible));
    const QStringList avant = QDir(dossier_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const ErreurExecution e = essai(cible, "nouveau\r\n");
    QCOMPARE(e.NumeroErreur(), 70);
    QCOMPARE(e.TexteErreur(), QString("Permission refusée"));
    QString raison;
    QVERIFY(!Fichiers::essayerEcrireAtomique(cible, "nouveau", &raison));
    QCOMPARE(raison, QString("Permission refusée"));

    ::chmod(QFile::encodeName(f).constData(), 0600);
    QCOMPARE(contenu(f), QByteArray("ancien\r\n"));
    QCOMPARE(QDir(dossier_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), avant);
    if (lien)
        QCOMPARE(typeDe(cible), "lien vers " + f);
}

void TestFichiers::nomsLongs_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("extension"); // what the temporary's name still ends with
    QTest::newRow("244 bytes") << QString(240, 'a') + ".par" << ".par";
    QTest::newRow("245 bytes") << QString(241, 'a') + ".par" << ".par";
    QTest::newRow("250 bytes") << QString(246, 'b') + ".par" << ".par";
    QTest::newRow("255 bytes") << QString(251, 'c') + ".par" << ".par";
    // Two bytes a letter: a cut at 240 bytes would split one.
    QTest::newRow("255 bytes, accented") << "x" + QString(125, u'é') + ".par" << ".par";
    QTest::newRow("255 bytes, no extension") << QString(255, 'd') << "";
    QTest::newRow("255 bytes, a dot far back") << "e." + QString(253, 'e') << "";
    QTest::newRow("255 bytes, a leading dot") << "." + QString(254, 'f') << "";
}

// A name the system takes takes its temporary too: the longest names write,
// their temporary is a name of its own kind that the cleaning knows, and it
// keeps a short extension.
void TestFichiers::nomsLongs()
{
    QFETCH(QString, nom);
    QFETCH(QString, extension);
    QVERIFY(QFile::encodeName(nom).size() <= 255);
    const QString f = chemin(nom);
    poser(f, "ancien");
    Fichiers::ecrireAtomique(f, "nouveau");
    QCOMPARE(contenu(f), QByteArray("nouveau"));
    QCOMPARE(QDir(dossier_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{nom});

    QString vu;
    {
        InjectionErreur injection([&](Etape e) {
            if (e == Etape::Renommage)
                for (const QString& entree : QDir(dossier_->path()).entryList(QDir::Files | QDir::Hidden))
                    if (entree != nom)
                        vu = entree;
            return e == Etape::Renommage ? EIO : 0;
        });
        QCOMPARE(essai(f, "autre").NumeroErreur(), 57);
    }
    QVERIFY(!vu.isEmpty());
    QVERIFY(QFile::encodeName(vu).size() <= 255);
    QCOMPARE(QFile::encodeName(QFile::decodeName(QFile::encodeName(vu))), QFile::encodeName(vu));
    QVERIFY2(Fichiers::estProvisoire(vu, nom), qPrintable(vu));
    QVERIFY(!Fichiers::estProvisoire(vu, "x" + nom));
    if (!extension.isEmpty())
        QVERIFY(Fichiers::nomProvisoire(nom).endsWith(extension));
    // What a kill at that moment would leave, removed by the cleaning.
    poser(chemin(vu), "reste");
    QCOMPARE(Fichiers::nettoyerProvisoires(dossier_->path(), {nom}), 1);
    QCOMPARE(contenu(f), QByteArray("nouveau"));
}

// The cleaning of a folder of saved games: the temporaries of every name a
// rule keeps, regular files only.
void TestFichiers::nettoyageParDebut()
{
    const QString d = dossier_->path();
    const QString longue = QString(251, 'L') + ".par";
    const QStringList retires{"Partie 1.par.ab12CD.tmp", "Duo.PAR.000000.tmp",
                              Fichiers::nomProvisoire(longue) + ".Zz9Zz9.tmp"};
    const QStringList gardes{"Partie 1.par", "notes.txt.ab12CD.tmp", "Partie 1.par.ab12C.tmp",
                             "Partie 1.par.ab12CD.tmp~", "par.ab12CD.tmp"};
    for (const QString& nom : retires + gardes)
        poser(d + "/" + nom, "x");
    QVERIFY(::mkfifo(QFile::encodeName(d + "/tube.par.fifo00.tmp").constData(), 0600) == 0);
    QVERIFY(QDir(d).mkdir("dossier.par.doss00.tmp"));

    QStringList vus;
    const auto parties = [](const QString& debut) { return debut.endsWith(".par", Qt::CaseInsensitive); };
    QCOMPARE(Fichiers::nettoyerProvisoires(d, parties, &vus), retires.size());
    vus.sort();
    QStringList attendus = retires;
    attendus.sort();
    QCOMPARE(vus, attendus);
    QStringList restants = QDir(d).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    restants.sort();
    attendus = gardes + QStringList{"tube.par.fifo00.tmp", "dossier.par.doss00.tmp"};
    attendus.sort();
    QCOMPARE(restants, attendus);
}

void TestFichiers::lectureEnErreur_data()
{
    QTest::addColumn<Etape>("etape");
    QTest::addColumn<int>("errno_");
    QTest::addColumn<Lecture>("attendu");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texte");
    const QString es = "Erreur d'entrée/sortie de périphérique";
    QTest::newRow("I/O error on open") << Etape::OuvertureLecture << EIO << Lecture::Illisible << 57 << es;
    QTest::newRow("I/O error on read") << Etape::LectureDonnees << EIO << Lecture::Illisible << 57 << es;
    QTest::newRow("refused on open") << Etape::OuvertureLecture << EACCES << Lecture::Illisible << 70
                                     << "Permission refusée";
    QTest::newRow("too many files") << Etape::OuvertureLecture << EMFILE << Lecture::Illisible << 67
                                    << "Trop de fichiers";
    QTest::newRow("gone on open") << Etape::OuvertureLecture << ENOENT << Lecture::Absent << 53
                                  << "Fichier introuvable";
    QTest::newRow("unknown cause on read") << Etape::LectureDonnees << EBADF << Lecture::Illisible << 75
                                           << "Erreur d'accès au chemin ou au fichier";
}

// A read that fails says why, as a write does; nothing half read is handed on.
void TestFichiers::lectureEnErreur()
{
    QFETCH(Etape, etape);
    QFETCH(int, errno_);
    QFETCH(Lecture, attendu);
    QFETCH(int, numero);
    QFETCH(QString, texte);
    const QString f = chemin("bestscor.ret");
    poser(f, "85   12/03/15  14:22  Aubrel       85    2\r\n");
    InjectionErreur injection([&](Etape e) { return e == etape ? errno_ : 0; });

    QByteArray lu = "reste";
    int cause = -1;
    QCOMPARE(Fichiers::lire(f, 1000, lu, &cause), attendu);
    QVERIFY(lu.isEmpty());
    QCOMPARE(Fichiers::erreurLecture(attendu, cause).NumeroErreur(), numero);
    QCOMPARE(Fichiers::erreurLecture(attendu, cause).TexteErreur(), texte);
    bool tronque = true;
    lu = "reste";
    QCOMPARE(Fichiers::lireDebut(f, 10, lu, tronque, &cause), attendu);
    QVERIFY(lu.isEmpty());
    QCOMPARE(Fichiers::erreurLecture(attendu, cause).NumeroErreur(), numero);
}

void TestFichiers::suppression_data()
{
    QTest::addColumn<int>("errno_");
    QTest::addColumn<int>("numero");
    QTest::newRow("removed") << 0 << 0;
    QTest::newRow("I/O error") << EIO << 57;
    QTest::newRow("refused") << EPERM << 70;
    QTest::newRow("read-only disk") << EROFS << 70;
}

void TestFichiers::suppression()
{
    QFETCH(int, errno_);
    QFETCH(int, numero);
    const QString f = chemin("bestscor.ret");
    poser(f, "x");
    InjectionErreur injection([&](Etape e) { return e == Etape::Suppression ? errno_ : 0; });
    int vu = 0;
    try {
        Fichiers::supprimer(f);
    } catch (const ErreurExecution& e) {
        vu = e.NumeroErreur();
    }
    QCOMPARE(vu, numero);
    QCOMPARE(QFileInfo::exists(f), numero != 0);
}

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
