#include "board/FrmCJeu.h"
#include "board/FrmControle.h"

#include "board/ImagePlateau.h"
#include "board/modele/Plateau.h"
#include "core/Categories.h"
#include "platform/Controles.h"
#include "platform/EtiquetteSansDebord.h"
#include "platform/Conventions.h"
#include "platform/ErreurExecution.h"
#include "platform/Images.h"
#include "platform/Palette.h"
#include "shell/Modale1.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// Where the panel sits on the board picture (twips). The round plate fills
// the picture: its four corners are wood, where light text reads well; the
// six triangles between the spokes are parchment, where dark ink reads well.
// The frame shows the board from about 130 twips down.
constexpr float HolderTop = 570;
constexpr float Holder1Left = 90;
constexpr float Holder2Left = 8370;
constexpr float NomTop = 195;
constexpr float Nom1Left = 1140;
constexpr float Nom2Left = 6780;
constexpr float NomLargeur = 1500;
constexpr float MarqueTop = 615;
constexpr float Marque1Left = 1170;
constexpr float Marque2Left = 7950;

// Counts of side 1 (upper left triangle) and side 2 (upper right triangle),
// low in the triangles where they are widest.
constexpr float CompteTop = 2985;
constexpr float CompteLigne = 270;
constexpr float Compte1Left = 1470;
constexpr float Compte2Left = 5985;
constexpr float CompteLibelle = 1620;
constexpr float CompteValeur = 450;

// The info bubble (lower left corner), the die and the roll button (lower
// right). The wood of the corner widens downwards: the bubble's lines sit
// low, and narrow enough to keep clear of the plate's rim.
constexpr float Info1Left = 60, Info1Top = 7170, Info1Largeur = 1500;
constexpr float Info2Left = 60, Info2Top = 7500, Info2Largeur = 1800, Info2Hauteur = 1260;
// The die and the roll button share the strip along the bottom edge: the
// only place that neither the direction window (in any quarter) nor the
// question window (above or below the middle) ever covers, so the roll
// always shows.
constexpr float DeLeft = 8850, DeTop = 8280;
constexpr float LanceLeft = 6945, LanceTop = 8280, LanceLargeur = 1800, LanceHauteur = 450;

// Command buttons in the two lower triangles, along the spokes.
constexpr float BoutonLargeur = 1800;
constexpr float BoutonHauteur = 345;
constexpr float BoutonTop = 4830;
constexpr float BoutonPas = 405;
constexpr float Bouton1Left = 1320;
constexpr float BoutonDecalage = 135;

// Beyond the right edge of the board: hidden holders and the focus parking.
constexpr float HorsPlateau = 9600;

QLabel* image(QWidget* parent, const QString& nom, const QPixmap& pixmap, float left, float top)
{
    return new ImagePlateau(parent, nom, pixmap, left, top);
}

QLabel* libelle(QWidget* parent, const QString& nom, const QString& caption, float left, float top, float width,
                float height, const QColor& couleur, int points, bool gras, Qt::Alignment alignement)
{
    QLabel* l = Controle::Label(parent, nom, caption, left, top, width, height);
    Controle::setForeColor(l, couleur);
    Controle::setFont(l, points, gras);
    l->setAlignment(alignement);
    return l;
}

} // namespace

FrmCJeu::FrmCJeu(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("FrmCJeu")),
      TimDeb(*this, [this] { TimDeb_Timer(); }, QStringLiteral("TimDeb")),
      Tim1(*this, [this] { Tim1_Timer(); }, QStringLiteral("Tim1")),
      TimCoup(*this, [this] { TimCoup_Timer(); }, QStringLiteral("TimCoup")),
      TimAnim1(*this, [this] { TimAnim1_Timer(); }, QStringLiteral("TimAnim1")),
      TimMemPosition1(*this, [this] { TimMemPosition1_Timer(); }, QStringLiteral("TimMemPosition1")),
      TimMemPosition2(*this, [this] { TimMemPosition2_Timer(); }, QStringLiteral("TimMemPosition2")),
      TimRetQuest(*this, [this] { TimRetQuest_Timer(); }, QStringLiteral("TimRetQuest")),
      TimImgCam(*this, [this] { TimImgCam_Timer(); }, QStringLiteral("TimImgCam")),
      TimFrmFin(*this, [this] { TimFrmFin_Timer(); }, QStringLiteral("TimFrmFin")),
      TimShowSco(*this, [this] { TimShowSco_Timer(); }, QStringLiteral("TimShowSco")),
      TimQuit(*this, [this] { TimQuit_Timer(); }, QStringLiteral("TimQuit"))
{
    codesPlace({{QStringLiteral("Form_Load"), 127},
                {QStringLiteral("TimDeb_Timer"), 110},
                {QStringLiteral("CmdEnregistre_Click"), 103},
                {QStringLiteral("CmdOuvre_Click"), 104}});
    // The wedge shows while the award's message is still on screen.
    TimImgCam.setLibreSousBoite(true);
}

FrmCJeu::CampJoueur& FrmCJeu::camp(int numero) { return camps_[numero == 2 ? 1 : 0]; }

FrmCJeu::CampJoueur& FrmCJeu::campQuiJoue()
{
    return camp(E.JoueurQuiJoue == 0 || E.JoueurQuiJoue == 1 ? 1 : 2);
}

QLabel* FrmCJeu::pion(const CampJoueur& camp) const { return camp.numero == 2 ? c_.CamB : c_.CamR; }

void FrmCJeu::afficherEtat()
{
    if (!c_.Fra1)
        return;
    const QString vide = QStringLiteral("- -");
    c_.LblTour->setText(NbTours > 0 ? QString::number(NbTours) : vide);
    c_.LblCoup->setText(CoupsRestants ? QString::number(*CoupsRestants) : vide);
    c_.LblParTyp->setText(PartieLancee ? QString::number(E.TypePartie) : vide);
    c_.LblNJoueur->setText(NbJoueurs ? QString::number(*NbJoueurs) : vide);
    c_.LblJquiJ->setText(NbJoueurs ? QString::number(E.JoueurQuiJoue) : vide);
    const CampJoueur& c1 = camps_[0];
    const CampJoueur& c2 = camps_[1];
    c_.LblPos1->setText(QString::number(c1.Case));
    c_.LblPos2->setText(QString::number(c2.Case));
    c_.C1Top->setText(texteNombre(c1.Top));
    c_.C1Lef->setText(texteNombre(c1.Left));
    c_.C2Top->setText(texteNombre(c2.Top));
    c_.C2Lef->setText(texteNombre(c2.Left));
}

void FrmCJeu::creerControles()
{
    c_ = Controles{};
    // The turn state is back to its design values with the captions that show it.
    for (CampJoueur& c : camps_)
        c.Case = 0, c.Top = 0, c.Left = 0;
    CoupsRestants.reset();
    NbJoueurs.reset();
    PartieLancee = false;
    QWidget* w = client();
    using Controle::tableau;
    const QColor creme = Palette::creme();
    const QColor encre = Palette::encre();

    c_.ImgFond = image(w, QStringLiteral("ImgFond"), QPixmap(), 0, 0);
    c_.ImgL = image(w, QStringLiteral("ImgL"), Images::image(QStringLiteral("Plateau")), HorsPlateau, 0);
    c_.ImgL->hide();

    // Square markers: their Left and Top give each square's place.
    for (int n = 0; n < Plateau::NbCases; ++n) {
        c_.Lab[n] = Controle::Label(w, tableau(QStringLiteral("Lab"), n), QString::number(n), Plateau::LabLeft(n),
                                    Plateau::LabTop(n), Plateau::LargeurMarque, Plateau::HauteurMarque);
        c_.Lab[n]->hide();
    }

    // Panel of side 1 (top left corner) and side 2 (top right corner).
    c_.ImgCam1 = image(w, QStringLiteral("ImgCam1"), Images::image(QStringLiteral("CamVide1")), Holder1Left,
                                 HolderTop);
    c_.ImgCam2 = image(w, QStringLiteral("ImgCam2"), Images::image(QStringLiteral("CamVide2")), Holder2Left,
                                 HolderTop);
    for (int cote = 1; cote <= 2; ++cote)
        for (int k = 0; k < 6; ++k) {
            const QString lettre = QString(QChar::fromLatin1(Categories::parIndex(k).lettre));
            QLabel* img = image(w, QStringLiteral("ImgCam%1%2").arg(lettre).arg(cote),
                                          Images::image(QStringLiteral("Cam%1%2").arg(lettre).arg(cote)),
                                          HorsPlateau, 0);
            img->hide();
            c_.ImgCam[cote - 1][k] = img;
        }
    c_.Img1Gris = image(w, QStringLiteral("Img1Gris"), Images::image(QStringLiteral("MarqueGrise")),
                                  Marque1Left, MarqueTop);
    c_.Img2Gris = image(w, QStringLiteral("Img2Gris"), Images::image(QStringLiteral("MarqueGrise")),
                                  Marque2Left, MarqueTop);
    c_.Img1Ora = image(w, QStringLiteral("Img1Ora"), Images::image(QStringLiteral("MarqueOrange")),
                                 Marque1Left, MarqueTop);
    c_.Img2Ora = image(w, QStringLiteral("Img2Ora"), Images::image(QStringLiteral("MarqueOrange")),
                                 Marque2Left, MarqueTop);
    c_.Img1Ora->hide();
    c_.Img2Ora->hide();
    c_.LblJ1 = libelle(w, QStringLiteral("LblJ1"), QStringLiteral("- -"), Nom1Left, NomTop, NomLargeur, 360, creme,
                       10, true, Qt::AlignLeft | Qt::AlignVCenter);
    c_.LblJ2 = libelle(w, QStringLiteral("LblJ2"), QStringLiteral("- -"), Nom2Left, NomTop, NomLargeur, 360, creme,
                       10, true, Qt::AlignRight | Qt::AlignVCenter);

    // Counts of both sides.
    static const char* const Libelles[] = {"Questions", "Réponses justes", "Réponses inexactes",
                                           "Score  (justes / fausses)"};
    for (int cote = 1; cote <= 2; ++cote) {
        const float left = cote == 1 ? Compte1Left : Compte2Left;
        const int premier = cote == 1 ? 50 : 54;
        for (int i = 0; i < 4; ++i)
            c_.Lbl[premier - 50 + i] =
                libelle(w, tableau(QStringLiteral("Lbl"), premier + i), QString::fromUtf8(Libelles[i]), left,
                        CompteTop + i * CompteLigne, CompteLibelle, CompteLigne, encre, 7, false,
                        Qt::AlignLeft | Qt::AlignVCenter);
        QLabel* valeurs[4];
        const QString suffixe = QString::number(cote);
        for (int i = 0; i < 4; ++i) {
            static const char* const Noms[] = {"LblQues", "LblQuesR", "LblQuesF", "LblScor"};
            valeurs[i] = libelle(w, QString::fromLatin1(Noms[i]) + suffixe, QStringLiteral("0"), left + CompteLibelle,
                                 CompteTop + i * CompteLigne, CompteValeur, CompteLigne, encre, 8, true,
                                 Qt::AlignRight | Qt::AlignVCenter);
        }
        const int pourcent = cote == 1 ? 59 : 58;
        c_.Lbl[pourcent - 50] = libelle(w, tableau(QStringLiteral("Lbl"), pourcent), QStringLiteral("%"),
                                        left + CompteLibelle + CompteValeur + 15, CompteTop + 3 * CompteLigne, 180,
                                        CompteLigne, encre, 8, true, Qt::AlignLeft | Qt::AlignVCenter);
        if (cote == 1) {
            c_.LblQues1 = valeurs[0], c_.LblQuesR1 = valeurs[1], c_.LblQuesF1 = valeurs[2], c_.LblScor1 = valeurs[3];
        } else {
            c_.LblQues2 = valeurs[0], c_.LblQuesR2 = valeurs[1], c_.LblQuesF2 = valeurs[2], c_.LblScor2 = valeurs[3];
        }
    }

    // Info bubble.
    c_.LblInfo1 = libelle(w, QStringLiteral("LblInfo1"), QString(), Info1Left, Info1Top, Info1Largeur, 285, creme,
                          9, true, Qt::AlignLeft | Qt::AlignVCenter);
    // A long saved-game title never pushes the turn text out of the bubble.
    c_.LblInfo2 = Controle::LabelSansDebord(w, QStringLiteral("LblInfo2"), QString(), Info2Left, Info2Top,
                                            Info2Largeur, Info2Hauteur);
    Controle::setForeColor(c_.LblInfo2, creme);
    Controle::setFont(c_.LblInfo2, 7);
    c_.LblInfo2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    c_.LblInfo2->setWordWrap(true);
    c_.LblVersion = libelle(w, QStringLiteral("LblVersion"), QString(), 3885, 6795, 1650, 420, encre, 7, false,
                            Qt::AlignHCenter | Qt::AlignTop);

    // Tokens, then the fork arrows above them (a token may stand under an arrow).
    c_.CamR = image(w, QStringLiteral("CamR"), Images::image(QStringLiteral("PionRouge")), HorsPlateau, 600);
    c_.CamB = image(w, QStringLiteral("CamB"), Images::image(QStringLiteral("PionBleu")), HorsPlateau, 1200);
    for (int i = 0; i < Plateau::NbFleches; ++i) {
        auto* fleche = new ImagePlateau(w, tableau(QStringLiteral("CmdGO"), i),
                                          Images::image(QStringLiteral("FlecheGO%1").arg(i)), Plateau::FlecheLeft(i),
                                          Plateau::FlecheTop(i));
        fleche->setCursor(Qt::PointingHandCursor);
        fleche->surClic = [this, i] { executer(QStringLiteral("CmdGO_Click"), [this, i] { CmdGO_Click(i); }); };
        fleche->hide();
        c_.CmdGO[i] = fleche;
    }

    // Die faces, all at the same place.
    for (int v = 1; v <= 6; ++v)
        c_.ImDe[v] = image(w, tableau(QStringLiteral("ImDe"), v), Images::image(QStringLiteral("De%1").arg(v)),
                                     DeLeft, DeTop);

    // Close images: the highlighted one beneath the normal one.
    c_.But2 = image(w, QStringLiteral("But2"), Images::image(QStringLiteral("FermeSurvol")), 9030, 165);
    c_.But2->setToolTip(QStringLiteral("Quitter le programme"));
    c_.But22 = image(w, QStringLiteral("But22"), Images::image(QStringLiteral("FermeNormal")), 9030, 165);

    // Buttons.
    auto bouton = [w](const QString& nom, const QString& caption, float left, float top, float largeur,
                      float hauteur, const QString& infobulle) {
        chameleonButton* b = Controle::BoutonJeu(w, nom, caption, left, top, largeur, hauteur);
        if (!infobulle.isEmpty())
            b->setToolTip(infobulle);
        return b;
    };
    c_.CmdLance = bouton(QStringLiteral("CmdLance"), QStringLiteral(" Lancer  le  dé"), LanceLeft, LanceTop,
                         LanceLargeur, LanceHauteur, {});
    Controle::setFont(c_.CmdLance, 10, true);
    relier(c_.CmdLance, &QAbstractButton::clicked, QStringLiteral("CmdLance_Click"), [this] { CmdLance_Click(); });
    struct DefBouton {
        chameleonButton** ctl;
        const char* nom;
        const char* caption;
        float left, top, largeur;
        const char* infobulle;
        void (FrmCJeu::*clic)();
    };
    auto gauche = [](int rang) { return Bouton1Left + rang * BoutonDecalage; };
    auto droite = [](int rang) { return Plateau::LargeurPlateau - Bouton1Left - BoutonLargeur - rang * BoutonDecalage; };
    auto rangee = [](int rang) { return BoutonTop + rang * BoutonPas; };
    const DefBouton defs[] = {
        {&c_.CmdNew, "CmdNew", " Nouvelle partie", gauche(0), rangee(0), BoutonLargeur,
         "Commencer une nouvelle partie", &FrmCJeu::CmdNew_Click},
        {&c_.CmdEnregistre, "CmdEnregistre", " Enregistrer", gauche(1), rangee(1), BoutonLargeur,
         "Enregistrer la partie", &FrmCJeu::CmdEnregistre_Click},
        {&c_.CmdOuvre, "CmdOuvre", " Ouvrir", gauche(2), rangee(2), BoutonLargeur, "Ouvrir une partie enregistrée",
         &FrmCJeu::CmdOuvre_Click},
        {&c_.CmdScore, "CmdScore", " Meilleurs scores", droite(0), rangee(0), BoutonLargeur,
         "Voir les meilleurs scores", &FrmCJeu::CmdScore_Click},
        {&c_.CmdOption, "CmdOption", " Options", droite(1), rangee(1), BoutonLargeur, "Options du programme",
         &FrmCJeu::CmdOption_Click},
        {&c_.CmdQuitte, "CmdQuitte", " Quitter", droite(2), rangee(2), BoutonLargeur, "Quitter le jeu",
         &FrmCJeu::CmdQuitte_Click},
        {&c_.CmdInfo, "CmdInfo", " +", 4125, 7260, 540, nullptr, &FrmCJeu::CmdInfo_Click},
        {&c_.CmdAide, "CmdAide", " ?", 4755, 7260, 540, "Aide", &FrmCJeu::CmdAide_Click},
    };
    for (const DefBouton& d : defs) {
        *d.ctl = bouton(QString::fromLatin1(d.nom), QString::fromUtf8(d.caption), d.left, d.top, d.largeur,
                        BoutonHauteur, d.infobulle ? QString::fromUtf8(d.infobulle) : QString());
        Controle::setFont(*d.ctl, 8, true);
        relier(*d.ctl, &QAbstractButton::clicked, QString::fromLatin1(d.nom) + QStringLiteral("_Click"), [this, clic = d.clic] { (this->*clic)(); });
    }
    c_.CmdEnregistre->setEnabled(false);

    c_.Foc = Controle::FocTexte(w, HorsPlateau, 0);

    // State captions, in a frame the player never sees.
    c_.Fra1 = Controle::Cadre(w, QStringLiteral("Fra1"), HorsPlateau, 1800, 3000, 3600);
    c_.Fra1->hide();
    struct DefEtat {
        QLabel** ctl;
        const char* nom;
        const char* libelle;
    };
    const DefEtat etats[] = {
        {&c_.LblTour, "LblTour", "Tour"},
        {&c_.LblCoup, "LblCoup", "Coups à jouer"},
        {&c_.LblPos1, "LblPos1", "Position du cam"},
        {&c_.LblPos2, "LblPos2", "Position du cam"},
        {&c_.LblParTyp, "LblParTyp", "Typ partie (123 quizz)"},
        {&c_.LblJquiJ, "LblJquiJ", "Joueur  doit jouer 012"},
        {&c_.LblNJoueur, "LblNJoueur", "Nombre de joueurs"},
        {&c_.C1Top, "C1Top", "Cam1 Top"},
        {&c_.C1Lef, "C1Lef", "Cam1 Left"},
        {&c_.C2Top, "C2Top", "Cam2 Top"},
        {&c_.C2Lef, "C2Lef", "Cam2 Left"},
    };
    int ligne = 0;
    for (const DefEtat& d : etats) {
        Controle::Label(c_.Fra1, QStringLiteral("LblFra1(%1)").arg(ligne), QString::fromUtf8(d.libelle), 60,
                        60 + ligne * 300, 1800, 285);
        *d.ctl = Controle::Label(c_.Fra1, QString::fromLatin1(d.nom), QString(), 1920, 60 + ligne * 300, 960, 285);
        ++ligne;
    }
    afficherEtat();
}

void FrmCJeu::Form_Load()
{
    enFermeture_ = false;
    SubRAZ();
    afficherEtat();
    c_.LblVersion->setText(QStringLiteral("Version ") + E.VersionProgramme + E.SautLigne +
                           QStringLiteral("1350 questions"));
    try {
        // Keys reach the window first (F1 for the rules) once its key handler is in place.

        for (int k = 0; k < 6; ++k) {
            Controle::setTop(c_.ImgCam[0][k], Controle::Top(c_.ImgCam1));
            Controle::setLeft(c_.ImgCam[0][k], Controle::Left(c_.ImgCam1));
            Controle::setTop(c_.ImgCam[1][k], Controle::Top(c_.ImgCam2));
            Controle::setLeft(c_.ImgCam[1][k], Controle::Left(c_.ImgCam2));
        }

        if (prog.services.ecran->hauteurTwips() < 7150) {
            E.TexteMessage = QStringLiteral("Impossible de lancer le programme Tolvane, votre           ") +
                             E.SautLigne +
                             QStringLiteral("résolution d'écran est inférieure à 800 x 600 pixels.");
            prog.BoiteMessage(ServiceMessages::Critique, E.TitreProgramme);
            prog.services.shell->ouvrir(E.cheminProgramme(QStringLiteral("Resolution.txt")));
            prog.terminer();
            return;
        }

        HabillageFenetre(*this, c_.ImgFond, c_.ImgL->pixmap(), 0, 0);

        Modale1& cadre = prog.modale1();
        Move((cadre.Width() - Width()) / 2, (cadre.Height() - Height()) / 2 - 240);

        E.OuvertCJeu = 1;
    } catch (const ErreurExecution& e) {
        prog.SignalementErreur(127, e);
    } catch (const std::exception&) {
        prog.SignalementErreur(127, ErreurExecution(ErreurExecution::ArgumentIncorrect));
    }
    rendreLabelsTransparents();
    brancherCoque();
    TimDeb.setInterval(250);
}

void FrmCJeu::rendreLabelsTransparents()
{
    for (QLabel* l : c_.Lbl)
        Controle::rendreTransparent(l);
    for (QLabel* l : {c_.LblJ1, c_.LblJ2, c_.LblQues1, c_.LblQuesR1, c_.LblQuesF1, c_.LblScor1, c_.LblQues2,
                      c_.LblQuesR2, c_.LblQuesF2, c_.LblScor2, c_.LblInfo1, c_.LblInfo2})
        Controle::rendreTransparent(l);
}

void FrmCJeu::SubRAZ()
{
    NbTours = 0;
    NouvellePartie = 0;
    PartieModifiee = 0;
    PartieTerminee = 0;
    E.CasePion = 0;
    ReponsesJustes1 = 0;
    ReponsesJustes2 = 0;
    ReponsesFausses1 = 0;
    ReponsesFausses2 = 0;
    E.Triangles1.fill(0);
    E.Triangles2.fill(0);
    E.NbTriangles1 = 0;
    E.NbTriangles2 = 0;
}

void FrmCJeu::TimDeb_Timer()
{
    TimDeb.setInterval(0);
    try {
        PartieLancee = true;
        afficherEtat();
        E.Direction = QStringLiteral("NEANT");
        Show();
        if (E.FenetreControle > 254)
            prog.frmControle().afficherAuDebutDePartie();
        if (E.TypePartie == 2)
            miseEnPlaceDeuxJoueurs();
        else if (E.TypePartie == 1)
            miseEnPlaceUnJoueur();
        afficherEtat();
        prog.JouerSon(QStringLiteral("WSon04.wav"));
        Show();
    } catch (const ErreurExecution& e) {
        prog.SignalementErreur(110, e);
        Show();
    } catch (const std::exception&) {
        prog.SignalementErreur(110, ErreurExecution(ErreurExecution::ArgumentIncorrect));
        Show();
    }
}

void FrmCJeu::miseEnPlaceDeuxJoueurs()
{
    NbJoueurs = 2;
    c_.LblJ1->setText(E.NomJ2);
    c_.LblJ2->setText(E.NomJ3);

    const float top0 = Controle::Top(c_.Lab[0]);
    const float left0 = Controle::Left(c_.Lab[0]);
    Controle::setTop(c_.CamR, top0 - 270);
    Controle::setLeft(c_.CamR, left0 - 240);
    Controle::setTop(c_.CamB, top0 + 180);
    Controle::setLeft(c_.CamB, left0 + 270);
    camps_[0].Top = Controle::Top(c_.CamR);
    camps_[0].Left = Controle::Left(c_.CamR);
    camps_[1].Top = Controle::Top(c_.CamB);
    camps_[1].Left = Controle::Left(c_.CamB);
    afficherEtat();

    prog.services.hasard->Randomize();
    const int premier = static_cast<int>(2 * prog.services.hasard->Rnd() + 1);

    const QString& S = E.SautLigne;
    const QString A = premier == 1 ? E.NomJ2 : E.NomJ3;
    const QString B = premier == 1 ? E.NomJ3 : E.NomJ2;
    E.TexteMessage = S + QStringLiteral("Après tirage aléatoire par l'ordinateur, ") + A +
                     QStringLiteral(" commence            ") + S +
                     (premier == 1 ? QStringLiteral("la partie et utilisera le ''camembert'' rouge. ")
                                   : QStringLiteral("la partie et utilisera le ''camembert'' bleu. ")) +
                     B + S +
                     (premier == 1 ? QStringLiteral("jouera en second et utilisera le ''camembert''  bleu.")
                                   : QStringLiteral("jouera en second et utilisera le ''camembert''  rouge.")) +
                     S + S;
    prog.BoiteMessage(ServiceMessages::Information, QStringLiteral("Début de la partie"));

    c_.CamR->setToolTip(QStringLiteral(" Camemberg de ") + E.NomJ2 + QStringLiteral(" "));
    c_.CamB->setToolTip(QStringLiteral(" Camemberg de ") + E.NomJ3 + QStringLiteral(" "));

    TexteDebut = S + QStringLiteral("C'est vous qui débutez") + S + QStringLiteral("la partie, cliquez sur") + S + S +
                 QStringLiteral("'' Lancer le dé ''");
    c_.LblInfo1->setText(A);
    c_.LblInfo2->setText(TexteDebut);

    (premier == 1 ? c_.Img1Ora : c_.Img2Ora)->show();
    E.JoueurQuiJoue = static_cast<std::uint8_t>(premier);
    afficherEtat();
}

void FrmCJeu::miseEnPlaceUnJoueur()
{
    const QString& S = E.SautLigne;
    NbJoueurs = 1;
    c_.LblInfo1->setText(E.NomJ1);
    TexteDebut = QStringLiteral("Pour commencer la") + S + QStringLiteral("partie, cliquez sur:") + S + S +
                 QStringLiteral("'' Lancer le dé ''");
    c_.LblInfo2->setText(TexteDebut);

    Controle::setTop(c_.CamR, Controle::Top(c_.Lab[0]));
    Controle::setLeft(c_.CamR, Controle::Left(c_.Lab[0]));
    camps_[0].Top = Controle::Top(c_.CamR);
    camps_[0].Left = Controle::Left(c_.CamR);

    E.JoueurQuiJoue = 0;
    afficherEtat();
    c_.LblJ1->setText(E.NomJ1);

    c_.ImgCam2->hide();
    for (int i = 54; i <= 58; ++i)
        c_.Lbl[i - 50]->hide();
    for (QLabel* l : {c_.LblJ2, c_.LblQues2, c_.LblQuesR2, c_.LblQuesF2, c_.LblScor2, c_.Img2Gris})
        l->hide();
    c_.Img1Ora->show();
}

