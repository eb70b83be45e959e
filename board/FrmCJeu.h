#pragma once
#include "shell/FenetreJeu.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QFrame;
class chameleonButton;
class ImagePlateau;
class GlisserFenetre;
struct FichePartie;

// The board window: the hub of a board game. Every other board window opens
// over it and hands control back through one of its timers.
//
// The turn's timer chain: CmdLance -> Tim1 (the die) -> the fork's arrows
// (CmdGO) or the direction window -> TimCoup, one step per tick, halting at a
// fork for an arrow -> the question window -> TimRetQuest (the answer's
// follow-up) -> TimImgCam (a won wedge) or TimFrmFin (the end screen).
class FrmCJeu : public FenetreJeu {
public:
    explicit FrmCJeu(Programme& programme);

    // One side of the game. Side 1 plays the red token, side 2 the blue one.
    // The square and the token's place return to 0 at each load, as the
    // captions that show them do; the heading and counts are window fields.
    struct CampJoueur {
        int numero = 1;
        int Case = 0;      // LblPos1 / LblPos2
        float Top = 0;     // C1Top / C2Top, twips
        float Left = 0;    // C1Lef / C2Lef, twips
        QString Parcours;  // heading, "1-2"...
        float ReponsesJustes = 0;
        float ReponsesFausses = 0;
    };
    // Side 2 for code 2 (or any code other than 0 and 1), side 1 otherwise.
    CampJoueur& camp(int numero);
    CampJoueur& campQuiJoue();

    // Remaining steps of the move (LblCoup); none before the first roll.
    std::optional<int> CoupsRestants;
    // Players of the game set up (LblNJoueur, and LblJquiJ shows
    // JoueurQuiJoue); none until the game is set up.
    std::optional<int> NbJoueurs;
    // The game has started: LblParTyp shows TypePartie.
    bool PartieLancee = false;

    // Rewrites every hidden state caption (LblTour, LblCoup, LblPos1/2,
    // C1Top..C2Lef, LblParTyp, LblJquiJ, LblNJoueur) from the typed fields:
    // the one place they are written.
    void afficherEtat();

    // Window-level fields: they keep their values across loads; SubRAZ
    // resets the per-game ones.
    std::int16_t NbTours = 0;
    std::uint8_t PartieModifiee = 0;
    std::uint8_t NouvellePartie = 0;
    std::uint8_t PartieTerminee = 0;
    QString FichierPartie;
    QString TexteDebut;
private:
    static CampJoueur nouveauCamp(int numero)
    {
        CampJoueur c;
        c.numero = numero;
        return c;
    }
    std::array<CampJoueur, 2> camps_{nouveauCamp(1), nouveauCamp(2)};
public:
    // The sides' fields under their own names.
    QString& Parcours1 = camps_[0].Parcours;
    QString& Parcours2 = camps_[1].Parcours;
    float& ReponsesJustes1 = camps_[0].ReponsesJustes;
    float& ReponsesJustes2 = camps_[1].ReponsesJustes;
    float& ReponsesFausses1 = camps_[0].ReponsesFausses;
    float& ReponsesFausses2 = camps_[1].ReponsesFausses;
    std::uint8_t CodeTriangle = 0;
    double PriseX = 0;
    double PriseY = 0;
    std::int16_t CaseCommune = 0;

    void SubRAZ();

    // A number as the captions hold it: no decimal part for a whole value.
    static QString texteNombre(double valeur);

    // Hand-over to the question window at the end of a move on a coloured
    // square or the centre (TypeCase and Categorie are set, the board is
    // disabled): calls the hook, then loads the question window.
    void ouvrirFenetreQuestion();
    std::function<void()> surOuvertureQuestion;
    // The direction window has closed on a chosen way: the board is usable
    // again and the token moves on (TimCoup).
    void reprendreMouvement();
    // The move's timer, for reading only.
    const MinuterieForme& minuterieCoup() const { return TimCoup; }
    // The question window has closed: the board is usable again and scores
    // ReponseJuste 50 ms later (TimRetQuest).
    void reprendreApresQuestion();
    // The board is closing: past its save prompt, its timers stopped, the
    // windows it opened being unloaded. They hand nothing back to it.
    bool enFermeture() const { return enFermeture_; }
    // Hand-over to the end screen one second after a win: calls this hook,
    // which the end screen plugs into.
    void ouvrirEcranFin();
    std::function<void()> surOuvertureEcranFin;

    // What the question window reads to keep clear of the playing token:
    // the Top of a side's token (CamR, CamB) and of the centre's marker Lab(0).
    float topPion(int numero) const;
    float topCentre() const;

    // The counts of one side as its labels show them, for the end screen.
    struct Bilan {
        QString score;  // LblScor
        QString justes; // LblQuesR
        QString posees; // LblQues
    };
    Bilan bilan(int camp) const;
    // After a result was recorded: the best scores open one second later.
    void montrerScoresBientot();
    // The options window and the about box, over the board.
    void ouvrirOptions();
    void ouvrirAPropos();
    // The rules document of the program folder, through the desktop.
    void ouvrirRegles();

    // Keys reach the board first: F1 (112) opens the rules document.
    void Form_KeyDown(int KeyCode, int Shift);
    // A control dropped on the background or on LblInfo2 (x, y within it, in twips).
    void ImgFond_DragDrop(QWidget* Source, float X, float Y);
    void LblInfo2_DragDrop(QWidget* Source, float X, float Y);

    // Roll and fork choice.
    void CmdLance_Click();
    void CmdGO_Click(int Index);

    // Saved games. The save is also called by the closing prompt and by the
    // open's own prompt; every caller goes on whatever became of it.
    void CmdEnregistre_Click();
    void CmdOuvre_Click();

    // Timers. Other windows arm them only through the members above.
    MinuterieForme TimDeb;
    MinuterieForme Tim1;
private:
    MinuterieForme TimCoup;
public:
    MinuterieForme TimAnim1;
    MinuterieForme TimMemPosition1;
    MinuterieForme TimMemPosition2;
    MinuterieForme TimRetQuest;
    MinuterieForme TimImgCam;
    MinuterieForme TimFrmFin;
    MinuterieForme TimShowSco;
    MinuterieForme TimQuit;

    // The spot where the waiting token is put aside at the first move of a
    // two-player game.
    static constexpr float AttenteLeft = 4127;
    static constexpr float AttenteTop = 4237;

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool Form_FermetureBureau() override;

private:
    void TimDeb_Timer();
    void Tim1_Timer();
    void TimAnim1_Timer();
    void TimCoup_Timer();
    void TimMemPosition1_Timer();
    void TimMemPosition2_Timer();
    void TimRetQuest_Timer();
    void TimImgCam_Timer();
    void TimFrmFin_Timer();
    void TimShowSco_Timer();
    void TimQuit_Timer();

    void CmdNew_Click();
    void CmdQuitte_Click();
    void CmdScore_Click();
    void CmdOption_Click();
    void CmdInfo_Click();
    void CmdAide_Click();

    // Window shell: the close images, dragging the borderless board.
    void But2_Click();
    void But22_MouseMove();
    void ImgFond_MouseMove(int Button, int Shift, float X, float Y);
    void LblInfo2_MouseMove(int Button, int Shift, float X, float Y);
    void ImgFond_MouseDown(int Button, int Shift, float X, float Y);
    void LblInfo2_MouseDown(int Button, int Shift, float X, float Y);
    void GlisserParTitre(float X, float Y);
    // Wires the mouse and key handlers of the shell onto the controls.
    void brancherCoque();
    // "option.ret" then the question positions; a failure is told to the player.
    void ecrireReglages();

    void miseEnPlaceDeuxJoueurs();
    void miseEnPlaceUnJoueur();
    void rendreLabelsTransparents();
    // The counts and scores of both sides, from the answer counts.
    void afficherComptes();

    // Move engine.
    void finirLeCoup(int s);
    void placerPion(int n, float top, float left);
    QLabel* pion(const CampJoueur& camp) const;
    void comparerPions(int n);
    // The name of the player to act, by code; false for an unknown code.
    bool nomDuJoueur(QString& nom) const;
    void afficherFleches(int embranchement, bool visibles);
    void cacherToutesLesFleches();

    // Saved games: what an open may change, taken before it and put back
    // whole when the file is refused.
    struct InstantanePartie {
        std::uint8_t TypePartie = 0, JoueurQuiJoue = 0, PartieTerminee = 0;
        QString NomJ1, NomJ2, NomJ3;
        std::int16_t NbTours = 0;
        std::array<CampJoueur, 2> camps;
        std::optional<int> NbJoueurs;
        std::array<std::uint8_t, 6> Triangles1{}, Triangles2{};
        std::int16_t NbTriangles1 = 0, NbTriangles2 = 0;
        // Captions, places, visibility and state of the controls an open writes.
        struct Vue {
            QPointer<QWidget> controle;
            QString texte, infobulle;
            float left = 0, top = 0;
            bool cache = false, actif = true;
        };
        std::vector<Vue> vues;
    };
    InstantanePartie prendreInstantane() const;
    void remettreInstantane(const InstantanePartie& instantane);
    FichePartie fichePartie() const;
    // The save, telling its callers how it ended: a failed save stops the
    // closing or the open that asked for it.
    enum class Enregistrement { Ecrit, Annule, Echec };
    bool enFermeture_ = false;
    void fermerFenetresOuvertes();
    Enregistrement enregistrerPartie();
    // Puts a read game on the board (steps that cannot fail).
    void poserPartie(const FichePartie& fiche, const QString& titre, const QString& date, const QString& heure);
    // False when the open stopped before its common end (the game could not be saved first).
    bool ouvrirPartie();
    void finOuverture();
    // Side 2's panel: its holder, captions and counts.
    QList<QWidget*> panneauCamp2() const;
    // A two-player game taken up again: "Reprise", whose turn it is, the to-play markers.
    void montrerReprise();
    // A finished two-player game: both markers orange, no roll.
    void montrerPartieFinieADeux();
    void montrerTrianglesTenus();

    struct Controles {
        QLabel* ImgFond = nullptr;
        QLabel* ImgL = nullptr;
        std::array<QLabel*, 73> Lab{};
        QLabel* CamR = nullptr;
        QLabel* CamB = nullptr;
        std::array<ImagePlateau*, 24> CmdGO{};
        std::array<QLabel*, 7> ImDe{}; // 1..6
        QLabel* ImgCam1 = nullptr;
        QLabel* ImgCam2 = nullptr;
        // Won wedges: [side - 1][k], k in the internal order B R J M V O.
        std::array<std::array<QLabel*, 6>, 2> ImgCam{};
        QLabel* Img1Ora = nullptr;
        QLabel* Img2Ora = nullptr;
        QLabel* Img1Gris = nullptr;
        QLabel* Img2Gris = nullptr;
        QLabel* LblJ1 = nullptr;
        QLabel* LblJ2 = nullptr;
        QLabel* LblQues1 = nullptr;
        QLabel* LblQuesR1 = nullptr;
        QLabel* LblQuesF1 = nullptr;
        QLabel* LblScor1 = nullptr;
        QLabel* LblQues2 = nullptr;
        QLabel* LblQuesR2 = nullptr;
        QLabel* LblQuesF2 = nullptr;
        QLabel* LblScor2 = nullptr;
        std::array<QLabel*, 10> Lbl{}; // Lbl(50..59)
        QLabel* LblInfo1 = nullptr;
        QLabel* LblInfo2 = nullptr;
        QLabel* LblVersion = nullptr;
        QFrame* Fra1 = nullptr;
        QLabel* LblTour = nullptr;
        QLabel* LblCoup = nullptr;
        QLabel* LblPos1 = nullptr;
        QLabel* LblPos2 = nullptr;
        QLabel* C1Top = nullptr;
        QLabel* C1Lef = nullptr;
        QLabel* C2Top = nullptr;
        QLabel* C2Lef = nullptr;
        QLabel* LblParTyp = nullptr;
        QLabel* LblJquiJ = nullptr;
        QLabel* LblNJoueur = nullptr;
        QLabel* But22 = nullptr;
        QLabel* But2 = nullptr;
        chameleonButton* CmdLance = nullptr;
        chameleonButton* CmdEnregistre = nullptr;
        chameleonButton* CmdOuvre = nullptr;
        chameleonButton* CmdNew = nullptr;
        chameleonButton* CmdQuitte = nullptr;
        chameleonButton* CmdScore = nullptr;
        chameleonButton* CmdOption = nullptr;
        chameleonButton* CmdInfo = nullptr;
        chameleonButton* CmdAide = nullptr;
        QLineEdit* Foc = nullptr;
        GlisserFenetre* glisser = nullptr;
    } c_;
};
