#pragma once
#include "questions/modele/FichierQuestions.h"
#include "shell/FenetreJeu.h"

#include <cstdint>

class QFrame;
class QLabel;

// The question loader: closes the home screen, reads the chosen
// questionnaire into the six banks (unless it is already in memory) one
// category per tick, so that its gauge can grow between them, then opens
// the board or the quiz.
class Frm3Charge : public FenetreJeu {
public:
    explicit Frm3Charge(Programme& programme);

    // Design width; the height is set at load.
    static constexpr float LargeurDessin = 4500;
    static constexpr float HauteurChargee = 1310;
    static constexpr float LargeurPicture1 = 3675;
    static constexpr float HauteurPicture1 = 315;
    static constexpr float LargeurShaDepart = 195;

    MinuterieForme TimDeb;
    MinuterieForme TimGeo;
    MinuterieForme TimDiv;
    MinuterieForme TimHis;
    MinuterieForme TimArt;
    MinuterieForme TimSci;
    MinuterieForme TimSpo;
    MinuterieForme TimF;

    std::int16_t PasProgression = 0;

protected:
    void creerControles() override;
    void Form_Load() override;

private:
    void TimDeb_Timer();
    void TimGeo_Timer();
    void TimDiv_Timer();
    void TimHis_Timer();
    void TimArt_Timer();
    void TimSci_Timer();
    void TimSpo_Timer();
    void TimF_Timer();
    // Reads the 75 lines of category k into its bank, then arms the next step.
    void chargerCategorie(int k, Minuterie& propre, Minuterie& suivante, int delaiSuivante, int placeCode);
    void SubLanceJeu();

    struct Controles {
        QFrame* Fra = nullptr;
        QLabel* Lbl0 = nullptr;
        QFrame* Picture1 = nullptr;
        QFrame* Sha = nullptr;
    } c_;

    // Cipher state (table, key, texts in hand) and the open question file.
    FichierQuestions::Dechiffreur dechiffreur_;
    FichierQuestions::LecteurQuestions fichier_;
};
