/*
 * Tests the home screen through a test bench (Banc), whose manual clock, arranged message replies,
 * fake shell, settings store and system names let each test start the program, move time forward
 * and then read the shared state returned by E(). Each test builds its own Banc and usually
 * reaches the shown screen through accueilVisible. It acts on controls by name, through
 * Banc::cliquer or direct widget calls, then checks the widgets, the shared state fields and the
 * side effects the bench recorded. Each data-driven test pairs a _data function that fills named
 * columns with a test that reads them back through QFETCH. The checks cover the game type frames,
 * the limits on the name boxes, the handover to the loader, the info box, quitting, the developer
 * switch, and a failed load.
 */
#include "core/Texte1252.h"
#include "pictures/Dessins.h"
#include "platform/ChameleonButton.h"
#include "platform/Controles.h"
#include "platform/Images.h"
#include "platform/Palette.h"
#include "questions/Frm3Charge.h"
#include "shell/Frm1Dem.h"
#include "shell/Frm2Dem.h"
#include "shell/FrmErr.h"
#include "shell/Modale1.h"
#include "support/Banc.h"
#include "support/TextesCoupes.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The home screen: what it shows, what it stores and where it hands over.
class TestAccueil : public QObject {
    Q_OBJECT
private slots:
    void premierLancement();
    void rienNeDepasse();
    void typeDePartieMontreSonCadre();
    void nomVide_data();
    void nomVide();
    void nomDeHuitCaracteres();
    void nomSelectionneAuFocus();
    void glisseeParSonTitreResteDansLeCadre();
    void nomColleSurUneLigne_data();
    void nomColleSurUneLigne();
    void nomQueLesFichiersGardent_data();
    void nomQueLesFichiersGardent();
    void jouerTransmetLesChoix();
    void categorieEtLongueurDuQuizz_data();
    void categorieEtLongueurDuQuizz();
    void questionnaireDuFichier_data();
    void questionnaireDuFichier();
    void optionChoisitLeQuestionnaire();
    void retourAuDessinAChaqueChargement();
    void info_data();
    void info();
    void quitter();
    void interrupteurDeveloppeur_data();
    void interrupteurDeveloppeur();
    void interrupteurArmeLaFenetreDeControle();
    void erreurAuChargement();
    void dechargement();
};

namespace {

// Start-up up to the home screen, then the 200 ms until it shows.
Frm2Dem& accueilVisible(Banc& banc)
{
    // The start must come first; the screen then shows only when the manual clock reaches 200 ms,
    // which premierLancement pins down at 199 and 200.
    banc.demarrer();
    banc.horloge->advance(200);
    // The reference belongs to the program inside banc, so it is only valid while that bench
    // lives.
    return banc.prog->frm2Dem();
}

// Controls are looked up by name with the requested widget type; the names here are plain ASCII
// literals, hence fromLatin1.
QLineEdit* boite(const Frm2Dem& f, const char* nom) { return f.controle<QLineEdit>(QString::fromLatin1(nom)); }
QRadioButton* option(const Frm2Dem& f, const QString& nom) { return f.controle<QRadioButton>(nom); }
// Builds the name of element n of the CmdJouer control array, one play button per game type, so
// jouer(type) is the button inside that type's frame.
QString jouer(int n) { return Controle::tableau(QStringLiteral("CmdJouer"), n); }

// The widget that holds the keyboard focus inside the frame, active or not.
QWidget* focus(const Frm2Dem& f) { return f.client() ? f.client()->window()->focusWidget() : nullptr; }

// Writes an options file into the bench before start-up so the home screen loads its values from
// it; only Quest varies, and the other keys are fixed CRLF-separated key=value lines.
void optionsAvecQuestionnaire(Banc& banc, int questionnaire)
{
    // Must run before demarrer, since the options are read at start-up; questionnaireDuFichier
    // calls it before accueilVisible.
    banc.ecrireFichier("option.ret", QByteArray("Quest=") + QByteArray::number(questionnaire) +
                                         "\r\nSonYN=0\r\nNomJ1=Ana\r\nNomJ2=Bo\r\nNomJ3=Cyd\r\nMinut=0\r\n"
                                         "Duree=60\r\nArretQG=1\r\nAide=2\r\nVitesse=1\r\n");
}

} // namespace

void TestAccueil::premierLancement()
{
    Banc banc;
    banc.demarrer();
    Frm2Dem& f = banc.prog->frm2Dem();
    // With no options file, the test expects Frm1Dem unloaded at this point and the home screen
    // still hidden.
    QVERIFY(!banc.prog->frm1Dem().Charge());
    QVERIFY(!f.Visible());
    // 199 ms keeps it hidden and the next millisecond shows it, so the delay is exact.
    banc.horloge->advance(199);
    QVERIFY(!f.Visible());
    banc.horloge->advance(1);
    QVERIFY(f.Visible());

    QCOMPARE(f.Caption(), QString(" Tolvane"));
    // Worked values: 412 * 15 + 30 = 6210 and 280 * 15 + 420 = 4620, while centring uses 6270 by
    // 4630, so the window stays where the design size placed it.
    QCOMPARE(f.Width(), 412 * 15.0f + 30);
    QCOMPARE(f.Height(), 280 * 15.0f + 420);
    // Centred with the design size, then resized in place.
    QCOMPARE(f.Left(), (banc.prog->modale1().Width() - 6270) / 2);
    QCOMPARE(f.Top(), (banc.prog->modale1().Height() - 4630) / 2);
    // Loading also writes the shared state: 75 questions per category, and Ouvert2Dem set to 1,
    // which goes back to 0 on unload (see dechargement).
    QCOMPARE(int(banc.E().NbQuestionsCategorie), 75);
    QCOMPARE(int(banc.E().Ouvert2Dem), 1);

    // Only Option2 starts checked among the six questionnaire options.
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(option(f, QString("Option%1").arg(n))->isChecked(), n == 2);
    QCOMPARE(boite(f, "TxtJ1")->text(), QString("Aubrel"));
    QCOMPARE(boite(f, "TxtJ2")->text(), QString("Selka"));
    QCOMPARE(boite(f, "TxtJ3")->text(), QString("Tomsy"));
    QVERIFY(option(f, "Opt1")->isChecked());
    QVERIFY(option(f, "Optio1")->isChecked());
    QVERIFY(option(f, "Op1")->isChecked());

    auto* fra1 = f.controle<QFrame>("Fra1");
    QVERIFY(fra1->isVisible());
    // The two other game frames start hidden but sit exactly where Fra1 is, so changing the game
    // type swaps frames in place.
    for (const char* nom : {"Fra2", "Fra3"}) {
        auto* fra = f.controle<QFrame>(nom);
        QVERIFY(!fra->isVisible());
        QCOMPARE(Controle::Top(fra), Controle::Top(fra1));
        QCOMPARE(Controle::Left(fra), Controle::Left(fra1));
    }
    // All four frames share the same background colour, RGB 0, 0, 128.
    for (const char* nom : {"Fra1", "Fra2", "Fra3", "Fra4"})
        QCOMPARE(f.controle<QFrame>(nom)->palette().color(QPalette::Window), QColor(0, 0, 128));
    // isVisibleTo(client) asks whether the control is hidden within the form, whatever the
    // window's own state; CmdVerrou only appears on the developer station (see
    // interrupteurDeveloppeur).
    QVERIFY(!f.controle<QWidget>("Option6")->isVisibleTo(f.client()));
    QVERIFY(!f.controle<QWidget>("CmdVerrou")->isVisibleTo(f.client()));
    // Under the mouse "Info" keeps its white text; the other buttons turn yellow.
    for (const char* nom : {"CmdInfo", "CmdQuitter"}) {
        auto* b = f.controle<chameleonButton>(nom);
        // A synthetic enter event at (5, 5) puts the button into its hover state without moving
        // the real pointer.
        QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(b, &entree);
        QVERIFY(b->survole());
        QCOMPARE(b->couleurTexte(), QString(nom) == "CmdInfo" ? Palette::blanc() : Palette::jaune());
    }
    // Like most tests here, this one ends with the bench's messagesEnOrdre check on message boxes.
    QVERIFY(banc.messagesEnOrdre());
}

// Every caption fits its control and every control its parent, in each of
// the three set-ups.
void TestAccueil::rienNeDepasse()
{
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    // CmdVerrou is forced visible so that its caption is measured too.
    f.controle<QWidget>("CmdVerrou")->show();
    QStringList depassements;
    // verifier adds a "name: needed > available" entry only on failure, so every overflow is
    // gathered and reported at once instead of stopping at the first one.
    auto verifier = [&](QWidget* w, bool tient, int besoin, int place) {
        if (!tient)
            depassements << QStringLiteral("%1: %2 > %3").arg(w->objectName()).arg(besoin).arg(place);
    };
    for (const char* type : {"Opt1", "Opt2", "Opt3"}) {
        // Each game type shows a different frame, so all checks run again for each of the three.
        Banc::cliquer(f, type);
        const auto enfants = f.client()->findChildren<QWidget*>();
        for (QWidget* w : enfants) {
            // Hidden and unnamed widgets are skipped, as are Foc and ImgF.
            if (!w->isVisibleTo(f.client()) || w->objectName() == "Foc" || w->objectName() == "ImgF" ||
                w->objectName().isEmpty())
                continue;
            // geometry() is in parent coordinates, so it is compared with the parent's own rect;
            // the message gives the two right edges.
            const QRect dedans = w->parentWidget()->rect();
            verifier(w, dedans.contains(w->geometry()), w->geometry().right(), dedans.right());
            if (auto* t = qobject_cast<QLineEdit*>(w)) {
                // A name box must fit eight W characters plus 8 pixels, matching the
                // eight-character limit tested below.
                const int largeur = t->fontMetrics().horizontalAdvance("WWWWWWWW") + 8;
                verifier(w, largeur <= t->width(), largeur, t->width());
            }
        }
        // Labels, buttons and options: the check every window shares.
        depassements << textesCoupes(f);
    }
    // The same control can fail in all three set-ups; duplicates are removed so each is reported
    // once.
    depassements.removeDuplicates();
    QVERIFY2(depassements.isEmpty(), qPrintable(depassements.join(", ")));
}

// Each set of options chooses on its own: a choice in one set leaves the
// others as they were.
void TestAccueil::typeDePartieMontreSonCadre()
{
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    // The order 3, 2, 1, 3 revisits a frame after hiding it, and the other two option sets must
    // keep their defaults throughout.
    for (int n : {3, 2, 1, 3}) {
        Banc::cliquer(f, QString("Opt%1").arg(n));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(f.controle<QFrame>(QString("Fra%1").arg(i))->isVisible(), i == n);
        QVERIFY(option(f, "Option2")->isChecked());
        QVERIFY(option(f, "Optio1")->isChecked());
        QVERIFY(option(f, "Op1")->isChecked());
    }
    Banc::cliquer(f, "Optio1"); // choosing the chosen one keeps it
    // Op2 replaces Op1 within its own set and leaves the category choice untouched.
    Banc::cliquer(f, "Op2");
    QVERIFY(option(f, "Optio1")->isChecked());
    QVERIFY(option(f, "Op2")->isChecked());
    QVERIFY(!option(f, "Op1")->isChecked());
    // Optio5 replaces Optio1 in the category set while the length and the game type stay as they
    // were.
    Banc::cliquer(f, "Optio5");
    QVERIFY(option(f, "Op2")->isChecked());
    QVERIFY(option(f, "Opt3")->isChecked());
    QVERIFY(!option(f, "Optio1")->isChecked());
}

// Each row gives a game type, the three names and the box expected to get the focus; in a
// two-player game TxtJ2 is checked before TxtJ3, so when both are empty TxtJ2 wins.
void TestAccueil::nomVide_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("j1");
    QTest::addColumn<QString>("j2");
    QTest::addColumn<QString>("j3");
    QTest::addColumn<QString>("focus");
    QTest::newRow("un joueur sans nom") << 1 << "" << "Bo" << "Cyd" << "TxtJ1";
    QTest::newRow("deux joueurs, premier vide") << 2 << "Ana" << "" << "Cyd" << "TxtJ2";
    QTest::newRow("deux joueurs, les deux vides") << 2 << "Ana" << "" << "" << "TxtJ2";
    QTest::newRow("deux joueurs, second vide") << 2 << "Ana" << "Bo" << "" << "TxtJ3";
    // Blanks only are no name either.
    QTest::newRow("un joueur, blancs") << 1 << "   " << "Bo" << "Cyd" << "TxtJ1";
    QTest::newRow("deux joueurs, premier en blancs") << 2 << "Ana" << "        " << "Cyd" << "TxtJ2";
    QTest::newRow("deux joueurs, second en blancs") << 2 << "Ana" << "Bo" << " " << "TxtJ3";
}

void TestAccueil::nomVide()
{
    QFETCH(int, type);
    QFETCH(QString, j1);
    QFETCH(QString, j2);
    QFETCH(QString, j3);
    QFETCH(QString, focus);
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    Banc::cliquer(f, QString("Opt%1").arg(type));
    boite(f, "TxtJ1")->setText(j1);
    boite(f, "TxtJ2")->setText(j2);
    boite(f, "TxtJ3")->setText(j3);
    // The focus is parked on Foc first, so the check proves that clicking play moves it to the
    // empty box.
    f.controle<QWidget>("Foc")->setFocus();

    // A refused play leaves TypePartie at 0, the default names in the shared state, the loader
    // unloaded and the pointer at 0.
    Banc::cliquer(f, jouer(type));
    // The leading :: reaches the file's helper, because the fetched QString named focus hides it.
    QCOMPARE(::focus(f), f.controle<QWidget>(focus));
    QCOMPARE(int(banc.E().TypePartie), 0);
    QCOMPARE(banc.E().NomJ1, QString("Aubrel"));
    QCOMPARE(banc.E().NomJ2, QString("Selka"));
    QCOMPARE(banc.E().NomJ3, QString("Tomsy"));
    QVERIFY(!banc.prog->frm3Charge().Charge());
    QCOMPARE(f.MousePointer(), 0);
    QVERIFY(banc.messagesEnOrdre());
}

void TestAccueil::nomDeHuitCaracteres()
{
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    QLineEdit* t = boite(f, "TxtJ1");
    t->clear();
    // Eight letters fill the box, and the ninth keystroke is simply dropped.
    QTest::keyClicks(t, "Philippe");
    QTest::keyClicks(t, "s");
    QCOMPARE(t->text(), QString("Philippe"));
    Banc::cliquer(f, jouer(1));
    QCOMPARE(int(banc.E().TypePartie), 1);
    QCOMPARE(banc.E().NomJ1, QString("Philippe"));
}

// Only the text before the first CR or LF is kept, and TABs are removed; "break first" adds
// nothing to the typed start.
void TestAccueil::nomColleSurUneLigne_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("line break") << "" << "Ana\r\nBob" << "Ana";
    QTest::newRow("lone LF") << "" << "Zoé\nx" << "Zoé";
    QTest::newRow("TAB dropped") << "" << "Le\tBlanc" << "LeBlanc";
    QTest::newRow("after a typed start") << "Jo" << "é\r\nÉmile" << "Joé";
    QTest::newRow("break first") << "Max" << "\nLéa" << "Max";
}

// A name pasted with a line break or a TAB keeps one line: it would break
// the options file on the next start.
void TestAccueil::nomColleSurUneLigne()
{
    QFETCH(QString, avant);
    QFETCH(QString, colle);
    QFETCH(QString, attendu);
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    QLineEdit* t = boite(f, "TxtJ1");
    t->setFocus();
    t->setText(avant);
    // end(false) moves the cursor to the end without selecting, so the paste appends to avant
    // instead of replacing it.
    t->end(false);
    QGuiApplication::clipboard()->setText(colle);
    t->paste();
    QCOMPARE(t->text(), attendu);
    Banc::cliquer(f, jouer(1));
    QCOMPARE(banc.E().NomJ1, attendu);
}

// curseur is the cursor position before the input, and colle picks paste over typing. Worked
// cases: "Zoé😀Martin" loses the emoji, which leaves nine characters, cut to "ZoéMarti". "Łmarie"
// pasted at 2 into "Anne" loses Ł, and only four of "marie" fit, giving "An" + "mari" + "ne". "Ève
// Łaure\r\nx" stops at the break, then loses Ł, giving "Ève aure".
void TestAccueil::nomQueLesFichiersGardent_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<int>("curseur");
    QTest::addColumn<bool>("colle");
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("typed, a letter beyond the code page") << "" << 0 << false << "Łukasz" << "ukasz";
    QTest::newRow("typed, an emoji") << "" << 0 << false << "Łucja😀" << "ucja";
    QTest::newRow("typed, all in the code page") << "" << 0 << false << "Zoë€Œ–Š" << "Zoë€Œ–Š";
    QTest::newRow("typed, a ninth does nothing") << "" << 0 << false << "Maximilien" << "Maximili";
    QTest::newRow("typed, a ninth inside does nothing") << "Philippe" << 3 << false << "x" << "Philippe";
    QTest::newRow("pasted, a letter beyond") << "" << 0 << true << "Łukasz" << "ukasz";
    QTest::newRow("pasted, emoji inside") << "" << 0 << true << "Jo😀é" << "Joé";
    QTest::newRow("pasted, Greek") << "" << 0 << true << "Αλέξης" << "";
    QTest::newRow("pasted, dropped before the cut") << "" << 0 << true << "Łukasz Ça" << "ukasz Ça";
    QTest::newRow("pasted, an emoji counts for nothing") << "" << 0 << true << "Zoé😀Martin" << "ZoéMarti";
    QTest::newRow("pasted, cut to eight") << "" << 0 << true << "Maximilienne" << "Maximili";
    QTest::newRow("pasted inside, cut from the paste") << "Anne" << 2 << true << "Łmarie" << "Anmarine";
    QTest::newRow("pasted into a full name") << "Philippe" << 8 << true << "s" << "Philippe";
    QTest::newRow("pasted, a break after the eighth") << "" << 0 << true << "Ève Łaure\r\nx" << "Ève aure";
}

// A name box takes only what the options file and the saved games can hold
// (Windows-1252), eight of those characters: what the player sees is what
// the next run shows. A paste drops what the files cannot hold before it is
// cut, and the cut takes the end of what came in.
void TestAccueil::nomQueLesFichiersGardent()
{
    QFETCH(QString, avant);
    QFETCH(int, curseur);
    QFETCH(bool, colle);
    QFETCH(QString, saisi);
    QFETCH(QString, attendu);
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    // The two-player type is chosen so the test can use the TxtJ2 box.
    Banc::cliquer(f, "Opt2");
    QLineEdit* t = boite(f, "TxtJ2");
    t->setFocus();
    t->setText(avant);
    t->setCursorPosition(curseur);
    if (colle) {
        QGuiApplication::clipboard()->setText(saisi);
        // The paste goes through a Ctrl+V key event, as a player would do it.
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
    } else {
        // One key per character, as the keyboard sends it (keyClicks knows Latin-1 only).
        for (char32_t u : saisi.toUcs4())
            QTest::sendKeyEvent(QTest::Click, t, Qt::Key_unknown, QString::fromUcs4(&u, 1), Qt::NoModifier);
    }
    QCOMPARE(t->text(), attendu);
    // An empty name would refuse play (see nomVide), so the handover is only checked when
    // something is left.
    if (attendu.isEmpty())
        return;
    Banc::cliquer(f, jouer(2));
    QCOMPARE(banc.E().NomJ2, attendu);
    // Round trip: encoder gives an empty optional when the text cannot be encoded, so a value that
    // decodes back equal proves the stored name fits the files.
    const std::optional<QByteArray> octets = Texte1252::encoder(banc.E().NomJ2);
    QVERIFY(octets);
    QCOMPARE(Texte1252::decoder(*octets), attendu);
}

// Dragged by its title bar as far as the pointer goes, the home screen keeps
// its title bar inside the frame, where the player can take it again.
void TestAccueil::glisseeParSonTitreResteDansLeCadre()
{
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    // The frame is the parent of the form's window, and its rect bounds every drag.
    QWidget* cadre = f.fenetre()->parentWidget();
    QWidget* barre = f.fenetre()->findChild<QWidget*>("BarreTitre");
    QVERIFY(cadre && barre);
    // Presses at the centre of the title bar, makes one move by delta and releases there; a delta
    // of 5000 stands for a pointer far outside the frame.
    auto glisser = [&](QPoint delta) {
        const QPoint prise(barre->width() / 2, barre->height() / 2);
        QTest::mousePress(barre, Qt::LeftButton, Qt::NoModifier, prise);
        QTest::mouseMove(barre, prise + delta);
        QTest::mouseRelease(barre, Qt::LeftButton, Qt::NoModifier, prise + delta);
    };
    const QRect dansLeCadre = cadre->rect();
    glisser(QPoint(-5000, -5000));
    // A drag far up and left clamps the top-left corner to the frame's origin.
    QCOMPARE(f.fenetre()->geometry().topLeft(), QPoint(0, 0));
    glisser(QPoint(5000, 5000));
    const QRect g = f.fenetre()->geometry();
    // The title bar's rect, moved into frame coordinates by the window's top-left, must lie fully
    // inside the frame.
    QVERIFY2(dansLeCadre.contains(barre->geometry().translated(g.topLeft())),
             qPrintable(QStringLiteral("%1,%2 in %3x%4").arg(g.x()).arg(g.y()).arg(dansLeCadre.width()).arg(dansLeCadre.height())));
    // A drag far down and right stops with the window's right edge on the frame's right edge.
    QCOMPARE(g.right(), dansLeCadre.right());
    // A short drag inside the frame follows the pointer exactly.
    glisser(QPoint(-30, -40));
    // Starting from the clamped position g, the move by (-30, -40) shifts the window by exactly
    // that much.
    QCOMPARE(f.fenetre()->geometry().topLeft(), g.topLeft() - QPoint(30, 40));
}

void TestAccueil::nomSelectionneAuFocus()
{
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    Banc::cliquer(f, "Opt2");
    for (const char* nom : {"TxtJ2", "TxtJ3"}) {
        QLineEdit* t = boite(f, nom);
        // The focus is moved away each time, so the click gives the box the focus afresh.
        f.controle<QWidget>("Foc")->setFocus();
        QVERIFY(!t->hasSelectedText());
        // A click at x = 3 would normally just place the cursor, yet the whole name ends up
        // selected.
        QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, QPoint(3, t->height() / 2));
        QCOMPARE(t->selectedText(), t->text());
        QTest::keyClicks(t, "Zoe");
        QCOMPARE(t->text(), QString("Zoe")); // typing replaces the name
    }
}

void TestAccueil::jouerTransmetLesChoix()
{
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    Banc::cliquer(f, "Opt2");
    // In a two-player game an empty one-player box does not block play.
    boite(f, "TxtJ1")->clear();
    boite(f, "TxtJ2")->setText("Ana");
    boite(f, "TxtJ3")->setText("Bo");
    Banc::cliquer(f, "Option5");
    Banc::cliquer(f, jouer(2));
    QCOMPARE(int(banc.E().TypePartie), 2);
    QCOMPARE(banc.E().NomJ1, QString()); // the one-player box is stored too, even empty
    QCOMPARE(banc.E().NomJ2, QString("Ana"));
    QCOMPARE(banc.E().NomJ3, QString("Bo"));
    QCOMPARE(int(banc.E().Questionnaire), 5);
    // Accepted play leaves the pointer at 11, against 0 when play is refused in nomVide.
    QCOMPARE(f.MousePointer(), 11);
    QVERIFY(banc.prog->frm3Charge().Charge());
    QVERIFY(f.Charge()); // the loader unloads it later
    QVERIFY(banc.messagesEnOrdre());
}

// The row tag is the caption of the category button; bouton picks Optio1..6, longueur picks
// Op1..3, which give 20, 30 and 50 questions, and code is the Categorie value expected.
void TestAccueil::categorieEtLongueurDuQuizz_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("nombre");
    QTest::newRow("Géographie") << 1 << 1 << "QueB" << 20;
    QTest::newRow("Histoire") << 2 << 2 << "QueJ" << 30;
    QTest::newRow("Arts/Littérature") << 3 << 3 << "QueM" << 50;
    QTest::newRow("Sciences, nature") << 4 << 1 << "QueV" << 20;
    QTest::newRow("Sports et loisirs") << 5 << 2 << "QueO" << 30;
    QTest::newRow("Divertissement") << 6 << 3 << "QueR" << 50;
}

void TestAccueil::categorieEtLongueurDuQuizz()
{
    QFETCH(int, bouton);
    QFETCH(int, longueur);
    QFETCH(QString, code);
    QFETCH(int, nombre);
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    Banc::cliquer(f, "Opt3");
    // The caption must equal the row tag, which ties each row to its button.
    QCOMPARE(option(f, QString("Optio%1").arg(bouton))->text(), QString::fromUtf8(QTest::currentDataTag()));
    Banc::cliquer(f, QString("Optio%1").arg(bouton));
    Banc::cliquer(f, QString("Op%1").arg(longueur));
    // No name is needed for the quiz.
    boite(f, "TxtJ1")->clear();
    Banc::cliquer(f, jouer(3));
    QCOMPARE(int(banc.E().TypePartie), 3);
    QCOMPARE(banc.E().Categorie, code);
    QCOMPARE(int(banc.E().NbQuestionsQuizz), nombre);
    // Unlike the two-player game, the quiz keeps the shared NomJ1 instead of the cleared box.
    QCOMPARE(banc.E().NomJ1, QString("Aubrel"));
    QVERIFY(banc.prog->frm3Charge().Charge());
}

// Values 0 and 7 lie just outside 1..6 on either side.
void TestAccueil::questionnaireDuFichier_data()
{
    QTest::addColumn<int>("questionnaire");
    for (int q = 0; q <= 7; ++q)
        QTest::addRow("Quest=%d", q) << q;
}

void TestAccueil::questionnaireDuFichier()
{
    QFETCH(int, questionnaire);
    Banc banc;
    optionsAvecQuestionnaire(banc, questionnaire);
    Frm2Dem& f = accueilVisible(banc);
    // For 0 and 7 the equality never holds, so none of the six options is checked.
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(option(f, QString("Option%1").arg(n))->isChecked(), n == questionnaire);
    QCOMPARE(boite(f, "TxtJ1")->text(), QString("Ana"));
    // Even outside 1..6 the game goes on to the loader with that value.
    Banc::cliquer(f, jouer(1));
    QVERIFY(banc.prog->frm3Charge().Charge());
    QCOMPARE(int(banc.E().Questionnaire), questionnaire);
}

void TestAccueil::optionChoisitLeQuestionnaire()
{
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    // Each click writes the questionnaire into the shared state at once, before any play.
    for (int n : {1, 4, 3, 5, 2}) {
        Banc::cliquer(f, QString("Option%1").arg(n));
        QCOMPARE(int(banc.E().Questionnaire), n);
    }
    QCOMPARE(option(f, "Option1")->toolTip(), QString("Questionnaire pour juniors"));
    QCOMPARE(f.controle<QLabel>("Lbl(13)")->toolTip(), QString("Questionnaires panachés"));
}

// Each load starts from the design state; the names and the questionnaire
// come from the shared state.
void TestAccueil::retourAuDessinAChaqueChargement()
{
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    Banc::cliquer(f, "Opt3");
    Banc::cliquer(f, "Optio2");
    Banc::cliquer(f, "Op3");
    Banc::cliquer(f, "Option4");
    // The shared name changes after the screen was loaded, to show that the next load reads it
    // again.
    banc.E().NomJ2 = "Nouveau";
    f.Unload();
    QCOMPARE(int(banc.E().Ouvert2Dem), 0);
    HorlogeManuelle::viderEvenements();
    f.Load();
    banc.horloge->advance(200);
    QVERIFY(f.Visible());
    // Game type, category and length return to their design defaults, while Option4 comes back
    // from the shared questionnaire.
    QVERIFY(option(f, "Opt1")->isChecked());
    QVERIFY(f.controle<QFrame>("Fra1")->isVisible());
    QVERIFY(option(f, "Optio1")->isChecked());
    QVERIFY(option(f, "Op1")->isChecked());
    QVERIFY(option(f, "Option4")->isChecked());
    QCOMPARE(boite(f, "TxtJ2")->text(), QString("Nouveau"));
    QCOMPARE(int(banc.E().Ouvert2Dem), 1);
}

// The arranged reply to the info box: Oui opens the rules page through the shell, Non opens
// nothing.
void TestAccueil::info_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("ouvert");
    QTest::newRow("Oui") << int(ServiceMessages::Oui) << true;
    QTest::newRow("Non") << int(ServiceMessages::Non) << false;
}

void TestAccueil::info()
{
    QFETCH(int, reponse);
    QFETCH(bool, ouvert);
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    boite(f, "TxtJ1")->setFocus();
    // Arranges the answer together with a piece of the text the box is expected to carry, double
    // spaces included.
    banc.d.messages->prevoir(reponse, "le  célèbre jeu  Savarix sur  votre ordinateur.");
    Banc::cliquer(f, "CmdInfo");
    QVERIFY(banc.messagesEnOrdre());

    const auto boiteInfo = banc.d.messages->boites().value(0);
    QCOMPARE(boiteInfo.style, 68);
    QCOMPARE(boiteInfo.titre, QString("Tolvane"));
    const QStringList lignes = boiteInfo.texte.split("\r\n");
    // With first and last empty, the ten parts in between are the text lines, one of which (index
    // 6) is blank.
    QCOMPARE(lignes.size(), 12); // a break before each line, one at the very end
    QCOMPARE(lignes.first(), QString());
    QCOMPARE(lignes[1], QString("Retrouvez  ou  découvrez  le  célèbre jeu  Savarix sur  votre ordinateur.            "));
    QCOMPARE(lignes[6], QString());
    QCOMPARE(lignes[8], QString("vous  entraîner  en  répondant  aux  questions du Quizz."));
    QCOMPARE(lignes[10], QString("Voulez-vous plus d'informations à propos de la règle du jeu ?"));
    QCOMPARE(lignes.last(), QString());
    QCOMPARE(int(banc.E().ReponseMessage), reponse);

    // Only Oui opens anything, and it opens Reglejeu.htm in the program folder.
    QCOMPARE(banc.d.shell->ouverts,
             ouvert ? QStringList{banc.E().DossierProgramme + "Reglejeu.htm"} : QStringList());
    // The focus goes back to Foc, not to TxtJ1 where it was before the click.
    QCOMPARE(::focus(f), f.controle<QWidget>("Foc"));
    // The screen stays loaded and no loading starts.
    QVERIFY(f.Charge());
    QVERIFY(!banc.prog->frm3Charge().Charge());
}

void TestAccueil::quitter()
{
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    Banc::cliquer(f, "CmdQuitter");
    // Quitting ends the program once and writes neither the options file nor any setting.
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(banc.prog->termine());
    QVERIFY(!QFile::exists(banc.chemin("option.ret")));
    QCOMPARE(banc.d.reglages->ecritures, 0);
    QVERIFY(banc.messagesEnOrdre());
}

// The switch appears when the system names match the stored pair, or the built-in pair when
// nothing is stored. The match is exact and case-sensitive, a stored pair replaces the built-in
// one, and empty names never show it.
void TestAccueil::interrupteurDeveloppeur_data()
{
    QTest::addColumn<QString>("ordinateurPrevu"); // null: nothing in the settings store
    QTest::addColumn<QString>("utilisateurPrevu");
    QTest::addColumn<QString>("ordinateur");
    QTest::addColumn<QString>("utilisateur");
    QTest::addColumn<bool>("visible");
    const QString rien;
    QTest::newRow("poste ordinaire") << rien << rien << "poste" << "joueur" << false;
    QTest::newRow("poste d'origine") << rien << rien << "KEVX" << "Wib" << true;
    QTest::newRow("casse de l'ordinateur") << rien << rien << "kevx" << "Wib" << false;
    QTest::newRow("casse de l'utilisateur") << rien << rien << "KEVX" << "wib" << false;
    QTest::newRow("autre utilisateur") << rien << rien << "KEVX" << "Wibo" << false;
    QTest::newRow("poste réglé") << "atelier" << "marc" << "atelier" << "marc" << true;
    QTest::newRow("réglé ailleurs") << "atelier" << "marc" << "KEVX" << "Wib" << false;
    QTest::newRow("noms introuvables") << "" << "" << "" << "" << false;
}

void TestAccueil::interrupteurDeveloppeur()
{
    QFETCH(QString, ordinateurPrevu);
    QFETCH(QString, utilisateurPrevu);
    QFETCH(QString, ordinateur);
    QFETCH(QString, utilisateur);
    QFETCH(bool, visible);
    Banc banc;
    // A null value stores nothing; the empty strings of "noms introuvables" are stored as values.
    if (!ordinateurPrevu.isNull()) {
        banc.d.reglages->valeurs.insert("Developpeur/Ordinateur", ordinateurPrevu);
        banc.d.reglages->valeurs.insert("Developpeur/Utilisateur", utilisateurPrevu);
    }
    banc.d.systeme->ordinateur = ordinateur;
    banc.d.systeme->utilisateur = utilisateur;
    banc.demarrer();
    Frm2Dem& f = banc.prog->frm2Dem();
    // The switch is decided only when the screen shows at 200 ms.
    banc.horloge->advance(199);
    QVERIFY(!f.controle<QWidget>("CmdVerrou")->isVisibleTo(f.client()));
    banc.horloge->advance(1);
    QCOMPARE(f.controle<QWidget>("CmdVerrou")->isVisibleTo(f.client()), visible);
    // Showing the switch does not arm the control window by itself.
    QCOMPARE(int(banc.E().FenetreControle), 0);
}

void TestAccueil::interrupteurArmeLaFenetreDeControle()
{
    Banc banc;
    banc.d.systeme->ordinateur = "KEVX";
    banc.d.systeme->utilisateur = "Wib";
    Frm2Dem& f = accueilVisible(banc);
    QWidget* verrou = f.controle<QPushButton>("CmdVerrou");
    QCOMPARE(Banc::texte(f, "CmdVerrou"), QString("Fenêtre de contrôle oui/non"));
    Banc::cliquer(f, "CmdVerrou");
    // The click sets FenetreControle to 255, hides the button and sends the focus back to Foc.
    QCOMPARE(int(banc.E().FenetreControle), 255);
    QVERIFY(!verrou->isVisible());
    QCOMPARE(::focus(f), f.controle<QWidget>("Foc"));
}

void TestAccueil::erreurAuChargement()
{
    // A skin that cannot be drawn makes the load fail.
    Images::enregistrer("ImgF2Dem", [] { return QPixmap(); });
    {
        Banc banc;
        banc.demarrer();
        // The failed load records these two numbers in the shared state and loads the error form.
        QCOMPARE(int(banc.E().NumeroInterne), 109);
        QCOMPARE(int(banc.E().NumeroErreur), 53);
        QVERIFY(banc.prog->frmErr().Charge());
        banc.horloge->advance(200);
        QVERIFY(banc.prog->frm2Dem().Visible()); // the start timer runs all the same
        // Closing the error form ends the program exactly once.
        Banc::cliquer(banc.prog->frmErr(), "CmdFerme");
        QCOMPARE(banc.d.fin->fins, 1);
        QVERIFY(banc.messagesEnOrdre());
    }
    // Image registration outlives the bench, so the home screen images are registered again for
    // the tests that follow.
    Dessins::enregistrerImagesAccueil();
}

void TestAccueil::dechargement()
{
    Banc banc;
    Frm2Dem& f = accueilVisible(banc);
    f.Unload();
    QCOMPARE(int(banc.E().Ouvert2Dem), 0);
    QVERIFY(!f.Charge());
    // After unloading, even a full second does not bring back the pending show.
    banc.horloge->advance(1000);
    QVERIFY(!f.Visible());
}

// Creates the QApplication that the widgets and the clipboard need, then runs every private slot
// in order.
QTEST_MAIN(TestAccueil)
#include "tst_accueil.moc"
