#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "play/FrmDetailScor.h"
#include "play/FrmFin.h"
#include "shell/FrmEQ.h"
#include "shell/FrmOp.h"
#include "shell/Modale1.h"
#include "support/Banc.h"
#include "support/PartieAide.h"
#include "support/QuizzAide.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

using namespace PartieAide;

// Where the keyboard is when a window comes back from under a child window
// or a box: on the window's Foc, never on the first button of its tab order,
// where Space, the player's roll key, would press "Nouvelle partie".
class TestRetourFocus : public QObject {
    Q_OBJECT
private slots:
    void retourAuPlateau_data();
    void retourAuPlateau();
    void accueil_data();
    void accueil();
    void quizzSousLeVerdict();
    void sousUneBoite_data();
    void sousUneBoite();
    void sansBoite_data();
    void sansBoite();
};

namespace {

// A box as the desktop shows one: a window of its own takes the keyboard
// while it is open; the frame gets it back when the box closes.
void boitesALEcran(Banc& banc)
{
    banc.d.messages->surBoite = [](const MessagesScriptes::Boite& b) {
        QWidget boite;
        boite.setWindowTitle(b.titre);
        auto* ok = new QPushButton(QStringLiteral("OK"), &boite);
        boite.show();
        boite.activateWindow();
        ok->setFocus(Qt::OtherFocusReason);
    };
}

// The frame activated again, as the desktop does once a box has closed.
void reactiver(Banc& banc)
{
    QWidget* cadre = banc.prog->modale1().fenetre();
    cadre->activateWindow();
    QCOMPARE(QApplication::activeWindow(), cadre);
}

QString decrire(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    const Forme* f = Forme::de(w);
    return w->objectName() + QStringLiteral(" of ") + (f ? f->nom() : QStringLiteral("no window"));
}

// The keyboard is on the window's parking control, and neither Space nor
// Enter presses a button or brings up a box. Foc may take the keys: that is
// what it is there for.
void clavierSurFoc(Banc& banc, const Forme& fenetre)
{
    // Where the frame keeps its focus while a box or the desktop has the
    // keyboard, then where the keyboard is once the frame is active again.
    QWidget* cadre = banc.prog->modale1().fenetre();
    const QPointer<QWidget> garde = cadre->focusWidget();
    reactiver(banc);
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QString ou =
        QStringLiteral("the focus is on ") + decrire(focus) + QStringLiteral(", kept as ") + decrire(garde);

    QStringList presses;
    QList<QMetaObject::Connection> liens;
    for (QAbstractButton* b : cadre->findChildren<QAbstractButton*>())
        if (b->objectName() != QLatin1String("Foc"))
            liens.append(
                QObject::connect(b, &QAbstractButton::pressed, b, [&presses, b] { presses.append(decrire(b)); }));
    const int boites = banc.d.messages->boites().size();
    for (Qt::Key touche : {Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyClick(cadre->windowHandle(), touche);
        banc.horloge->advance(50);
    }
    for (const auto& l : liens)
        QObject::disconnect(l);
    QVERIFY2(presses.isEmpty(),
             qPrintable(QStringLiteral("pressed: ") + presses.join(QStringLiteral(", ")) + QStringLiteral("; ") + ou));
    const auto& vues = banc.d.messages->boites();
    QVERIFY2(vues.size() == boites, qPrintable(vues.isEmpty() ? QString() : vues.last().texte));
    for (const QWidget* w : {garde.data(), focus.data()})
        QVERIFY2(w && w->objectName() == QLatin1String("Foc") && Forme::de(w) == &fenetre, qPrintable(ou));
    QVERIFY(fenetre.Charge());
}

// The first roll: the die, the arrow out of the centre, the walk to square 3
// and its question on screen.
void versLaCase3(Banc& banc)
{
    FrmCJeu& p = banc.prog->frmCJeu();
    lancer(banc, 3);
    clic(p, fleche(0));
    marche(banc);
    attendreQuestion(banc);
}

// A frame and two windows in it, each with three buttons and its Foc; a
// click on a button of the first opens a box, under which the test acts.
class Essai : public Forme {
public:
    Essai(Horloge& h, Forme* cadre, const QString& nom) : Forme(h, cadre, nom) {}
    std::function<void()> sousLaBoite;
    QWidget* bouton(int i) const { return controle<QWidget>(Controle::tableau(QStringLiteral("Cmd"), i)); }

protected:
    void creerControles() override
    {
        if (!cadre())
            return;
        for (int i = 1; i <= 3; ++i) {
            auto* b = Controle::Bouton(client(), Controle::tableau(QStringLiteral("Cmd"), i), QStringLiteral("B"), 0,
                                       float(500 * i), 1500, 400);
            relier(b, &QPushButton::clicked, b->objectName() + QStringLiteral("_Click"), [this] {
                const Forme::BoiteOuverte boite;
                if (sousLaBoite)
                    sousLaBoite();
            });
        }
        // Last in the tab order, as on the board.
        Controle::FocBouton(client(), 5000, 0);
    }
};

// A frame with two windows, A shown and active, B below it, not shown yet.
struct DeuxFenetres {
    HorlogeManuelle h;
    Essai cadre{h, nullptr, QStringLiteral("Cadre")};
    Essai a{h, &cadre, QStringLiteral("FrmA")};
    Essai b{h, &cadre, QStringLiteral("FrmB")};
    DeuxFenetres()
    {
        cadre.Move(0, 0, 12000, 9000);
        a.Move(0, 0, 6000, 3000);
        b.Move(0, 4000, 6000, 3000);
        cadre.Show();
        a.Show();
    }
};

// Where the keyboard is: "window control".
QString ouEstLeFocus()
{
    QWidget* focus = QApplication::focusWidget();
    const Forme* f = focus ? Forme::de(focus) : nullptr;
    return focus ? (f ? f->nom() : QStringLiteral("-")) + QLatin1Char(' ') + focus->objectName() : QStringLiteral("-");
}

} // namespace

void TestRetourFocus::retourAuPlateau_data()
{
    QTest::addColumn<QString>("retour");
    for (const char* r : {"right answer", "wrong answer", "wedge message", "two players, the turn passes",
                          "category choice", "direction window, then a fork", "options", "about box", "best scores",
                          "end screen"})
        QTest::newRow(r) << QString::fromLatin1(r);
}

void TestRetourFocus::retourAuPlateau()
{
    QFETCH(QString, retour);
    Banc banc;
    const int joueurs = retour.startsWith(QLatin1String("two players")) ? 2 : 1;
    FrmCJeu& p = plateauAvecQuestions(banc, joueurs);
    boitesALEcran(banc);
    QWidget* lance = p.controle<QWidget>(QStringLiteral("CmdLance"));

    if (retour == QLatin1String("right answer") || retour == QLatin1String("wrong answer") ||
        joueurs == 2) {
        versLaCase3(banc);
        repondre(banc, retour == QLatin1String("right answer"));
    } else if (retour == QLatin1String("wedge message")) {
        // A headquarters' question answered right: the board announces the wedge.
        versLaCase3(banc);
        repondre(banc, true);
        banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Bravo"));
        lance->setEnabled(false); // as the die leaves it
        poserQuestion(banc, QStringLiteral("CasQ"), QStringLiteral("QueR"));
        repondre(banc, true);
        QCOMPARE(banc.d.messages->boites().size(), 1);
    } else if (retour == QLatin1String("category choice")) {
        lance->setEnabled(false);
        poserQuestion(banc, QStringLiteral("CasC"), QStringLiteral("QueM"));
        choisirCategorie(banc, QStringLiteral("ImgBle"));
        attendreQuestion(banc);
        clavierSurFoc(banc, question(banc));
        repondre(banc, false);
    } else if (retour.startsWith(QLatin1String("direction window"))) {
        versLaCase3(banc);
        repondre(banc, true);
        lancer(banc, 5);
        FrmDir& d = banc.prog->frmDir();
        QVERIFY(d.Charge());
        banc.horloge->advance(100);
        clic(d, QStringLiteral("ImgH2"));
        banc.horloge->runUntil([&] { return !d.Charge(); }, 1000);
        QVERIFY(p.Enabled());
        clavierSurFoc(banc, p);
        // The walk disables the board at each step; it halts on the fork of
        // square 6, where the player picks an arrow.
        marche(banc);
        QCOMPARE(Banc::texte(p, QStringLiteral("LblPos1")), QStringLiteral("6"));
    } else {
        // The windows the board's buttons open, and the end screen.
        Forme* fenetre = nullptr;
        if (retour == QLatin1String("options")) {
            clic(p, QStringLiteral("CmdOption"));
            fenetre = &banc.prog->frmOp();
        } else if (retour == QLatin1String("about box")) {
            clic(p, QStringLiteral("CmdInfo"));
            fenetre = &banc.prog->frmEQ();
        } else if (retour == QLatin1String("best scores")) {
            banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Aucun score"));
            clic(p, QStringLiteral("CmdScore"));
            fenetre = &banc.prog->frmDetailScor();
        } else {
            p.setEnabled(false);
            p.ouvrirEcranFin();
            fenetre = &banc.prog->frmFin();
            banc.d.messages->prevoir(ServiceMessages::Non, QStringLiteral("MEILLEURS SCORES"));
        }
        QVERIFY(!p.Enabled());
        banc.horloge->advance(300);
        QVERIFY(fenetre->Visible());
        clic(*fenetre, QStringLiteral("CmdFerme"));
        banc.horloge->runUntil([&] { return !fenetre->Charge(); }, 2000);
        QVERIFY(!fenetre->Charge());
    }

    QVERIFY(p.Enabled());
    clavierSurFoc(banc, p);
    QVERIFY(banc.messagesEnOrdre());
}

void TestRetourFocus::accueil_data()
{
    QTest::addColumn<QString>("depuis");
    QTest::newRow("the start") << "start";
    QTest::newRow("its own box") << "box";
    QTest::newRow("a new game") << "board";
    QTest::newRow("the quiz") << "quiz";
}

// The home screen, after its information box, and loaded again while the
// window that held the keyboard goes away.
void TestRetourFocus::accueil()
{
    QFETCH(QString, depuis);
    Banc banc;
    preparer(banc);
    boitesALEcran(banc);
    Frm2Dem& accueil = banc.prog->frm2Dem();
    if (depuis == QLatin1String("box")) {
        // Tabbed to "Info" and pressed with Space: the box, then back.
        QWidget* info = accueil.controle<QWidget>(QStringLiteral("CmdInfo"));
        info->setFocus(Qt::TabFocusReason);
        banc.d.messages->prevoir(ServiceMessages::Non, QStringLiteral("règle du jeu"));
        QTest::keyClick(info, Qt::Key_Space);
    } else if (depuis == QLatin1String("board")) {
        FrmCJeu& p = jouer(banc, 1);
        versLaCase3(banc);
        repondre(banc, true);
        banc.d.messages->prevoir(ServiceMessages::Non, QStringLiteral("enregistrer la partie"));
        clic(p, QStringLiteral("CmdNew"));
    } else {
        Banc::cliquer(accueil, QStringLiteral("Opt3"));
        Banc::cliquer(accueil, QStringLiteral("CmdJouer(3)"));
        FrmEntraine& quiz = banc.prog->frmEntraine();
        banc.horloge->runUntil([&] { return quiz.Visible(); }, 10000);
        banc.d.messages->prevoir(ServiceMessages::Oui, QuizzAide::Quitter);
        Banc::cliquer(quiz, QStringLiteral("CmdFerme"));
    }
    banc.horloge->runUntil([&] { return accueil.Visible(); }, 2000);
    clavierSurFoc(banc, accueil);
    QVERIFY(banc.messagesEnOrdre());
}

// The quiz under its verdict window: "Question suivante" hands the keyboard
// back to the quiz, not to its first button.
void TestRetourFocus::quizzSousLeVerdict()
{
    QuizzAide::Partie q;
    q.ouvrir();
    Banc::cliquer(q.quiz(), QStringLiteral("CmdJouer"));
    for (int i = 1; i <= 2; ++i) {
        q.attendreQuestion(i);
        Banc::cliquer(q.quiz(), Controle::tableau(QStringLiteral("CmdRep"), i));
        q.attendreRetour();
        QVERIFY(!q.quiz().Enabled());
        q.suivante();
        QVERIFY(q.quiz().Enabled());
        clavierSurFoc(q.banc, q.quiz());
    }
    QVERIFY(q.banc.messagesEnOrdre());
}

void TestRetourFocus::sousUneBoite_data()
{
    QTest::addColumn<QString>("sous");
    QTest::addColumn<QString>("apres"); // window and control
    QTest::newRow("the control disabled, then enabled again") << "disabled and enabled" << "FrmA Cmd(2)";
    QTest::newRow("the control disabled") << "disabled" << "FrmA Foc";
    QTest::newRow("the control hidden") << "hidden" << "FrmA Foc";
    QTest::newRow("a window shown in front") << "front window" << "FrmB Foc";
    QTest::newRow("the window disabled and enabled again") << "window disabled" << "FrmA Cmd(2)";
}

// The player tabbed to a button and pressed it; it opened a box. What goes
// on under the box must not leave the keyboard on the next button.
void TestRetourFocus::sousUneBoite()
{
    QFETCH(QString, sous);
    QFETCH(QString, apres);
    DeuxFenetres d;
    Essai &cadre = d.cadre, &a = d.a, &b = d.b;
    QCOMPARE(QApplication::activeWindow(), cadre.fenetre());
    QWidget* choisi = a.bouton(2);
    choisi->setFocus(Qt::TabFocusReason);
    a.sousLaBoite = [&] {
        // The box takes the keyboard, as a real one does.
        QWidget boite;
        boite.show();
        boite.activateWindow();
        if (sous == QLatin1String("disabled and enabled") || sous == QLatin1String("disabled")) {
            choisi->setEnabled(false);
            if (sous == QLatin1String("disabled and enabled"))
                choisi->setEnabled(true);
        } else if (sous == QLatin1String("hidden")) {
            choisi->hide();
        } else if (sous == QLatin1String("front window")) {
            b.Show();
            RenvoiFocus(b);
        } else {
            a.setEnabled(false);
            a.setEnabled(true);
        }
    };
    QTest::keyClick(choisi, Qt::Key_Space);
    cadre.fenetre()->activateWindow();
    QCOMPARE(ouEstLeFocus(), apres);
}

void TestRetourFocus::sansBoite_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("apres");
    QTest::newRow("a window over a disabled one, enabled then unloaded") << "enabled, unloaded" << "FrmA Cmd(2)";
    QTest::newRow("a window over a disabled one, unloaded then enabled") << "unloaded, enabled" << "FrmA Cmd(2)";
    QTest::newRow("a window shown in front, then hidden") << "hidden" << "FrmA Foc";
    QTest::newRow("the focus control destroyed, the frame activated") << "destroyed" << "FrmA Foc";
}

// The same without a box: a window in front that comes and goes, a control
// that goes away, and the desktop that activates the frame again.
void TestRetourFocus::sansBoite()
{
    QFETCH(QString, cas);
    QFETCH(QString, apres);
    DeuxFenetres d;
    Essai &cadre = d.cadre, &a = d.a, &b = d.b;
    QCOMPARE(QApplication::activeWindow(), cadre.fenetre());
    a.bouton(2)->setFocus(Qt::TabFocusReason);
    if (cas == QLatin1String("destroyed")) {
        delete a.bouton(2);
        QWidget ailleurs;
        ailleurs.show();
        ailleurs.activateWindow();
        ailleurs.hide();
        cadre.fenetre()->activateWindow();
        QCOMPARE(ouEstLeFocus(), apres);
        return;
    }
    b.Show();
    if (cas != QLatin1String("hidden"))
        a.setEnabled(false);
    RenvoiFocus(b);
    QCOMPARE(ouEstLeFocus(), QStringLiteral("FrmB Foc"));
    if (cas == QLatin1String("hidden")) {
        b.Hide();
    } else if (cas == QLatin1String("enabled, unloaded")) {
        a.setEnabled(true);
        b.Unload();
    } else {
        b.Unload();
        a.setEnabled(true);
    }
    QCOMPARE(ouEstLeFocus(), apres);
}

QTEST_MAIN(TestRetourFocus)
#include "tst_retourfocus.moc"
