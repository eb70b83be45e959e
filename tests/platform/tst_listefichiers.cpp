#include "platform/DialoguesFichiers.h"
#include "support/PiloteModal.h"

#include <QHeaderView>
#include <QLibraryInfo>
#include <QMimeDatabase>
#include <QScrollBar>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

// The list of files in the game's open and save dialogs: what it reads to
// show a folder, and how its columns show French sizes, types and dates.
class TestListeFichiers : public QObject {
    Q_OBJECT
private slots:
    void listerSansLire_data();
    void listerSansLire();
    void colonnesEntieres_data();
    void colonnesEntieres();
};

namespace {

const QString Filtre = QStringLiteral("Tolvane (*.par)");

// The start of a PNG image: what a reader of bytes takes for one.
const QByteArray OctetsPng = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489");

void ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

// The rows of the dialog's list by name, once the list has typed the files
// named: it is filled from a thread of its own.
void lignesListees(QFileDialog* d, const QStringList& attendus, QMap<QString, QModelIndex>& lignes)
{
    auto* vue = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(vue);
    const auto lire = [&] {
        lignes.clear();
        QAbstractItemModel* modele = vue->model();
        for (int r = 0; r < modele->rowCount(vue->rootIndex()); ++r) {
            const QModelIndex nom = modele->index(r, 0, vue->rootIndex());
            if (!modele->index(r, 2, vue->rootIndex()).data().toString().isEmpty())
                lignes.insert(nom.data().toString(), nom);
        }
        for (const QString& a : attendus)
            if (!lignes.contains(a))
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(lire(), 4000);
}

// The names of the folder's entries that were opened since the watch began.
QStringList ouverts(int veille)
{
    QStringList noms;
    alignas(inotify_event) char tampon[8192];
    for (;;) {
        const ssize_t n = ::read(veille, tampon, sizeof tampon);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
            // The folder's own opening, to list it, comes without a name.
            if (e->len > 0 && (e->mask & (IN_OPEN | IN_ACCESS)))
                noms << QString::fromLocal8Bit(e->name);
            i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
    noms.removeDuplicates();
    return noms;
}

} // namespace

void TestListeFichiers::listerSansLire_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("tube");
    QTest::addColumn<QString>("type");  // the list's type, or the MIME type whose name it shows
    QTest::newRow("a PNG's bytes named .par") << "x.par" << false << "Tolvane";
    QTest::newRow("a PNG's bytes, no extension") << "sansnom" << false << "application/octet-stream";
    QTest::newRow("text named .png") << "y.png" << false << "image/png";
    QTest::newRow("a pipe") << "tube.par" << true << "";
}

// The open dialog lists a folder and types its files by their names alone:
// none of them is opened, so that a file whose read never returns (as a
// kernel file in /proc) cannot freeze the game.
void TestListeFichiers::listerSansLire()
{
    QFETCH(QString, nom);
    QFETCH(bool, tube);
    QFETCH(QString, type);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(nom);
    int bout = -1;
    if (tube) {
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0644), 0);
        // Held open both ways with bytes in it, so that a wrong opening and
        // reading is seen rather than hanging the test.
        bout = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(bout >= 0);
        QCOMPARE(::write(bout, OctetsPng.constData(), OctetsPng.size()), OctetsPng.size());
    } else {
        ecrire(chemin, type == "image/png" ? QByteArray("1\r\n2\r\n") : OctetsPng);
    }
    ecrire(dossier.filePath(QStringLiteral("repere.par")), "1\r\n");
    const int veille = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(veille >= 0);
    QVERIFY(::inotify_add_watch(veille, QFile::encodeName(dossier.path()).constData(), IN_OPEN | IN_ACCESS) >= 0);

    Pilote pilote;
    QMap<QString, QString> types;
    pilote.ajouter([&](QWidget* m) {
        QFileDialog* d = dialogue(m);
        QVERIFY(d);
        d->setNameFilter(QStringLiteral("Tous (*)"));
        // The marker is typed in the same pass as every other entry.
        QStringList attendus{QStringLiteral("repere.par")};
        if (!tube)
            attendus << nom;
        QMap<QString, QModelIndex> lignes;
        lignesListees(d, attendus, lignes);
        for (auto l = lignes.cbegin(); l != lignes.cend(); ++l)
            types.insert(l.key(), l.value().siblingAtColumn(2).data().toString());
        d->reject();
    });
    DialoguesQt().ouvrir(QStringLiteral("Ouvrir une partie enregistrée ..."), dossier.path(), Filtre);
    const QStringList lus = ouverts(veille);
    ::close(veille);
    if (bout >= 0)
        ::close(bout);
    QVERIFY(pilote.toutFait());
    QCOMPARE(pilote.imprevus, QStringList());
    if (!tube)
        QCOMPARE(types.value(nom),
                 type.contains(u'/') ? QMimeDatabase().mimeTypeForName(type).comment() : type);
    QCOMPARE(lus.join(u' '), QString());
    QCOMPARE(types.value(QStringLiteral("repere.par")), QStringLiteral("Tolvane"));
}

void TestListeFichiers::colonnesEntieres_data()
{
    QTest::addColumn<bool>("ouvrir");
    QTest::addColumn<int>("autres");  // more saved games, enough for a scroll bar
    QTest::newRow("open") << true << 0;
    QTest::newRow("save") << false << 0;
    QTest::newRow("open, a long folder") << true << 60;
}

// At its first opening the list shows a French size, type and date whole,
// and its column titles too, with no need to scroll sideways.
void TestListeFichiers::colonnesEntieres()
{
    QFETCH(bool, ouvrir);
    QFETCH(int, autres);
    localeFrancaise();
    // Qt keeps the columns' widths of the last dialog closed: none here.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("Anciennes")));
    // Sizes, the longest of their unit among them: "1 023 octets", "1 024,00 Kio".
    const QList<std::pair<QString, qint64>> fichiers{{QStringLiteral("Partie 1.par"), 232},
                                                     {QStringLiteral("Partie 2.par"), 1023},
                                                     {QStringLiteral("grande.par"), 1258291},
                                                     {QStringLiteral("plus grande.par"), 1048575}};
    for (int n = 0; n < autres; ++n)
        ecrire(dossier.filePath(QStringLiteral("Autre %1.par").arg(n)), "1\r\n");
    for (const auto& [nom, taille] : fichiers) {
        QFile f(dossier.filePath(nom));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(taille));
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(23, 58)), QFileDevice::FileModificationTime));
    }

    // The titles in French when Qt's translation is there.
    installerTraductionQt(QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    Pilote pilote;
    QStringList coupes;  // the texts and titles that do not fit their column
    QStringList vus;
    int pousse = 0;      // how far the list must be scrolled to show its last column
    pilote.ajouter([&](QWidget* m) {
        QFileDialog* d = dialogue(m);
        QVERIFY(d);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QMap<QString, QModelIndex> lignes;
        QStringList attendus{QStringLiteral("Anciennes")};
        for (const auto& f : fichiers)
            attendus << f.first;
        lignesListees(d, attendus, lignes);
        auto* vue = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(vue);
        QHeaderView* entete = vue->header();
        QStyleOptionViewItem option;
        option.initFrom(vue);
        option.font = vue->font();
        option.fontMetrics = QFontMetrics(vue->font());
        for (int colonne = 1; colonne <= 3; ++colonne) {
            const int largeur = entete->sectionSize(colonne);
            const QString titre = vue->model()->headerData(colonne, Qt::Horizontal).toString();
            if (entete->sectionSizeHint(colonne) > largeur)
                coupes << titre;
            for (const QModelIndex& nom : lignes) {
                const QModelIndex cellule = nom.siblingAtColumn(colonne);
                vus << cellule.data().toString();
                if (vue->itemDelegate()->sizeHint(option, cellule).width() > largeur)
                    coupes << cellule.data().toString();
            }
        }
        if (autres > 0)
            QTRY_VERIFY_WITH_TIMEOUT(vue->verticalScrollBar()->isVisible(), 4000);
        pousse = std::max(0, entete->length() - vue->viewport()->width());
        d->reject();
    });
    if (ouvrir)
        DialoguesQt().ouvrir(QStringLiteral("Ouvrir une partie enregistrée ..."), dossier.path(), Filtre);
    else
        DialoguesQt().enregistrer(QStringLiteral("Enregistrer la partie sous ..."), dossier.path(),
                                  QStringLiteral("Partie 1.par"), Filtre);
    QVERIFY(pilote.toutFait());
    QCOMPARE(pilote.imprevus, QStringList());
    QCOMPARE(coupes.join(u'|'), QString());
    QCOMPARE(pousse, 0);
    for (const QString& texte : {QStringLiteral("232 octets"), QStringLiteral("1,20 Mio"), QStringLiteral("Tolvane"),
                                 QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment(),
                                 QStringLiteral("14/12/2026 23:58")})
        QVERIFY2(vus.contains(texte), qPrintable(vus.join(u'|')));
}

// The machine's locale is not French here, whatever the machine running the
// tests: the French must come from the program.
int main(int argc, char* argv[])
{
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    TestListeFichiers test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_listefichiers.moc"
