#include "core/Fichiers.h"
#include "platform/ErreurExecution.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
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
    QTest::newRow("flush") << Etape::Vidage;
    QTest::newRow("commit") << Etape::Validation;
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

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
