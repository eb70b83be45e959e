#pragma once
#include "shell/FenetreJeu.h"

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class chameleonButton;

// The end screen of a won board game: the winner's score commented by band,
// a notice that blinks when the result enters the 30 best, a turning ring of
// the six wedges, and on closing the offer to record a qualifying result.
class FrmFin : public FenetreJeu {
public:
    explicit FrmFin(Programme& programme);

    std::int16_t NbClignotements = 0;
    // Step of the ring, 1 to 6; kept from one end screen to the next.
    std::int16_t PositionAnneau = 0;
    std::uint8_t Qualifie = 0;
    // The record to append when the players accept.
    QString LigneScore;

    void CmdFerme_Click();

    MinuterieForme TimDeb;
    MinuterieForme TimAnime;
    MinuterieForme TimCligno;
    MinuterieForme TimQuitte;

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void TimDeb_Timer();
    void TimAnime_Timer();
    void TimCligno_Timer();
    void TimQuitte_Timer();
    void resultat();

    struct Controles {
        QLabel* ImgFond = nullptr;
        QLabel* ImgF = nullptr;
        // Wedge pictures in the ring's colour order: blue, yellow, brown, pink, green, orange.
        std::array<QLabel*, 6> ImgMod{};
        std::array<QLabel*, 7> Img{}; // 1..6
        std::array<QLabel*, 8> Lbl{}; // 0..7
        QLabel* LblCligno = nullptr;
        std::array<QFrame*, 2> Lin{};
        chameleonButton* CmdFerme = nullptr;
    } c_;
};
