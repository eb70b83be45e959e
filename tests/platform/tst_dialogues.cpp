#include "platform/DialoguesFichiers.h"
#include "platform/MessagesQt.h"
#include "support/PiloteModal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <sys/stat.h>

// The real file dialogs of saved games, driven from the event loop as a
// player would fill them, and Qt's French texts loaded at start.
class TestDialogues : public QObject {
    Q_OBJECT
private slots:
    void traductionIntrouvable_data();
    void traductionIntrouvable();
    void ouvrirUnNomQuiNExistePas();
    void enregistrer_data();
    void enregistrer();
    void remplacerUnNomComplete_data();
    void remplacerUnNomComplete();
    void annuler_data();
    void annuler();
    void auDessusDeTout_data();
    void auDessusDeTout();
    void enFrancais();
    void listeEnFrancais();
};

namespace {

// The dialog's own button, as Enter presses it, once the step has returned:
// a question it asks then reaches the next step.
void accepter(QFileDialog* d) { QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection); }

QLineEdit* nomFichier(QFileDialog* d) { return d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

QString texteAccepter(QFileDialog* d)
{
    auto* boutons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!boutons)
        return {};
    QPushButton* b = boutons->button(QDialogButtonBox::Open) ? boutons->button(QDialogButtonBox::Open)
                                                             : boutons->button(QDialogButtonBox::Save);
    return b ? b->text() : QString();
}

const QString Filtre = QStringLiteral("Tolvane (*.par)");

} // namespace

void TestDialogues::traductionIntrouvable_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("no folder given") << "vide";
    QTest::newRow("folder missing") << "absent";
    QTest::newRow("no translation in it") << "sans";
    QTest::newRow("not a translation") << "faux";
    QTest::newRow("a pipe by that name") << "tube";
    QTest::newRow("a folder by that name") << "dossier";
}

// A translation that cannot be loaded leaves Qt's texts in English, without a
// hang on a pipe and without stopping anything.
void TestDialogues::traductionIntrouvable()
{
    QFETCH(QString, cas);
    QTemporaryDir dossier;
    const QString qm = dossier.filePath(QStringLiteral("qtbase_fr.qm"));
    QString chemin = dossier.path();
    if (cas == "vide") {
        chemin.clear();
    } else if (cas == "absent") {
        chemin = dossier.filePath(QStringLiteral("absent"));
    } else if (cas == "faux") {
        QFile f(qm);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    } else if (cas == "tube") {
        QCOMPARE(::mkfifo(QFile::encodeName(qm).constData(), 0644), 0);
    } else if (cas == "dossier") {
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("qtbase_fr.qm")));
    }
    QVERIFY(!installerTraductionQt(chemin));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
}

// The open dialog does not ask for an existing file: a typed name that does
// not exist comes back to the game, which refuses it with its own message.
void TestDialogues::ouvrirUnNomQuiNExistePas()
{
    QTemporaryDir dossier;
    Pilote pilote;
    QString titre, repertoire;
    QStringList filtres;
    pilote.ajouter([&](QWidget* m) {
        QFileDialog* d = dialogue(m);
        QVERIFY(d);
        titre = d->windowTitle();
        repertoire = d->directory().absolutePath();
        filtres = d->nameFilters();
        nomFichier(d)->setText(QStringLiteral("absente.par"));
        accepter(d);
    });
    DialoguesQt dialogues;
    const std::optional<QString> choix =
        dialogues.ouvrir(QStringLiteral("Ouvrir une partie enregistrée ..."), dossier.path() + '/', Filtre);
    QVERIFY(pilote.toutFait());
    QCOMPARE(pilote.imprevus, QStringList());
    QCOMPARE(titre, QStringLiteral("Ouvrir une partie enregistrée ..."));
    QCOMPARE(repertoire, QDir(dossier.path()).absolutePath());
    QCOMPARE(filtres, QStringList{Filtre});
    QVERIFY(choix);
    QCOMPARE(*choix, dossier.filePath(QStringLiteral("absente.par")));
}

void TestDialogues::enregistrer_data()
{
    QTest::addColumn<QString>("propose");  // the game's proposal; "<path>" for the full path of the last save
    QTest::addColumn<QString>("tape");     // what the player types, empty to keep the proposal
    QTest::addColumn<QString>("attendu");  // the file name returned
    QTest::newRow("the proposal kept") << "Partie 1.par" << "" << "Partie 1.par";
    QTest::newRow("typed without an extension") << "Partie 1.par" << "Ma partie" << "Ma partie.par";
    QTest::newRow("typed with it") << "Partie 1.par" << "essai.par" << "essai.par";
    QTest::newRow("another extension kept") << "Partie 1.par" << "essai.txt" << "essai.txt";
    QTest::newRow("a double quote and other signs") << "Partie 1.par" << "tést:*?\"<>|.par" << "tést:*?\"<>|.par";
    QTest::newRow("quotes, no extension") << "Partie 1.par" << "\"Zoé\" 2" << "\"Zoé\" 2.par";
    QTest::newRow("the last save's full path") << "<path>" << "" << "Ancienne.par";
}

void TestDialogues::enregistrer()
{
    QFETCH(QString, propose);
    QFETCH(QString, tape);
    QFETCH(QString, attendu);
    QTemporaryDir dossier;
    if (propose == "<path>")
        propose = dossier.filePath(QStringLiteral("Ancienne.par"));
    Pilote pilote;
    QString affiche, repertoire;
    pilote.ajouter([&](QWidget* m) {
        QFileDialog* d = dialogue(m);
        QVERIFY(d);
        QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
        affiche = nomFichier(d)->text();
        repertoire = d->directory().absolutePath();
        if (!tape.isEmpty())
            nomFichier(d)->setText(tape);
        accepter(d);
    });
    DialoguesQt dialogues;
    const std::optional<QString> choix = dialogues.enregistrer(QStringLiteral("Enregistrer la partie sous ..."),
                                                               dossier.path() + '/', propose, Filtre);
    QVERIFY(pilote.toutFait());
    QCOMPARE(pilote.imprevus, QStringList());
    QCOMPARE(affiche, QFileInfo(propose).fileName());
    QCOMPARE(repertoire, QDir(dossier.path()).absolutePath());
    QVERIFY(choix);
    QCOMPARE(*choix, dossier.filePath(attendu));
}

void TestDialogues::remplacerUnNomComplete_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("existant");
    QTest::addColumn<bool>("oui");
    QTest::newRow("extension added, yes") << "essai" << "essai.par" << true;
    QTest::newRow("extension added, no") << "essai" << "essai.par" << false;
    QTest::newRow("double quote, yes") << "la \"belle\"" << "la \"belle\".par" << true;
    QTest::newRow("double quote, no") << "la \"belle\".par" << "la \"belle\".par" << false;
}

// The question before replacing a file is about the file the name leads to,
// once the extension is added and whatever signs the name holds; No keeps
// the dialog open and the file whole.
void TestDialogues::remplacerUnNomComplete()
{
    QFETCH(QString, tape);
    QFETCH(QString, existant);
    QFETCH(bool, oui);
    QTemporaryDir dossier;
    QFile f(dossier.filePath(existant));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("avant");
    f.close();
    Pilote pilote;
    QString question;
    pilote.ajouter([&](QWidget* m) {
        QFileDialog* d = dialogue(m);
        QVERIFY(d);
        nomFichier(d)->setText(tape);
        accepter(d);
    });
    pilote.ajouter([&](QWidget* m) {
        auto* b = qobject_cast<QMessageBox*>(m);
        QVERIFY(b);
        question = b->text();
        b->button(oui ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    if (!oui)
        pilote.ajouter([&](QWidget* m) {
            QFileDialog* d = dialogue(m);
            QVERIFY(d);
            d->reject();
        });
    DialoguesQt dialogues;
    const std::optional<QString> choix = dialogues.enregistrer(QStringLiteral("Enregistrer la partie sous ..."),
                                                               dossier.path(), QStringLiteral("Partie 1.par"), Filtre);
    QVERIFY(pilote.toutFait());
    QCOMPARE(pilote.imprevus, QStringList());
    QVERIFY2(question.contains(existant), qPrintable(question));
    QCOMPARE(choix.has_value(), oui);
    if (oui)
        QCOMPARE(*choix, f.fileName());
}

void TestDialogues::annuler_data()
{
    QTest::addColumn<bool>("ouvrir");
    QTest::newRow("open") << true;
    QTest::newRow("save") << false;
}

void TestDialogues::annuler()
{
    QFETCH(bool, ouvrir);
    QTemporaryDir dossier;
    Pilote pilote;
    pilote.ajouter([&](QWidget* m) {
        QFileDialog* d = dialogue(m);
        QVERIFY(d);
        nomFichier(d)->setText(QStringLiteral("x.par"));
        d->reject();
    });
    DialoguesQt dialogues;
    const std::optional<QString> choix =
        ouvrir ? dialogues.ouvrir(QStringLiteral("Ouvrir"), dossier.path(), Filtre)
               : dialogues.enregistrer(QStringLiteral("Enregistrer"), dossier.path(), QStringLiteral("a.par"), Filtre);
    QVERIFY(pilote.toutFait());
    QVERIFY(!choix);
}

void TestDialogues::auDessusDeTout_data()
{
    QTest::addColumn<QString>("quoi");
    QTest::newRow("message box") << "boite";
    QTest::newRow("open dialog") << "ouvrir";
    QTest::newRow("save dialog") << "enregistrer";
}

// A window that stays on top (the error window) is up and active: a box or
// a dialog opened then still comes above it, where the player can answer.
void TestDialogues::auDessusDeTout()
{
    QFETCH(QString, quoi);
    QWidget dessus;
    dessus.setWindowFlag(Qt::WindowStaysOnTopHint);
    dessus.show();
    dessus.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&dessus));
    QTemporaryDir dossier;
    Pilote pilote;
    bool auDessus = false;
    pilote.ajouter([&](QWidget* m) {
        auDessus = m->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        if (auto* b = qobject_cast<QMessageBox*>(m))
            b->buttons().first()->click();
        else if (auto* d = qobject_cast<QDialog*>(m))
            d->reject();
    });
    if (quoi == "boite")
        messagesQt()->afficher(QStringLiteral("Fichier erroné."), ServiceMessages::Critique, QStringLiteral("Tolvane"));
    else if (quoi == "ouvrir")
        DialoguesQt().ouvrir(QStringLiteral("Ouvrir"), dossier.path(), Filtre);
    else
        DialoguesQt().enregistrer(QStringLiteral("Enregistrer"), dossier.path(), QStringLiteral("a.par"), Filtre);
    QVERIFY(pilote.toutFait());
    QCOMPARE(pilote.imprevus, QStringList());
    QVERIFY(auDessus);
}

// With Qt's French texts loaded the dialogs and the question before replacing
// a file read French; Yes replaces the file.
void TestDialogues::enFrancais()
{
    const QString traductions = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(QDir(traductions).filePath(QStringLiteral("qtbase_fr.qm"))))
        QSKIP("Qt's French translation is not installed");
    QVERIFY(installerTraductionQt(traductions));

    QTemporaryDir dossier;
    QFile existant(dossier.filePath(QStringLiteral("Partie 1.par")));
    QVERIFY(existant.open(QIODevice::WriteOnly));
    existant.close();

    Pilote pilote;
    QString bouton, libelle, question;
    QStringList reponses;
    pilote.ajouter([&](QWidget* m) {
        QFileDialog* d = dialogue(m);
        QVERIFY(d);
        bouton = texteAccepter(d);
        if (auto* l = d->findChild<QLabel*>(QStringLiteral("fileNameLabel")))
            libelle = l->text();
        accepter(d);
    });
    pilote.ajouter([&](QWidget* m) {
        auto* b = qobject_cast<QMessageBox*>(m);
        QVERIFY(b);
        question = b->text();
        for (QAbstractButton* r : b->buttons())
            reponses << r->text();
        b->button(QMessageBox::Yes)->click();
    });
    DialoguesQt dialogues;
    const std::optional<QString> choix = dialogues.enregistrer(QStringLiteral("Enregistrer la partie sous ..."),
                                                               dossier.path(), QStringLiteral("Partie 1.par"), Filtre);
    QVERIFY(pilote.toutFait());
    QCOMPARE(pilote.imprevus, QStringList());
    QVERIFY(choix);
    QCOMPARE(*choix, existant.fileName());
    QCOMPARE(bouton, QStringLiteral("&Enregistrer"));
    QCOMPARE(libelle, QStringLiteral("&Nom de fichier :"));
    QVERIFY2(question.contains(QStringLiteral("existe déjà")), qPrintable(question));
    reponses.sort();
    QCOMPARE(reponses, (QStringList{QStringLiteral("&Non"), QStringLiteral("&Oui")}));
}

// Under a machine locale that is not French, a game saved as "essai" is
// listed by the open dialog as "essai.par", its size, type and date in French.
void TestDialogues::listeEnFrancais()
{
    QCOMPARE(QLocale::system().language(), QLocale::C);
    localeFrancaise();
    QTemporaryDir dossier;
    Pilote pilote;
    pilote.ajouter([&](QWidget* m) {
        QFileDialog* d = dialogue(m);
        QVERIFY(d);
        nomFichier(d)->setText(QStringLiteral("essai"));
        accepter(d);
    });
    DialoguesQt dialogues;
    const std::optional<QString> enregistre = dialogues.enregistrer(
        QStringLiteral("Enregistrer la partie sous ..."), dossier.path(), QStringLiteral("Partie 1.par"), Filtre);
    QVERIFY(enregistre);
    QFile f(*enregistre);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("1\r\n2\r\n0\r\nZo\xE9\r\n").leftJustified(119, 'x'));
    f.close();

    QStringList ligne;
    pilote.ajouter([&](QWidget* m) {
        QFileDialog* d = dialogue(m);
        QVERIFY(d);
        auto* vue = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(vue);
        QAbstractItemModel* modele = vue->model();
        // The list is filled from a thread of its own.
        QTRY_VERIFY_WITH_TIMEOUT(modele->rowCount(vue->rootIndex()) == 1 &&
                                     !modele->index(0, 2, vue->rootIndex()).data().toString().isEmpty(),
                                 4000);
        for (int colonne = 0; colonne < 4; ++colonne)
            ligne << modele->index(0, colonne, vue->rootIndex()).data().toString();
        d->reject();
    });
    dialogues.ouvrir(QStringLiteral("Ouvrir une partie enregistrée ..."), dossier.path(), Filtre);
    QVERIFY(pilote.toutFait());
    QCOMPARE(pilote.imprevus, QStringList());
    QCOMPARE(ligne.size(), 4);
    QCOMPARE(ligne[0], QStringLiteral("essai.par"));
    QCOMPARE(ligne[1], QStringLiteral("119 octets"));
    // Typed by its name: the dialog's own type.
    QCOMPARE(ligne[2], QStringLiteral("Tolvane"));
    QCOMPARE(ligne[3], QLocale(QLocale::French, QLocale::France)
                           .toString(QFileInfo(f.fileName()).lastModified(), QLocale::ShortFormat));
}

// The machine's locale is not French here, whatever the machine running the
// tests: the French must come from the program.
int main(int argc, char* argv[])
{
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    TestDialogues test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dialogues.moc"
