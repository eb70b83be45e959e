#include "platform/InstanceVerrou.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <optional>
#include <vector>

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
    void verrouDUnAutreUtilisateur_data();
    void verrouDUnAutreUtilisateur();
    void copiesSimultanees_data();
    void copiesSimultanees();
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

// A second copy of the program, in a process of its own (run as the user
// uid when given): a child that checks for another copy, and keeps the lock
// it took until told to end.
struct AutreCopie {
    pid_t pid = -1;
    int fin = -1;
    char reponse = 0; // 'o' the lock taken, 'n' another copy runs, 'e' no such user
    bool tient() const { return reponse == 'o'; }
    explicit AutreCopie(const QString& dossier, uid_t uid = uid_t(-1))
    {
        int pret[2], attente[2];
        if (::pipe(pret) != 0 || ::pipe(attente) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(pret[0]);
            ::close(attente[1]);
            char r = 'e';
            if (uid == uid_t(-1) || (::setgroups(0, nullptr) == 0 && ::setgid(uid) == 0 && ::setuid(uid) == 0)) {
                InstanceVerrou copie(dossier);
                r = copie.autreInstanceLancee() ? 'n' : 'o';
                (void)!::write(pret[1], &r, 1);
                char c;
                (void)!::read(attente[0], &c, 1); // until the test closes its end
                ::_exit(0);
            }
            (void)!::write(pret[1], &r, 1);
            ::_exit(0);
        }
        ::close(pret[1]);
        ::close(attente[0]);
        fin = attente[1];
        if (::read(pret[0], &reponse, 1) != 1)
            reponse = 0;
        ::close(pret[0]);
    }
    // Ends it; the lock stays behind, naming a process that is gone.
    void terminer()
    {
        if (fin >= 0)
            ::close(fin);
        fin = -1;
        // A copy forked later holds this pipe's end too: the signal ends it
        // all the same.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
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
    QTest::newRow("hard link to a file") << "lien dur" << false;
    QTest::newRow("another user's") << "autre utilisateur" << false;
    QTest::newRow("killed while replacing it") << "provisoire" << false;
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
    } else if (genre == "lien dur") {
        QCOMPARE(::link(QFile::encodeName(ailleurs).constData(), QFile::encodeName(chemin).constData()), 0);
    } else if (genre == "provisoire") {
        poser(chemin, QByteArray::number(processusTermine()) + "\ntolvane\n" + hote + "\n");
        poser(chemin + ".k1ll3d.tmp", QByteArray::number(processusTermine()) + "\ntolvane\n" + hote + "\n");
    } else if (genre == "autre utilisateur") {
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        poser(chemin, "1\ntolvane\n" + hote + "\n");
        QCOMPARE(::chown(QFile::encodeName(chemin).constData(), 65534, 65534), 0);
    } else if (genre == "mort") {
        poser(chemin, QByteArray::number(processusTermine()) + "\ntolvane\n" + hote + "\n");
    } else if (genre == "negatif") {
        poser(chemin, "-1\ntolvane\n" + hote + "\n");
    } else if (genre.startsWith("copie")) {
        copie = std::make_unique<AutreCopie>(dossier.path());
        QVERIFY(copie->tient());
        if (genre == "copie partie")
            copie->terminer();
    }

    struct stat garde {};
    QCOMPARE(::stat(QFile::encodeName(ailleurs).constData(), &garde), 0);
    InstanceVerrou instance(dossier.path());
    QCOMPARE(instance.autreInstanceLancee(), refuse);
    QCOMPARE(instance.autreInstanceLancee(), refuse); // the answer stays
    // The file beside, even one linked under the lock's name, is the same
    // file with the same bytes.
    QFile f(ailleurs);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("à garder"));
    struct stat apres {};
    QCOMPARE(::stat(QFile::encodeName(ailleurs).constData(), &apres), 0);
    QCOMPARE(apres.st_ino, garde.st_ino);
    if (!refuse)
        QCOMPARE(apres.st_nlink, nlink_t(1)); // the lock's name is no longer one of its names
    if (refuse)
        return;
    // The lock is now ours: a regular file of ours, under one name only,
    // naming this process, and nothing left beside it.
    QCOMPARE(typeDe(chemin), QStringLiteral("fichier"));
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(chemin).constData(), &st), 0);
    QCOMPARE(st.st_uid, ::geteuid());
    QCOMPARE(st.st_nlink, nlink_t(1));
    QCOMPARE(QDir(dossier.path()).entryList({"tolvane.lock.*.tmp"}, QDir::AllEntries | QDir::Hidden), QStringList());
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

void TestInstance::verrouDUnAutreUtilisateur_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("root's, unreadable") << 0600;
    QTest::newRow("root's, readable") << 0644;
}

// In a user's own runtime folder, a lock left by root: copies run as that
// user (children that take its uid, 65534) replace it without writing into
// it, and the check stays on: a second one is refused while the first runs.
void TestInstance::verrouDUnAutreUtilisateur()
{
    QFETCH(int, mode);
    if (::geteuid() != 0)
        QSKIP("running copies as another user needs root");
    const uid_t autre = 65534;
    QTemporaryDir racine;
    QCOMPARE(::chmod(QFile::encodeName(racine.path()).constData(), 0711), 0);
    const QString dossier = racine.filePath("run");
    QVERIFY(QDir().mkdir(dossier));
    QCOMPARE(::chown(QFile::encodeName(dossier).constData(), autre, autre), 0);
    QCOMPARE(::chmod(QFile::encodeName(dossier).constData(), 0700), 0);
    const QString chemin = QDir(dossier).filePath("tolvane.lock");
    const QString garde = racine.filePath("garde"); // a second name, to see the old file after
    const QByteArray contenu = "1\ntolvane\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    poser(chemin, contenu);
    QCOMPARE(::chmod(QFile::encodeName(chemin).constData(), mode_t(mode)), 0);
    QCOMPARE(::link(QFile::encodeName(chemin).constData(), QFile::encodeName(garde).constData()), 0);
    struct stat ancien {};
    QCOMPARE(::stat(QFile::encodeName(garde).constData(), &ancien), 0);

    AutreCopie premiere(dossier, autre);
    if (premiere.reponse == 'e')
        QSKIP("this system will not run a process as uid 65534");
    QVERIFY(premiere.tient());
    AutreCopie seconde(dossier, autre);
    QCOMPARE(seconde.reponse, 'n');
    InstanceVerrou ici(dossier);
    QVERIFY(ici.autreInstanceLancee());
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(chemin).constData(), &st), 0);
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(st.st_uid, autre);
    QCOMPARE(st.st_nlink, nlink_t(1));
    QVERIFY(st.st_ino != ancien.st_ino);
    QFile verrou(chemin);
    QVERIFY(verrou.open(QIODevice::ReadOnly));
    QCOMPARE(verrou.readLine(), QByteArray::number(premiere.pid) + "\n");
    // The old file: its name given up, its bytes as they were.
    QFile vieux(garde);
    QVERIFY(vieux.open(QIODevice::ReadOnly));
    QCOMPARE(vieux.readAll(), contenu);
    premiere.terminer();
    AutreCopie troisieme(dossier, autre);
    QVERIFY(troisieme.tient());
}

namespace {
// n copies let go at the same moment, as the user uid when given: how many
// of them took the lock (each keeps it until the end).
int lanceesEnsemble(const QString& dossier, int n, uid_t uid = uid_t(-1))
{
    int depart[2];
    if (::pipe(depart) != 0)
        return -1;
    std::vector<pid_t> enfants;
    std::vector<int> reponses;
    for (int i = 0; i < n; ++i) {
        int r[2];
        if (::pipe(r) != 0)
            break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(depart[1]);
            char c;
            (void)!::read(depart[0], &c, 1); // all go when the test closes its end
            char reponse = 'e';
            std::optional<InstanceVerrou> copie; // kept to the end, as a running copy keeps it
            if (uid == uid_t(-1) || (::setgroups(0, nullptr) == 0 && ::setgid(uid) == 0 && ::setuid(uid) == 0)) {
                copie.emplace(dossier);
                reponse = copie->autreInstanceLancee() ? 'n' : 'o';
            }
            (void)!::write(r[1], &reponse, 1);
            for (;;)
                ::pause(); // holding what it took
        }
        ::close(r[1]);
        enfants.push_back(pid);
        reponses.push_back(r[0]);
    }
    ::close(depart[0]);
    ::close(depart[1]);
    int tenus = 0;
    for (int fd : reponses) {
        char reponse = 0;
        if (::read(fd, &reponse, 1) != 1 || reponse == 'e')
            tenus = -1000;
        tenus += reponse == 'o';
        ::close(fd);
    }
    for (pid_t pid : enfants) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return tenus;
}
} // namespace

void TestInstance::copiesSimultanees_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("no lock") << "aucun";
    QTest::newRow("a stale lock of ours") << "mort";
    QTest::newRow("hard link to a file") << "lien dur";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("root's, unreadable, copies as another user") << "autre utilisateur";
}

// Eight copies starting at once, whatever stood under the lock's name: one
// runs, and only one, round after round.
void TestInstance::copiesSimultanees()
{
    QFETCH(QString, genre);
    const bool autre = genre == "autre utilisateur";
    if (autre && ::geteuid() != 0)
        QSKIP("running copies as another user needs root");
    for (int tour = 0; tour < 20; ++tour) {
        QTemporaryDir racine;
        const QString dossier = racine.filePath("run");
        QVERIFY(QDir().mkdir(dossier));
        const QString chemin = QDir(dossier).filePath("tolvane.lock");
        const QString ailleurs = racine.filePath("ailleurs");
        poser(ailleurs, "à garder");
        if (genre == "mort") {
            poser(chemin, QByteArray::number(processusTermine()) + "\ntolvane\n" +
                              QSysInfo::machineHostName().toUtf8() + "\n");
        } else if (genre == "lien dur") {
            QCOMPARE(::link(QFile::encodeName(ailleurs).constData(), QFile::encodeName(chemin).constData()), 0);
        } else if (genre == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
        } else if (autre) {
            QCOMPARE(::chmod(QFile::encodeName(racine.path()).constData(), 0711), 0);
            QCOMPARE(::chown(QFile::encodeName(dossier).constData(), 65534, 65534), 0);
            poser(chemin, "1\n");
            QCOMPARE(::chmod(QFile::encodeName(chemin).constData(), 0600), 0);
        }
        const int tenus = lanceesEnsemble(dossier, 8, autre ? uid_t(65534) : uid_t(-1));
        if (tenus < 0)
            QSKIP("this system will not run a process as uid 65534");
        QCOMPARE(tenus, 1);
        QFile f(ailleurs);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("à garder"));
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
