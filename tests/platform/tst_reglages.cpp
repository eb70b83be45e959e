#include "core/Fichiers.h"
#include "platform/ReglagesFichier.h"
#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>
#include <QHostInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The real settings store, in a config folder of the test's own. Any store
// the game meets reads without blocking and without a flood of memory; a
// write is reported failed only when it failed, and keeps what the store held.
class TestReglages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void memeFichierQuAvant();
    void ecritureEtRelecture();
    void echecSignale();
    void compatibleDansLesDeuxSens();
    void magasinQuiNEstPasUnFichier_data();
    void magasinQuiNEstPasUnFichier();
    void magasinTropGrand();
    void magasinAbime_data();
    void magasinAbime();
    void clesGardees();
    void clesGardeesQuandIlDevientIllisible();
    void illisibleAuDepart_data();
    void illisibleAuDepart();
    void dossierImpossible();
    void dossierNonInscriptible();
    void echecDeSynchronisation();
    void nettoyageAuPremierAcces();

private:
    QTemporaryDir config_;
    QString ini_;
    QString dossier() const { return QFileInfo(ini_).path(); }
};

namespace {

std::unique_ptr<MagasinReglages> magasin()
{
    return std::move(Services::reels().reglages);
}

void poser(const QString& chemin, const QByteArray& octets)
{
    QVERIFY(QDir().mkpath(QFileInfo(chemin).path()));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

QByteArray contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

const QString Positions = QStringLiteral("12:3:75:1:0:8");

// Pairs of "section/key" and value: plain, quoted, escaped and typed-looking
// texts, keys outside any section and keys that need escapes.
const QList<std::pair<QString, QString>> Valeurs{
    {"Lance/Quest1", "12:3:75:1:0:8"},
    {"Developpeur/Ordinateur", "KEVX"},
    {"Developpeur/Utilisateur", "Wib"},
    {"racine", "hors section"},
    {"General/x", "section nommée General"},
    {"Sec tion/clé é", "accents éàü"},
    {"a/b/c", "trois niveaux"},
    {"Textes/blancs", "  devant et derrière  "},
    {"Textes/ponctuation", "a,b;c=d"},
    {"Textes/arobase", "@Variant(rien)"},
    {"Textes/echappes", "tab\tligne\nretour\rguillemet\"barre\\"},
    {"Textes/controle", QString("\x01" "1f") + QChar(0) + "7"},
    {"Textes/loin", QString::fromUtf8("日本 \xF0\x9F\x8E\xB2")},
    {"Textes/vide", ""},
};

} // namespace

void TestReglages::initTestCase()
{
    QVERIFY(config_.isValid());
    // Before any settings path is fixed: nothing of the real home is touched.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    ini_ = QSettings(QSettings::IniFormat, QSettings::UserScope, "Tolvane", "DirSav").fileName();
    QVERIFY(ini_.startsWith(config_.path()));
}

void TestReglages::init()
{
    QFile::remove(dossier());
    QDir(dossier()).removeRecursively();
    ::alarm(30); // a store that blocks ends the test instead of hanging it
}

void TestReglages::cleanup()
{
    ::alarm(0);
    Fichiers::injecterErreur({});
    Fichiers::injecterErreurLecture({});
    ::chmod(QFile::encodeName(dossier()).constData(), 0755);
}

// Stores written by earlier versions are found where they were.
void TestReglages::memeFichierQuAvant()
{
    QCOMPARE(ReglagesFichier::cheminUtilisateur(), ini_);
}

void TestReglages::ecritureEtRelecture()
{
    QVERIFY(magasin()->ecrire("Lance", "Quest1", Positions));
    QCOMPARE(magasin()->lire("Lance", "Quest1"), Positions);
    QCOMPARE(magasin()->lire("Lance", "Quest2", "defaut"), QString("defaut"));
    QCOMPARE(contenu(ini_), QByteArray("[Lance]\nQuest1=12:3:75:1:0:8\n"));
}

// A store that cannot be written says so to its caller.
void TestReglages::echecSignale()
{
    QVERIFY(QDir().mkpath(ini_)); // a folder where the file should be
    auto s = magasin();
    const bool ecrit = s->ecrire("Lance", "Quest1", "1:1:1:1:1:1");
    const QString raison = s->raisonEchec();
    QDir(ini_).removeRecursively();
    QVERIFY(!ecrit);
    QCOMPARE(raison, QString("Erreur d'accès au chemin ou au fichier"));
    // Once the way is clear again, the same store writes.
    QVERIFY(s->ecrire("Lance", "Quest1", "2:2:2:2:2:2"));
    QVERIFY(s->raisonEchec().isEmpty());
    QCOMPARE(magasin()->lire("Lance", "Quest1"), QString("2:2:2:2:2:2"));
}

// What Qt's settings class wrote reads the same, and what the store writes
// that class reads the same.
void TestReglages::compatibleDansLesDeuxSens()
{
    const QString ancien = config_.filePath("ancien.ini");
    {
        QSettings s(ancien, QSettings::IniFormat);
        for (const auto& [cle, valeur] : Valeurs)
            s.setValue(cle, valeur);
        s.sync();
        QCOMPARE(s.status(), QSettings::NoError);
    }
    poser(ini_, contenu(ancien));
    {
        auto s = magasin();
        for (const auto& [cle, valeur] : Valeurs) {
            const qsizetype barre = cle.indexOf('/');
            QCOMPARE(s->lire(barre < 0 ? QString() : cle.left(barre), cle.mid(barre + 1), "?"), valeur);
        }
    }

    QDir(dossier()).removeRecursively();
    {
        auto s = magasin();
        for (const auto& [cle, valeur] : Valeurs) {
            const qsizetype barre = cle.indexOf('/');
            QVERIFY(s->ecrire(barre < 0 ? QString() : cle.left(barre), cle.mid(barre + 1), valeur));
        }
    }
    const QString nouveau = config_.filePath("nouveau.ini");
    QFile::remove(nouveau);
    QVERIFY(QFile::copy(ini_, nouveau));
    QSettings relu(nouveau, QSettings::IniFormat);
    QCOMPARE(relu.status(), QSettings::NoError);
    QCOMPARE(relu.allKeys().size(), Valeurs.size());
    for (const auto& [cle, valeur] : Valeurs)
        QCOMPARE(relu.value(cle).toString(), valeur);
}

void TestReglages::magasinQuiNEstPasUnFichier_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "lien-fifo";
    QTest::newRow("folder") << "dossier";
}

// No hang and no write into it: the values take their defaults, the write
// is refused and said so, the thing stays what it was.
void TestReglages::magasinQuiNEstPasUnFichier()
{
    QFETCH(QString, genre);
    QVERIFY(QDir().mkpath(dossier()));
    const QString fifo = dossier() + "/tube";
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    if (genre == "fifo")
        QVERIFY(QFile::rename(fifo, ini_));
    else if (genre == "lien-fifo")
        QVERIFY(QFile::link(fifo, ini_));
    else
        QVERIFY(QDir().mkpath(ini_));

    auto s = magasin();
    QCOMPARE(s->lire("Lance", "Quest1", "defaut"), QString("defaut"));
    QCOMPARE(s->lire("Developpeur", "Ordinateur", "KEVX"), QString("KEVX"));
    QVERIFY(!s->ecrire("Lance", "Quest1", Positions));
    QCOMPARE(s->raisonEchec(), QString("Erreur d'accès au chemin ou au fichier"));
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(ini_).constData(), &st) == 0);
    QVERIFY(genre == "dossier" ? S_ISDIR(st.st_mode) : S_ISFIFO(st.st_mode));
}

// A store over the bound is not read at all (its first keys neither), and
// the first write replaces it with what the game holds.
void TestReglages::magasinTropGrand()
{
    QByteArray octets = "[Lance]\nQuest1=5:5:5:5:5:5\n";
    octets += QByteArray(2 << 20, ';');
    poser(ini_, octets);
    auto s = magasin();
    QCOMPARE(s->lire("Lance", "Quest1", "defaut"), QString("defaut"));
    QVERIFY(s->ecrire("Lance", "Quest2", Positions));
    QCOMPARE(contenu(ini_), QByteArray("[Lance]\nQuest2=12:3:75:1:0:8\n"));
}

void TestReglages::magasinAbime_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("lu"); // Quest1 as read, "defaut" when absent
    QTest::addColumn<QStringList>("gardees"); // lines kept in the rewritten store

    QByteArray dechets;
    for (int i = 0; i < 4096; ++i)
        dechets += char((i * 7919) % 256);
    QTest::newRow("garbage") << dechets << "defaut" << QStringList();
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Lance]\r\nQuest1=4:4:4:4:4:4\r\n[Developpeur]\r\nOrdinateur=KEVX\r\n") << "4:4:4:4:4:4"
        << QStringList{"Quest1=4:4:4:4:4:4", "Ordinateur=KEVX"};
    const QString texte = "[Lance]\r\nQuest1=4:4:4:4:4:4\r\n";
    QByteArray utf16le("\xFF\xFE");
    for (QChar c : texte)
        utf16le += char(c.unicode() & 0xFF), utf16le += char(c.unicode() >> 8);
    QTest::newRow("UTF-16") << utf16le << "defaut" << QStringList();
    QTest::newRow("lines of no form")
        << QByteArray("[Lance\nQuest1\n=sans cle\nQuest1=\"ouvert\n[Developpeur]x\nOrdinateur=KEVX ; remarque\n")
        << "ouvert" << QStringList{"Ordinateur=KEVX"};
}

// A damaged store reads what it can, and the next write succeeds and says so.
void TestReglages::magasinAbime()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, lu);
    QFETCH(QStringList, gardees);
    poser(ini_, octets);
    auto s = magasin();
    QCOMPARE(s->lire("Lance", "Quest1", "defaut"), lu);
    QVERIFY(s->ecrire("Lance", "Quest2", Positions));
    QVERIFY(s->raisonEchec().isEmpty());
    QVERIFY(s->ecrire("Lance", "Quest3", Positions));
    const QByteArray ecrit = contenu(ini_);
    for (const QString& ligne : gardees)
        QVERIFY2(ecrit.contains(ligne.toUtf8() + '\n'), ecrit.constData());
    QCOMPARE(magasin()->lire("Lance", "Quest2"), Positions);
    QCOMPARE(magasin()->lire("Lance", "Quest3"), Positions);
}

// Every key the store holds survives the rewrite as it was written: the
// developer switch, keys of other sections, values the game never reads.
void TestReglages::clesGardees()
{
    const QByteArray avant = "[General]\nracine=1\n\n[Autre]\nliste=a, b\ntype=@Variant(\\0\\0\\0\\x7f)\n"
                             "cite=\"a;b\"\n\n[Developpeur]\nOrdinateur=POSTE\nUtilisateur=moi\n\n"
                             "[Lance]\nQuest1=9:9:9:9:9:9\n";
    poser(ini_, avant);
    auto s = magasin();
    for (int q = 1; q <= 6; ++q)
        QVERIFY(s->ecrire("Lance", QStringLiteral("Quest%1").arg(q), Positions));
    const QByteArray apres = contenu(ini_);
    for (const char* ligne : {"racine=1", "liste=a, b", "type=@Variant(\\0\\0\\0\\x7f)", "cite=\"a;b\"",
                                    "Ordinateur=POSTE", "Utilisateur=moi", "Quest6=12:3:75:1:0:8"})
        QVERIFY2(apres.contains("\n" + QByteArray(ligne) + "\n"), apres.constData());
    QVERIFY(!apres.contains("9:9"));
    auto relu = magasin();
    QCOMPARE(relu->lire("Developpeur", "Ordinateur"), QString("POSTE"));
    QCOMPARE(relu->lire("Autre", "cite"), QString("a;b"));
    QCOMPARE(relu->lire("Autre", "liste", "pas un texte"), QString("pas un texte"));
}

// Damaged after it was read: the rewrite gives back the keys it held.
void TestReglages::clesGardeesQuandIlDevientIllisible()
{
    poser(ini_, "[Developpeur]\nOrdinateur=POSTE\n[Lance]\nQuest1=1:1:1:1:1:1\n");
    auto s = magasin();
    QCOMPARE(s->lire("Developpeur", "Ordinateur"), QString("POSTE"));
    poser(ini_, QByteArray(2 << 20, 'x'));
    QVERIFY(s->ecrire("Lance", "Quest1", Positions));
    QCOMPARE(contenu(ini_), QByteArray("[Developpeur]\nOrdinateur=POSTE\n\n[Lance]\nQuest1=12:3:75:1:0:8\n"));
}

void TestReglages::illisibleAuDepart_data()
{
    QTest::addColumn<int>("erreur");
    QTest::addColumn<bool>("ecrit");
    QTest::addColumn<QString>("raison");
    QTest::newRow("no permission") << int(EACCES) << false << "Permission refusée";
    QTest::newRow("I/O error") << int(EIO) << false << "Erreur d'entrée/sortie de périphérique";
    // Damage in the content is not the same: defaults, and rewritten.
    QTest::newRow("content too big") << 0 << true << QString();
}

// A store that is there but could not be read at all (no permission, an
// I/O error): its keys are unknown, so the run leaves it as it is, even
// once it could be read again; every write says it failed, and why: the
// cause seen at that first read.
void TestReglages::illisibleAuDepart()
{
    QFETCH(int, erreur);
    QFETCH(bool, ecrit);
    QFETCH(QString, raison);
    const QByteArray avant = erreur ? QByteArray("[Developpeur]\nOrdinateur=POSTE\n\n[Lance]\nQuest1=9:9:9:9:9:9\n"
                                                 "Quest2=5:5:5:5:5:5\n")
                                    : QByteArray(2 << 20, 'x');
    poser(ini_, avant);
    const QString ini = ini_;
    Fichiers::injecterErreurLecture([=](const QString& chemin) { return chemin == ini ? erreur : 0; });
    auto s = magasin();
    QCOMPARE(s->lire("Lance", "Quest1", "defaut"), QString("defaut"));
    QCOMPARE(s->ecrire("Lance", "Quest1", Positions), ecrit);
    QCOMPARE(s->raisonEchec(), raison);
    Fichiers::injecterErreurLecture({});
    QCOMPARE(s->ecrire("Lance", "Quest2", Positions), ecrit);
    QCOMPARE(s->raisonEchec(), raison);
    if (ecrit) {
        QCOMPARE(contenu(ini_), QByteArray("[Lance]\nQuest1=12:3:75:1:0:8\nQuest2=12:3:75:1:0:8\n"));
        return;
    }
    QCOMPARE(contenu(ini_), avant);
    QCOMPARE(QDir(dossier()).entryList(QDir::Files | QDir::Hidden), QStringList{"DirSav.ini"});
    // The next run reads it whole.
    QCOMPARE(magasin()->lire("Developpeur", "Ordinateur"), QString("POSTE"));
}

// Where the store's folder should be there is a file.
void TestReglages::dossierImpossible()
{
    QVERIFY(QDir().mkpath(QFileInfo(dossier()).path()));
    poser(dossier(), "pas un dossier");
    auto s = magasin();
    QCOMPARE(s->lire("Lance", "Quest1", "defaut"), QString("defaut"));
    QVERIFY(!s->ecrire("Lance", "Quest1", Positions));
    QCOMPARE(s->raisonEchec(), QString("Chemin d'accès introuvable"));
    QCOMPARE(contenu(dossier()), QByteArray("pas un dossier"));
}

void TestReglages::dossierNonInscriptible()
{
    if (::geteuid() == 0)
        QSKIP("permissions do not hold back root");
    poser(ini_, "[Lance]\nQuest1=1:1:1:1:1:1\n");
    QVERIFY(::chmod(QFile::encodeName(dossier()).constData(), 0555) == 0);
    auto s = magasin();
    QVERIFY(!s->ecrire("Lance", "Quest1", Positions));
    QCOMPARE(s->raisonEchec(), QString("Permission refusée"));
    QCOMPARE(contenu(ini_), QByteArray("[Lance]\nQuest1=1:1:1:1:1:1\n"));

    // No store yet, and its folder cannot be made.
    QVERIFY(::chmod(QFile::encodeName(dossier()).constData(), 0755) == 0);
    QDir(dossier()).removeRecursively();
    const QByteArray config = QFile::encodeName(QFileInfo(dossier()).path());
    QVERIFY(::chmod(config.constData(), 0555) == 0);
    auto neuf = magasin();
    const bool ecrit = neuf->ecrire("Lance", "Quest1", Positions);
    ::chmod(config.constData(), 0700);
    QVERIFY(!ecrit);
    QCOMPARE(neuf->raisonEchec(), QString("Permission refusée"));
}

// A sync that fails is a failed write: the old store stays whole.
void TestReglages::echecDeSynchronisation()
{
    const QByteArray avant = "[Lance]\nQuest1=1:1:1:1:1:1\n";
    poser(ini_, avant);
    auto s = magasin();
    Fichiers::injecterErreur([](Fichiers::Etape e) { return e == Fichiers::Etape::Synchronisation ? EIO : 0; });
    QVERIFY(!s->ecrire("Lance", "Quest1", Positions));
    Fichiers::injecterErreur({});
    QCOMPARE(s->raisonEchec(), QString("Erreur d'entrée/sortie de périphérique"));
    QCOMPARE(contenu(ini_), avant);
    QCOMPARE(QDir(dossier()).entryList(QDir::Files | QDir::Hidden), QStringList{"DirSav.ini"});
    QVERIFY(s->ecrire("Lance", "Quest1", Positions));
    QCOMPARE(magasin()->lire("Lance", "Quest1"), Positions);
}

// What a killed write left beside the store goes at the first read; a lock
// still held by a live process stays.
void TestReglages::nettoyageAuPremierAcces()
{
    poser(ini_, "[Lance]\nQuest1=1:1:1:1:1:1\n");
    poser(ini_ + ".Ab12Cd.tmp", "[Lance]\nQuest1=moitié");
    poser(ini_ + ".backup", "garde");
    poser(dossier() + "/autre.ini.Ab12Cd.tmp", "garde");
    // A lock whose owner is gone: a child that has ended.
    const pid_t enfant = ::fork();
    if (enfant == 0)
        ::_exit(0);
    QVERIFY(enfant > 0);
    QCOMPARE(::waitpid(enfant, nullptr, 0), enfant);
    const QByteArray hote = QSysInfo::machineHostName().toUtf8();
    poser(ini_ + ".lock", QByteArray::number(enfant) + "\ntolvane\n" + hote + "\n");

    QCOMPARE(magasin()->lire("Lance", "Quest1"), QString("1:1:1:1:1:1"));
    QStringList restants = QDir(dossier()).entryList(QDir::Files | QDir::Hidden);
    restants.sort();
    QCOMPARE(restants, (QStringList{"DirSav.ini", "DirSav.ini.backup", "autre.ini.Ab12Cd.tmp"}));

    // Our own process is alive: its lock is not stale.
    const QByteArray nomProcessus = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    poser(ini_ + ".lock", QByteArray::number(::getpid()) + "\n" + nomProcessus + "\n" + hote + "\n");
    QCOMPARE(magasin()->lire("Lance", "Quest1"), QString("1:1:1:1:1:1"));
    QVERIFY(QFile::exists(ini_ + ".lock"));
}

QTEST_GUILESS_MAIN(TestReglages)
#include "tst_reglages.moc"
