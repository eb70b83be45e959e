#pragma once
#include "shell/FenetreJeu.h"

#include <QString>
#include <array>

class QLabel;
class QPushButton;
class GlisserFenetre;
class ImagePlateau;

// The category-choice window of the centre square: six category pictures;
// a click stores the category and closes the window 100 ms later, which
// lets the question window go on. It also says who chooses, and announces
// the final question.
class FrmQuestC : public FenetreJeu {
public:
    explicit FrmQuestC(Programme& programme);

    void ImgBle_Click();
    void ImgRos_Click();
    void ImgJau_Click();
    void ImgMar_Click();
    void ImgOra_Click();
    void ImgVer_Click();

    MinuterieForme TimChoix1;
    MinuterieForme TimChoix2;
    MinuterieForme TimChoix3;
    MinuterieForme TimFin;

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void TimChoix1_Timer();
    void TimChoix2_Timer();
    void TimChoix3_Timer();
    void TimFin_Timer();
    void choisir(int rang);
    QString instruction() const;
    // The final-question notice: its box, then the instruction.
    void annonce(MinuterieForme& minuterie, const QString& message, const QString& consigne);

    struct Controles {
        QLabel* ImgFond = nullptr;
        QLabel* ImgFenetre = nullptr;
        std::array<QLabel*, 6> ImgMod{};         // ImgModBle.., by rank on the window
        std::array<ImagePlateau*, 6> Img{};      // ImgBle, ImgRos, ImgJau, ImgMar, ImgOra, ImgVer
        QLabel* Lbl0 = nullptr;
        QLabel* LblCat = nullptr;
        QPushButton* Foc = nullptr;
        GlisserFenetre* glisser = nullptr;
    } c_;
};
