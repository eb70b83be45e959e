#pragma once
#include "shell/FenetreJeu.h"

class QLabel;
class ImagePlateau;

// The direction window: two opposite arrows ask which way the token goes
// along its stretch of squares; the word clicked waits in Direction for the
// move engine, which this window starts when it closes.
class FrmDir : public FenetreJeu {
public:
    explicit FrmDir(Programme& programme);

    void ImgH2_Click();
    void ImgB2_Click();
    void ImgD2_Click();
    void ImgG2_Click();

    MinuterieForme TimDeb;
    MinuterieForme TimFin;

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void TimDeb_Timer();
    void TimFin_Timer();
    void clicFleche(ImagePlateau* fleche, const QString& direction);

    struct Controles {
        QLabel* ImgFond = nullptr;
        QLabel* ImgFenetre = nullptr;
        QLabel* ImgH = nullptr;
        QLabel* ImgB = nullptr;
        QLabel* ImgD = nullptr;
        QLabel* ImgG = nullptr;
        QLabel* ImgH1 = nullptr;
        QLabel* ImgB1 = nullptr;
        QLabel* ImgD1 = nullptr;
        QLabel* ImgG1 = nullptr;
        ImagePlateau* ImgH2 = nullptr;
        ImagePlateau* ImgB2 = nullptr;
        ImagePlateau* ImgD2 = nullptr;
        ImagePlateau* ImgG2 = nullptr;
        QLabel* Lbl0 = nullptr;
        QLabel* Lbl1 = nullptr;
    } c_;
};
