#include "platform/InstanceVerrou.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <pwd.h>
#include <unistd.h>

// The single-instance check: only a copy that is running stops the start;
// a lock that cannot be made lets the game start.
class TestInstance : public QObject {
    Q_OBJECT
private slots:
    void verrouImpossible_data();
    void verrouImpossible();
    void verrouTenuDansCeProcessus();
    void verrouTenuParUnAutreProcessus();
    void verrouAbandonne();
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

// A second process holds the lock while it lives.
void TestInstance::verrouTenuParUnAutreProcessus()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("tolvane.lock");
    // A lock as QLockFile writes it, naming a process that is alive.
    QProcess dormeur;
    dormeur.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(dormeur.waitForStarted());
    {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(dormeur.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    InstanceVerrou instance(dossier.path());
    QVERIFY(instance.autreInstanceLancee());
    dormeur.kill();
    QVERIFY(dormeur.waitForFinished());
    // Its process gone, the lock is taken over.
    InstanceVerrou apres(dossier.path());
    QVERIFY(!apres.autreInstanceLancee());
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
