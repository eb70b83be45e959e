#pragma once
#include "shell/FenetreJeu.h"

#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class EtiquetteSurFond;
class QLineEdit;
class chameleonButton;
class GlisserFenetre;

// The question window of the board game: one window per question. It
// places itself over the board away from the playing token, has the
// category chosen on the centre square, asks the question, judges the one
// answer clicked and hands back to the board, which scores it.
class FrmQuest : public FenetreJeu {
public:
    explicit FrmQuest(Programme& programme);

    // Takes the next question of Categorie and puts it on the window.
    void SubTypeQuestion();
    // The category-choice window has closed: the start sequence goes on.
    void reprendreApresChoix();

    void CmdRep_Click(int Index);
    void CmdLaQue_Click();
    void CmdContinuer_Click();

    // Fields of one question (a new window starts them empty).
    std::int16_t NumeroQuestion = 0;
    QString TexteReponse;
    std::int16_t NumeroBonneReponse = 0;
    QString TexteQuestion;
    QString TexteR1, TexteR2, TexteR3, TexteR4;
    QString ReponseChoisie;
    std::int16_t CompteurClignotement = 0;
    std::int16_t SecondesEcoulees = 0;

    MinuterieForme TimDeb;
    MinuterieForme TimFrmQuestC;
    MinuterieForme TimVisible;
    MinuterieForme TimCligno;
    MinuterieForme TimTps1;
    MinuterieForme TimTps2;

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void TimDeb_Timer();
    void TimFrmQuestC_Timer();
    void TimVisible_Timer();
    void TimCligno_Timer();
    void TimTps1_Timer();
    void TimTps2_Timer();

    void suiteDuDemarrage();
    void montrerNotice(bool visible);
    void arreterDecompte();

    bool erreurAuChargement_ = false; // this load filed a report: the window stays hidden
    bool attenteCategorie_ = false;   // the start sequence waits for the category choice
    qint64 debutDecompte_ = 0;        // clock time when the countdown started

    struct Controles {
        QLabel* ImgFond = nullptr;
        QLabel* ImgMod = nullptr;
        std::array<QLabel*, 6> ImgMod6{};  // ImgModBle.. in the internal order
        std::array<QLabel*, 6> ImgCat{};   // ImgBle, ImgRos, ImgJau, ImgMar, ImgVer, ImgOra
        QLabel* LblType = nullptr;
        QLabel* LblQue = nullptr;
        std::array<QLabel*, 5> LblR{};     // 1..4
        std::array<chameleonButton*, 5> CmdRep{}; // 1..4
        QLabel* ShaCam = nullptr;
        QLabel* LblCam = nullptr;
        QLabel* LblInd1 = nullptr;
        QLabel* LblRep1 = nullptr;
        QLabel* LblRep = nullptr;
        QLabel* LblInd2 = nullptr;
        chameleonButton* CmdContinuer = nullptr;
        QLabel* LblLaQue = nullptr;
        chameleonButton* CmdLaQue = nullptr;
        EtiquetteSurFond* LblTps = nullptr;
        std::array<EtiquetteSurFond*, 2> LbCli{};
        QLineEdit* Foc = nullptr;
        GlisserFenetre* glisser = nullptr;
    } c_;
};
