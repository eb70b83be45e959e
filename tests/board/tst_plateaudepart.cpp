/*
 * Tests how the game board opens and how a game starts. Each test builds a Banc, a bench whose
 * doubles stand in for the random draw, message boxes, sounds, the shell, the screen and the
 * clock. It opens FrmCJeu through ouvrir, or through PartieAide::preparer then jouer, and reads
 * back control texts, visibility, positions and the shared state E. Any draw value and any message
 * box a test expects are scripted before the board loads. Timers move only when banc.horloge
 * advances, and each test ends by checking banc.messagesEnOrdre().
 */
#include "board/FrmCJeu.h"
#include "platform/ChameleonButton.h"
#include "shell/FrmErr.h"
#include "shell/Modale1.h"
#include "support/Banc.h"
#include "support/PartieAide.h"
#include "support/PlateauAide.h"
#include "support/TextesCoupes.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QWindow>

using namespace PlateauAide;

// Opening the board and the start of a game: one player, two players with
// the draw of who starts, a second game in the same run, the screen check.
class TestPlateauDepart : public QObject {
    Q_OBJECT
private slots:
    void unJoueur();
    void deuxJoueurs_data();
    void deuxJoueurs();
    void nomsEnTexteBrut();
    void focusAuPlateau_data();
    void focusAuPlateau();
    void lancerRangeLeFocus();
    void autreTypeDePartie();
    void secondePartieRepartDeZero();
    void entierDansLeCadre();
    void nomsLargesEntiers_data();
    void nomsLargesEntiers();
    void ecranTropPetit_data();
    void ecranTropPetit();
};

namespace {

// The text a tooltip shows: Qt takes it for markup when it looks like some.
QString infobulleAffichee(const QString& infobulle)
{
    // Plain text is returned as is; anything that might be markup is rendered through
    // QTextDocument, so the escaped "&lt;b&gt;Ilan" comes out as "<b>Ilan", while a raw "<b>Ilan"
    // would lose its tag.
    if (!Qt::mightBeRichText(infobulle))
        return infobulle;
    QTextDocument d;
    d.setHtml(infobulle);
    return d.toPlainText();
}

} // namespace

void TestPlateauDepart::unJoueur()
{
    Banc banc;
    // The second argument is the game type, which the board shows back in LblParTyp: 1 here, 2 for
    // two players, 0 for a type the board does not set up.
    FrmCJeu& p = ouvrir(banc, 1);
    const EtatPartage& E = banc.E();

    QVERIFY(p.Visible());
    QCOMPARE(E.OuvertCJeu, 1);
    QCOMPARE(p.Width(), Plateau::LargeurPlateau);
    QCOMPARE(p.Height(), Plateau::HauteurPlateau);
    const Modale1& cadre = banc.prog->modale1();
    // The board sits centred in the frame: half the spare width on the left and half the spare
    // height on top.
    QCOMPARE(p.Left(), (cadre.Width() - p.Width()) / 2);
    QCOMPARE(p.Top(), (cadre.Height() - p.Height()) / 2);

    QCOMPARE(E.JoueurQuiJoue, 0);
    QCOMPARE(E.Direction, QStringLiteral("NEANT"));
    QCOMPARE(Banc::texte(p, "LblJquiJ"), QStringLiteral("0"));
    QCOMPARE(Banc::texte(p, "LblNJoueur"), QStringLiteral("1"));
    QCOMPARE(Banc::texte(p, "LblParTyp"), QStringLiteral("1"));
    QCOMPARE(Banc::texte(p, "LblJ1"), QStringLiteral("Solène"));
    QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Solène"));
    QCOMPARE(Banc::texte(p, "LblInfo2"), QStringLiteral("Pour commencer la\r\npartie, cliquez sur:\r\n\r\n'' Lancer le dé ''"));
    QCOMPARE(Banc::texte(p, "LblVersion"), QStringLiteral("Version 1.94\r\n1350 questions"));

    // The red token on the centre's marker, no offset; the blue one off the board.
    QCOMPARE(top(p, "CamR"), top(p, "Lab(0)"));
    QCOMPARE(left(p, "CamR"), left(p, "Lab(0)"));
    // The captions hold the red token's spot as numbers; the two-player offsets below move these
    // same figures, 4080−270=3810 and 4410−240=4170.
    QCOMPARE(Banc::texte(p, "C1Top"), QStringLiteral("4080"));
    QCOMPARE(Banc::texte(p, "C1Lef"), QStringLiteral("4410"));
    // A left edge at or past the board's width puts the blue token outside the visible board.
    QVERIFY(left(p, "CamB") >= p.Width());

    QVERIFY(visible(p, "Img1Ora"));
    QVERIFY(!visible(p, "Img2Ora"));
    // Every second-player control is hidden in a one-player game, including the labels Lbl(54) to
    // Lbl(58).
    for (const char* nom : {"ImgCam2", "LblJ2", "LblQues2", "LblQuesR2", "LblQuesF2", "LblScor2", "Img2Gris",
                            "Lbl(54)", "Lbl(55)", "Lbl(56)", "Lbl(57)", "Lbl(58)"})
        QVERIFY2(!visible(p, QString::fromLatin1(nom)), nom);
    for (const char* nom : {"ImgCam1", "LblJ1", "LblQues1", "Lbl(50)", "Lbl(59)", "Img1Gris", "CmdLance"})
        QVERIFY2(visible(p, QString::fromLatin1(nom)), nom);
    // Only rolling is offered at the start; saving stays disabled until the game changes.
    QVERIFY(actif(p, "CmdLance"));
    QVERIFY(!actif(p, "CmdEnregistre"));
    QVERIFY(!visible(p, "Fra1"));

    // The start sound is the only sound played, and no message box is shown for one player.
    QCOMPARE(sons(banc), QStringList{QStringLiteral("WSon04.wav")});
    QVERIFY(banc.d.messages->boites().isEmpty());
    QVERIFY(banc.messagesEnOrdre());
}

void TestPlateauDepart::deuxJoueurs_data()
{
    // The rows sit on either side of 0.5: a draw of 0.49 makes player 1 start and 0.5 makes player
    // 2 start.
    QTest::addColumn<double>("tirage");
    QTest::addColumn<int>("premier");
    QTest::addColumn<QString>("texte");
    // The comparison is exact, so the runs of spaces and the CR-LF pairs in these texts must match
    // what the board builds.
    QTest::newRow("player 1 starts") << 0.49 << 1
        << QStringLiteral("\r\nAprès tirage aléatoire par l'ordinateur, Ilan commence            \r\n"
                          "la partie et utilisera le ''camembert'' rouge. Maëlle\r\n"
                          "jouera en second et utilisera le ''camembert''  bleu.\r\n\r\n");
    QTest::newRow("player 2 starts") << 0.5 << 2
        << QStringLiteral("\r\nAprès tirage aléatoire par l'ordinateur, Maëlle commence            \r\n"
                          "la partie et utilisera le ''camembert'' bleu. Ilan\r\n"
                          "jouera en second et utilisera le ''camembert''  rouge.\r\n\r\n");
}

void TestPlateauDepart::deuxJoueurs()
{
    QFETCH(double, tirage);
    QFETCH(int, premier);
    QFETCH(QString, texte);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 2, tirage);
    const EtatPartage& E = banc.E();

    // With two players exactly one box is shown: the announcement of the draw, with style 64 and
    // this title.
    QCOMPARE(banc.d.messages->boites().size(), 1);
    const MessagesScriptes::Boite& b = banc.d.messages->boites().first();
    QCOMPARE(b.titre, QStringLiteral("Début de la partie"));
    QCOMPARE(b.style, 64);
    QCOMPARE(b.texte, texte);
    // The random double counts its melanges; the draw must have moved that counter at least once.
    QVERIFY(banc.d.hasard->melanges >= 1);

    QCOMPARE(int(E.JoueurQuiJoue), premier);
    QCOMPARE(Banc::texte(p, "LblJquiJ"), QString::number(premier));
    QCOMPARE(Banc::texte(p, "LblNJoueur"), QStringLiteral("2"));
    // Player 1 always has the red token and the left panel.
    QCOMPARE(Banc::texte(p, "LblJ1"), QStringLiteral("Ilan"));
    QCOMPARE(Banc::texte(p, "LblJ2"), QStringLiteral("Maëlle"));
    // LblInfo1 names whoever starts, while LblJ1 and LblJ2 stay with players 1 and 2 whatever the
    // draw.
    QCOMPARE(Banc::texte(p, "LblInfo1"), premier == 1 ? QStringLiteral("Ilan") : QStringLiteral("Maëlle"));
    QCOMPARE(Banc::texte(p, "LblInfo2"),
             QStringLiteral("\r\nC'est vous qui débutez\r\nla partie, cliquez sur\r\n\r\n'' Lancer le dé ''"));
    QCOMPARE(visible(p, "Img1Ora"), premier == 1);
    QCOMPARE(visible(p, "Img2Ora"), premier == 2);
    QVERIFY(visible(p, "ImgCam2"));
    QVERIFY(visible(p, "LblScor2"));

    // The tooltip is rendered and then simplified(), so only the text a user would read is
    // compared, not its markup or spacing.
    QCOMPARE(infobulleAffichee(p.controle<QWidget>("CamR")->toolTip()).simplified(),
             QStringLiteral("Camemberg de Ilan"));
    QCOMPARE(infobulleAffichee(p.controle<QWidget>("CamB")->toolTip()).simplified(),
             QStringLiteral("Camemberg de Maëlle"));

    // Start spots beside the centre, in the pictures and in the captions.
    const float top0 = top(p, "Lab(0)"), left0 = left(p, "Lab(0)");
    // Red starts 270 above and 240 left of the centre marker, blue 180 below and 270 right; C2Top
    // and C2Lef carry the same figures: 4080+180=4260, 4410+270=4680.
    QCOMPARE(top(p, "CamR"), top0 - 270);
    QCOMPARE(left(p, "CamR"), left0 - 240);
    QCOMPARE(top(p, "CamB"), top0 + 180);
    QCOMPARE(left(p, "CamB"), left0 + 270);
    QCOMPARE(Banc::texte(p, "C1Top"), QStringLiteral("3810"));
    QCOMPARE(Banc::texte(p, "C1Lef"), QStringLiteral("4170"));
    QCOMPARE(Banc::texte(p, "C2Top"), QStringLiteral("4260"));
    QCOMPARE(Banc::texte(p, "C2Lef"), QStringLiteral("4680"));
    QCOMPARE(Banc::texte(p, "LblPos1"), QStringLiteral("0"));
    QCOMPARE(Banc::texte(p, "LblPos2"), QStringLiteral("0"));

    QCOMPARE(sons(banc), QStringList{QStringLiteral("WSon04.wav")});
    QVERIFY(banc.messagesEnOrdre());
}

// Names typed as markup show as typed wherever the board shows them: the
// panels, the info bubble, the tokens' tooltips.
void TestPlateauDepart::nomsEnTexteBrut()
{
    Banc banc;
    // The second and third names begin with markup tags; in a two-player game the tokens' tooltips
    // show NomJ2 and NomJ3.
    PartieAide::preparer(banc, "NomJ1=Ana\r\nNomJ2=<b>Ilan\r\nNomJ3=<i>Lu\r\n");
    // A two-player start needs its draw value and the announcement box answered OK scripted before
    // the board loads.
    banc.d.hasard->prevoir(0.2);
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Après tirage aléatoire"));
    FrmCJeu& p = PartieAide::jouer(banc, 2);
    QCOMPARE(infobulleAffichee(p.controle<QWidget>("CamR")->toolTip()).simplified(),
             QStringLiteral("Camemberg de <b>Ilan"));
    QCOMPARE(infobulleAffichee(p.controle<QWidget>("CamB")->toolTip()).simplified(),
             QStringLiteral("Camemberg de <i>Lu"));
    int etiquettes = 0;
    // Any label showing a name must use plain text format; any tooltip holding the bare name
    // (nom.mid(3) drops the three-character tag, "<b>Ilan" → "Ilan") must still show the tag once
    // rendered.
    for (QWidget* w : p.client()->findChildren<QWidget*>()) {
        for (const QString& nom : {QStringLiteral("<b>Ilan"), QStringLiteral("<i>Lu")}) {
            if (auto* l = qobject_cast<QLabel*>(w); l && l->text().contains(nom)) {
                ++etiquettes;
                QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
            }
            if (w->toolTip().contains(nom.mid(3)))
                QVERIFY2(infobulleAffichee(w->toolTip()).contains(nom), qPrintable(w->objectName()));
        }
    }
    QVERIFY(etiquettes >= 3); // the two panels and the info bubble
    QVERIFY(banc.messagesEnOrdre());
}

void TestPlateauDepart::focusAuPlateau_data()
{
    QTest::addColumn<int>("joueurs");
    QTest::newRow("one player") << 1;
    QTest::newRow("two players") << 2;
}

// A freshly opened board has the keyboard before anything on it is clicked:
// F1 opens the rules, Space presses nothing, and Tab reaches the buttons,
// each showing that it holds the focus.
void TestPlateauDepart::focusAuPlateau()
{
    QFETCH(int, joueurs);
    Banc banc;
    PartieAide::preparer(banc);
    // Only two players bring the draw and its box, so only then are they scripted.
    if (joueurs == 2) {
        banc.d.hasard->prevoir(0.2);
        banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Après tirage aléatoire"));
    }
    FrmCJeu& p = PartieAide::jouer(banc, joueurs);
    // Keys as the desktop sends them: to the window, which hands them to its focus.
    QWindow* fenetre = p.client()->window()->windowHandle();
    QVERIFY(fenetre);
    // Earlier openings are cleared so that F1's is the only one left to compare.
    banc.d.shell->ouverts.clear();
    QTest::keyClick(fenetre, Qt::Key_F1);
    // F1 opens the rules page from the program's folder through the shell double.
    QCOMPARE(banc.d.shell->ouverts, QStringList{banc.E().cheminProgramme("Reglejeu.htm")});
    QTest::keyClick(fenetre, Qt::Key_Space);
    banc.horloge->advance(1000);
    // After Space and a second of clock, LblTour still reads "- -": no roll took place.
    QCOMPARE(Banc::texte(p, "LblTour"), QStringLiteral("- -"));

    chameleonButton* bouton = nullptr;
    // Tab is pressed at most 40 times, so a focus chain with no chameleonButton fails at QVERIFY
    // instead of looping forever.
    for (int n = 0; n < 40 && !bouton; ++n) {
        QTest::keyClick(fenetre, Qt::Key_Tab);
        bouton = qobject_cast<chameleonButton*>(QApplication::focusWidget());
    }
    QVERIFY(bouton);
    QVERIFY(p.client()->isAncestorOf(bouton));
    // cadreFocus() reports whether the button draws its focus frame.
    QVERIFY2(bouton->cadreFocus(), qPrintable(bouton->objectName()));
    QVERIFY(banc.messagesEnOrdre());
}

// The roll button is clicked, then disabled by the die: the keyboard must not
// fall on the next button, where Space would start a new game.
void TestPlateauDepart::lancerRangeLeFocus()
{
    Banc banc;
    PartieAide::preparer(banc);
    FrmCJeu& p = PartieAide::jouer(banc, 1);
    // One second after the click the die has disabled CmdLance; the focus must then rest on the
    // widget named "Foc".
    Banc::cliquer(p, QStringLiteral("CmdLance"));
    banc.horloge->advance(1000);
    QVERIFY(!p.controle<QWidget>(QStringLiteral("CmdLance"))->isEnabled());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QStringLiteral("Foc"));
    QVERIFY(banc.messagesEnOrdre());
}

// A kind of game the board does not know: nothing is set up, but the board
// shows and the start sound plays.
void TestPlateauDepart::autreTypeDePartie()
{
    Banc banc;
    // Type 0 sets nothing up: the labels keep their "- -" design text and LblInfo2 stays empty.
    FrmCJeu& p = ouvrir(banc, 0);
    QVERIFY(p.Visible());
    QCOMPARE(Banc::texte(p, "LblParTyp"), QStringLiteral("0"));
    QCOMPARE(Banc::texte(p, "LblNJoueur"), QStringLiteral("- -"));
    QCOMPARE(Banc::texte(p, "LblJ1"), QStringLiteral("- -"));
    QCOMPARE(Banc::texte(p, "LblInfo2"), QString());
    QCOMPARE(sons(banc), QStringList{QStringLiteral("WSon04.wav")});
    QVERIFY(banc.messagesEnOrdre());
}

void TestPlateauDepart::secondePartieRepartDeZero()
{
    Banc banc;
    // A draw of 0.1 starts the game, and one roll makes NbTours 1.
    FrmCJeu& p = ouvrir(banc, 2, 0.1);
    EtatPartage& E = banc.E();
    lancer(banc, 2);
    QCOMPARE(p.NbTours, 1);
    // The window closes for a new game...
    p.NouvellePartie = 1;
    p.Unload();
    banc.horloge->advance(1000);
    // ...with what the game left behind in the window's fields.
    p.PartieModifiee = 1;
    p.PartieTerminee = 1;
    p.ReponsesJustes1 = 4;
    p.ReponsesFausses2 = 2;
    p.FichierPartie = QStringLiteral("Partie 1.par");
    E.Triangles1 = {1, 1, 0, 0, 0, 1};
    E.Triangles2 = {0, 0, 1, 0, 0, 0};
    E.NbTriangles1 = 3;
    E.NbTriangles2 = 1;
    E.CasePion = 13;

    // Type 1 makes the reload a one-player game, so no draw or box needs scripting.
    E.TypePartie = 1;
    p.Load();
    // 250 ms of clock pass after Load before anything is checked.
    banc.horloge->advance(250);
    QCOMPARE(p.NbTours, 0);
    QCOMPARE(p.PartieModifiee, 0);
    QCOMPARE(p.PartieTerminee, 0);
    QCOMPARE(p.NouvellePartie, 0);
    QCOMPARE(p.ReponsesJustes1, 0.0f);
    QCOMPARE(p.ReponsesFausses2, 0.0f);
    // Both wedge arrays must be back to six zeros.
    QCOMPARE(E.Triangles1, (std::array<std::uint8_t, 6>{}));
    QCOMPARE(E.Triangles2, (std::array<std::uint8_t, 6>{}));
    QCOMPARE(E.NbTriangles1, 0);
    QCOMPARE(E.NbTriangles2, 0);
    QCOMPARE(E.CasePion, 0);
    QCOMPARE(p.FichierPartie, QStringLiteral("Partie 1.par"));
    // The controls are back to their design values.
    QCOMPARE(Banc::texte(p, "LblTour"), QStringLiteral("- -"));
    QCOMPARE(Banc::texte(p, "LblCoup"), QStringLiteral("- -"));
    QVERIFY(actif(p, "CmdLance"));
    QVERIFY(flechesVisibles(p).isEmpty());
    QVERIFY(banc.messagesEnOrdre());
}

// The board shows whole in the frame's inner area, as much room above it as
// below, whatever the pixels the frame's widget really has.
void TestPlateauDepart::entierDansLeCadre()
{
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    // The board's window must be a direct child of the frame's inner area, whose rect() starts at
    // 0,0.
    const QWidget* interieur = banc.prog->modale1().client();
    const QRect plateau = p.fenetre()->geometry();
    QVERIFY(p.fenetre()->parentWidget() == interieur);
    QVERIFY2(interieur->rect().contains(plateau), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                                 .arg(plateau.x()).arg(plateau.y())
                                                                 .arg(plateau.width()).arg(plateau.height())
                                                                 .arg(interieur->width()).arg(interieur->height())));
    // QRect::bottom() is top+height−1, hence the −1: an inner height of 600 and a board at y 20,
    // 560 high, give bottom 579 and 600−579−1=20 below, equal to the 20 above. A gap of one pixel
    // is allowed for an odd difference.
    const int dessus = plateau.top(), dessous = interieur->height() - plateau.bottom() - 1;
    QVERIFY2(std::abs(dessus - dessous) <= 1, qPrintable(QStringLiteral("%1 above, %2 below").arg(dessus).arg(dessous)));
    const int gauche = plateau.left(), droite = interieur->width() - plateau.right() - 1;
    QVERIFY(std::abs(gauche - droite) <= 1);
}

void TestPlateauDepart::nomsLargesEntiers_data()
{
    QTest::addColumn<int>("typePartie");
    QTest::newRow("one player") << 1;
    QTest::newRow("two players") << 2;
}

// Eight wide letters, the most a name box takes, read whole on the board.
void TestPlateauDepart::nomsLargesEntiers()
{
    QFETCH(int, typePartie);
    Banc banc;
    // The names are put straight into E and the start form is unloaded before the board loads,
    // without going through its inputs.
    banc.demarrer();
    EtatPartage& E = banc.E();
    E.TypePartie = static_cast<std::uint8_t>(typePartie);
    // W is among the widest letters, and eight is the most a name box takes.
    E.NomJ1 = E.NomJ2 = E.NomJ3 = QStringLiteral("WWWWWWWW");
    banc.prog->frm2Dem().Unload();
    if (typePartie == 2) {
        banc.d.hasard->prevoir(0.2);
        banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Après tirage aléatoire"));
    }
    FrmCJeu& p = banc.prog->frmCJeu();
    p.Load();
    banc.horloge->advance(250);
    QCOMPARE(Banc::texte(p, "LblJ1"), QStringLiteral("WWWWWWWW"));
    if (typePartie == 2)
        QCOMPARE(Banc::texte(p, "LblJ2"), QStringLiteral("WWWWWWWW"));
    // textesCoupes lists controls whose text is cut off; none of the LblJ labels may appear in it.
    QCOMPARE(textesCoupes(p).filter(QStringLiteral("LblJ")), QStringList());
    QVERIFY(banc.messagesEnOrdre());
}

void TestPlateauDepart::ecranTropPetit_data()
{
    // The screen height is given in twips: 7150 is still accepted and 7149 is refused.
    QTest::addColumn<float>("hauteur");
    QTest::addColumn<bool>("refuse");
    // 480 pixels at 15 twips each make 7200.
    QTest::newRow("480 pixels") << 7200.0f << false;
    QTest::newRow("just enough") << 7150.0f << false;
    QTest::newRow("one twip short") << 7149.0f << true;
}

void TestPlateauDepart::ecranTropPetit()
{
    QFETCH(float, hauteur);
    QFETCH(bool, refuse);
    Banc banc;
    // The screen double's height is set before the board opens.
    banc.d.ecran->hauteur = hauteur;
    if (refuse)
        banc.d.messages->prevoir(ServiceMessages::OK,
                                 QStringLiteral("Impossible de lancer le programme Tolvane, votre           \r\n"
                                                "résolution d'écran est inférieure à 800 x 600 pixels."));
    FrmCJeu& p = ouvrir(banc, 1);
    // fin->fins counts the program's ends: one when the screen is refused, none otherwise.
    QCOMPARE(banc.d.fin->fins, refuse ? 1 : 0);
    QCOMPARE(p.Visible(), !refuse);
    if (refuse) {
        const MessagesScriptes::Boite& b = banc.d.messages->boites().first();
        QCOMPARE(b.style, 16);
        QCOMPARE(b.titre, QStringLiteral("Tolvane"));
        // A refusal shows a box with style 16 titled Tolvane, opens Resolution.txt through the
        // shell and plays no sound.
        QCOMPARE(banc.d.shell->ouverts, QStringList{banc.E().cheminProgramme(QStringLiteral("Resolution.txt"))});
        QVERIFY(banc.d.son->joues.isEmpty());
    } else {
        QVERIFY(banc.d.shell->ouverts.isEmpty());
    }
    QVERIFY(banc.messagesEnOrdre());
}

// QTEST_MAIN creates the application and runs the private slots; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestPlateauDepart)
#include "tst_plateaudepart.moc"
