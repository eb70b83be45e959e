#include "platform/InstanceVerrou.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The single-instance check: only a copy that is running stops the start;
// a lock that cannot be made lets the game start; whatever else stands
// under the lock's name never hangs the start and is taken over.
class TestInstance : public QObject {
    Q_OBJECT
private slots:
    void verrouImpossible_data();
    void verrouImpossible();
    void verrouTenuDansCeProcessus();
    void verrouNommantUnAutreProgramme();
    void verrouAbandonne();
    void verrouAbime_data();
    void verrouAbime();
    void dossierDExecutionDeLUtilisateur();
    void sansDossierDExecution_data();
    void sansDossierDExecution();
};

void TestInstance::verrouImpossible_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("missing folder") << "manquant";
    QTest::newRow("a file where the folder should be") << "fichier";
    QTest::newRow("read-only folder") << "lecture";
}

// The lock file cannot be created (a full or unwritable runtime folder
// fails the same way): the game starts.
void TestInstance::verrouImpossible()
{
    QFETCH(QString, genre);
    QTemporaryDir racine;
    QString dossier = racine.filePath("run");
    if (genre == "fichier") {
        QFile f(dossier);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (genre == "lecture") {
        QVERIFY(QDir().mkdir(dossier));
        QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile essai(QDir(dossier).filePath("essai"));
        if (essai.open(QIODevice::WriteOnly)) {
            essai.remove();
            QSKIP("running with rights that ignore folder permissions");
        }
    }
    InstanceVerrou instance(dossier);
    QVERIFY(!instance.autreInstanceLancee());
    QVERIFY(!instance.autreInstanceLancee()); // the answer stays
    QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestInstance::verrouTenuDansCeProcessus()
{
    QTemporaryDir dossier;
    QLockFile tenu(dossier.filePath("tolvane.lock"));
    QVERIFY(tenu.tryLock(0));
    InstanceVerrou instance(dossier.path());
    QVERIFY(instance.autreInstanceLancee());
    tenu.unlock();
    InstanceVerrou ensuite(dossier.path());
    QVERIFY(!ensuite.autreInstanceLancee());
    // Held now by the first copy: the next one is refused.
    InstanceVerrou seconde(dossier.path());
    QVERIFY(seconde.autreInstanceLancee());
}

// A lock naming a live process of another program (its pid reused since)
// is stale: the game starts and takes it over.
void TestInstance::verrouNommantUnAutreProgramme()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("tolvane.lock");
    QProcess dormeur;
    dormeur.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(dormeur.waitForStarted());
    {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(dormeur.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    InstanceVerrou instance(dossier.path());
    QVERIFY(!instance.autreInstanceLancee());
    InstanceVerrou seconde(dossier.path());
    QVERIFY(seconde.autreInstanceLancee());
    dormeur.kill();
    QVERIFY(dormeur.waitForFinished());
}

// A lock file that names no process (cut short by a crash) never stops the start.
void TestInstance::verrouAbandonne()
{
    QTemporaryDir dossier;
    {
        QFile f(dossier.filePath("tolvane.lock"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    InstanceVerrou instance(dossier.path());
    QVERIFY(!instance.autreInstanceLancee());
}

namespace {

// A second copy of the program, in a process of its own: a child that
// takes the lock and keeps it until told to end.
struct AutreCopie {
    pid_t pid = -1;
    int fin = -1;
    explicit AutreCopie(const QString& dossier)
    {
        int pret[2], attente[2];
        if (::pipe(pret) != 0 || ::pipe(attente) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(pret[0]);
            ::close(attente[1]);
            InstanceVerrou copie(dossier);
            const char reponse = copie.autreInstanceLancee() ? 'n' : 'o';
            (void)!::write(pret[1], &reponse, 1);
            char c;
            (void)!::read(attente[0], &c, 1); // until the test closes its end
            ::_exit(0);
        }
        ::close(pret[1]);
        ::close(attente[0]);
        fin = attente[1];
        char reponse = 0;
        if (::read(pret[0], &reponse, 1) != 1 || reponse != 'o')
            pid = -1;
        ::close(pret[0]);
    }
    // Ends it; the lock stays behind, naming a process that is gone.
    void terminer()
    {
        if (fin >= 0)
            ::close(fin);
        fin = -1;
        if (pid > 0)
            ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~AutreCopie() { terminer(); }
};

pid_t processusTermine()
{
    const pid_t enfant = ::fork();
    if (enfant == 0)
        ::_exit(0);
    ::waitpid(enfant, nullptr, 0);
    return enfant;
}

void poser(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

QString typeDe(const QString& chemin)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(chemin).constData(), &st) != 0)
        return QStringLiteral("absent");
    if (S_ISREG(st.st_mode))
        return QStringLiteral("fichier");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("dossier");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("lien");
    return QStringLiteral("autre");
}

} // namespace

void TestInstance::verrouAbime_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("refuse");
    QTest::newRow("none") << "aucun" << false;
    QTest::newRow("empty") << "vide" << false;
    QTest::newRow("garbage") << "n'importe quoi" << false;
    QTest::newRow("binary") << "binaire" << false;
    QTest::newRow("huge") << "enorme" << false;
    QTest::newRow("another host's") << "autre machine" << false;
    QTest::newRow("empty folder") << "dossier vide" << false;
    QTest::newRow("folder with a file") << "dossier plein" << false;
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link to /dev/zero") << "lien zero" << false;
    QTest::newRow("link to a file") << "lien fichier" << false;
    QTest::newRow("link to nothing") << "lien perdu" << false;
    QTest::newRow("dead pid") << "mort" << false;
    QTest::newRow("negative pid") << "negatif" << false;
    QTest::newRow("live copy") << "copie" << true;
    QTest::newRow("live copy, then gone") << "copie partie" << false;
}

// Whatever stands under the lock's name: the answer comes at once (a hang
// would stall this test), only a running copy refuses the start, and
// otherwise the game holds a lock of its own that refuses the next copy;
// nothing outside the lock's name is touched.
void TestInstance::verrouAbime()
{
    QFETCH(QString, genre);
    QFETCH(bool, refuse);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("tolvane.lock");
    const QString ailleurs = dossier.filePath("ailleurs");
    poser(ailleurs, "à garder");
    const QByteArray hote = QSysInfo::machineHostName().toUtf8();
    std::unique_ptr<AutreCopie> copie;
    if (genre == "vide") {
        poser(chemin, {});
    } else if (genre == "n'importe quoi") {
        poser(chemin, "tolvane\n12ab\n\n\n");
    } else if (genre == "binaire") {
        poser(chemin, QByteArray("\0\xff\x01\n\0", 5));
    } else if (genre == "enorme") {
        poser(chemin, QByteArray(8 << 20, '7'));
    } else if (genre == "autre machine") {
        poser(chemin, QByteArray::number(::getppid()) + "\ntolvane\nune-autre-machine-" + hote + "\n");
    } else if (genre == "dossier vide") {
        QVERIFY(QDir().mkdir(chemin));
    } else if (genre == "dossier plein") {
        QVERIFY(QDir().mkdir(chemin));
        poser(chemin + "/dedans", "dedans");
    } else if (genre == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    } else if (genre == "lien zero") {
        QVERIFY(QFile::link("/dev/zero", chemin));
    } else if (genre == "lien fichier") {
        QVERIFY(QFile::link(ailleurs, chemin));
    } else if (genre == "lien perdu") {
        QVERIFY(QFile::link(dossier.filePath("nulle part"), chemin));
    } else if (genre == "mort") {
        poser(chemin, QByteArray::number(processusTermine()) + "\ntolvane\n" + hote + "\n");
    } else if (genre == "negatif") {
        poser(chemin, "-1\ntolvane\n" + hote + "\n");
    } else if (genre.startsWith("copie")) {
        copie = std::make_unique<AutreCopie>(dossier.path());
        QVERIFY(copie->pid > 0);
        if (genre == "copie partie")
            copie->terminer();
    }

    InstanceVerrou instance(dossier.path());
    QCOMPARE(instance.autreInstanceLancee(), refuse);
    QCOMPARE(instance.autreInstanceLancee(), refuse); // the answer stays
    QFile f(ailleurs);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("à garder"));
    if (refuse)
        return;
    // The lock is now ours: a regular file naming this process.
    QCOMPARE(typeDe(chemin), QStringLiteral("fichier"));
    QFile verrou(chemin);
    QVERIFY(verrou.open(QIODevice::ReadOnly));
    QCOMPARE(verrou.readLine(), QByteArray::number(::getpid()) + "\n");
    InstanceVerrou seconde(dossier.path());
    QVERIFY(seconde.autreInstanceLancee());
    if (genre == "dossier plein") {
        // Set aside, with what it held.
        const QStringList aCote = QDir(dossier.path()).entryList({"tolvane.lock.*"}, QDir::Dirs);
        QCOMPARE(aCote.size(), 1);
        QVERIFY(QFile::exists(dossier.filePath(aCote[0] + "/dedans")));
    }
}

// Through the runtime folder the desktop gives: held, then not.
void TestInstance::dossierDExecutionDeLUtilisateur()
{
    QTemporaryDir dossier;
    QFile::setPermissions(dossier.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray avant = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dossier.path()));
    {
        QLockFile tenu(dossier.filePath("tolvane.lock"));
        QVERIFY(tenu.tryLock(0));
        InstanceVerrou instance;
        QVERIFY(instance.autreInstanceLancee());
    }
    InstanceVerrou instance;
    QVERIFY(!instance.autreInstanceLancee());
    QVERIFY(QFile::exists(dossier.filePath("tolvane.lock")));
    qputenv("XDG_RUNTIME_DIR", avant);
}

void TestInstance::sansDossierDExecution_data()
{
    QTest::addColumn<QString>("xdg"); // "-": unset; else a folder under a plain file
    QTest::addColumn<bool>("repliLache"); // the fallback folder exists, readable by all
    QTest::newRow("unset") << "-" << false;
    QTest::newRow("naming a folder that cannot be made") << "fichier/run" << false;
    QTest::newRow("unset, fallback folder not private") << "-" << true;
}

// Without a runtime folder the lock takes the desktop's usual fallback,
// runtime-<user> in the temporary folder: a second copy is still refused.
namespace {
// An environment variable set for one test, given back whatever happens.
struct VariableTemporaire {
    VariableTemporaire(const char* nom, const QByteArray& valeur) : nom_(nom), avant_(qgetenv(nom))
    {
        if (valeur.isNull())
            qunsetenv(nom);
        else
            qputenv(nom, valeur);
    }
    ~VariableTemporaire()
    {
        if (avant_.isNull())
            qunsetenv(nom_);
        else
            qputenv(nom_, avant_);
    }
    const char* nom_;
    QByteArray avant_;
};
} // namespace

// Without a runtime folder the lock takes the desktop's usual fallback,
// runtime-<user> in the temporary folder: a second copy is still refused.
void TestInstance::sansDossierDExecution()
{
    QFETCH(QString, xdg);
    QFETCH(bool, repliLache);
    QTemporaryDir temporaire;
    QVERIFY(temporaire.isValid());
    VariableTemporaire tmp("TMPDIR", QFile::encodeName(temporaire.path()));
    VariableTemporaire execution("XDG_RUNTIME_DIR",
                                 xdg == "-" ? QByteArray() : QFile::encodeName(temporaire.filePath(xdg)));
    if (xdg != "-") {
        QFile fichier(temporaire.filePath(QStringLiteral("fichier")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    const passwd* utilisateur = ::getpwuid(::geteuid());
    QVERIFY(utilisateur);
    const QString repli = temporaire.filePath(QStringLiteral("runtime-") + QFile::decodeName(utilisateur->pw_name));
    if (repliLache) {
        QVERIFY(QDir().mkdir(repli));
        QFile::setPermissions(repli, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                         QFileDevice::ExeOther);
    }
    InstanceVerrou premiere;
    QVERIFY(!premiere.autreInstanceLancee());
    QVERIFY(QFile::exists(QDir(repli).filePath("tolvane.lock")));
    InstanceVerrou seconde;
    QVERIFY(seconde.autreInstanceLancee());
}

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
