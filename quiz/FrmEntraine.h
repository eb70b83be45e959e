#pragma once
#include "quiz/modele/Quizz.h"
#include "shell/FenetreJeu.h"

#include <QString>
#include <array>
#include <cstdint>

class EtiquetteSurFond;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class chameleonButton;
class GlisserFenetre;

// The training quiz: set-up, then a run of questions of one category with an
// optional countdown, the answer-feedback window after each verdict, and a
// percentage score with its verdict at the end.
class FrmEntraine : public FenetreJeu {
public:
    explicit FrmEntraine(Programme& programme);

    // The countdown's refresh. The time left is read from the clock at each
    // tick, never counted in ticks: a timer is late, never early, and counted
    // ticks would add their lateness up. The last tick is armed for the end
    // itself, so a slow refresh still ends on time and spares the processor.
    static constexpr int IntervalleChrono = 100;

    // Window-level state, back to zero at each load.
    std::int16_t QuestionCourante = 0;
    std::uint8_t QuizzFini = 0;
    std::int16_t ImageCligno = 0;
    std::uint8_t ChronoArme = 0;
    std::int16_t NumeroBonneReponse = 0;
    QString TitreCategorie;
    std::array<QString, 5> TexteR; // 1..4
    Quizz::OrdreTirage OrdreTirage;
    std::int16_t PositionTirage = 0;

    // The answer-feedback window hands the quiz back when it closes: the quiz
    // is enabled and cleared, then its score and next question are armed.
    void reprendreApresVerdict();
    // Whether the quiz's own sounds are on (its check box "Sons").
    bool sonsActifs() const;

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool Form_FermetureBureau() override;

private:
    void TimDeb_Timer();
    void Cbo_Click();
    void TxtCbo_GotFocus();
    void ChkChrono_Click();
    void ChkAlea_Click();
    void CmdInfo1_Click();
    void CmdJouer_Click();
    void TimQuest_Timer();
    void TimA_Timer(int i);
    void CmdRep_Click(int Index);
    void TimChrono_Timer();
    void TimLoadReponse_Timer();
    void TimScore_Timer();
    void TimFin_Timer();
    void TimFinBis_Timer();
    void CmdFerme_Click();

    // The countdown fields always show two characters.
    void LblMN_Change(const QString& caption);
    void LblSe_Change(const QString& caption);
    // The list's time on the display ("30" before any choice).
    void afficherTempsDeLaListe();
    // Starts the countdown from the time on the display.
    void lancerChrono();
    // The next refresh, or the end itself when it comes sooner.
    void armerChrono();
    // The quiz's own message boxes hold the countdown while the player reads.
    int boiteDuQuizz(int style);
    bool questionSansVerdict() const;
    void jouerSonQuizz(const QString& fichier);
    QLabel* imageCategorie(const QString& nom) const;
    static int valeur(const QLabel* label);

    // When the running countdown ends, on the program's clock.
    qint64 FinChrono = 0;
    // Set while the quiz unloads: the answer window closing with it hands nothing back.
    bool enFermeture_ = false;

    MinuterieForme TimScore;
    MinuterieForme TimQuest;
    MinuterieForme TimDeb;
    MinuterieForme TimA1, TimA2, TimA3, TimA4;
    MinuterieForme TimChrono;
    MinuterieForme TimLoadReponse;
    MinuterieForme TimFin;
    MinuterieForme TimFinBis;

    // The controls of the current load.
    struct Controles {
        QLabel* ImgFond = nullptr;
        QLabel* ImgF = nullptr;
        QLabel* LblQue = nullptr;
        std::array<QLabel*, 5> LblR{};
        std::array<chameleonButton*, 5> CmdRep{};
        std::array<QLabel*, 11> Lbl{};
        QLabel* LblQ = nullptr;
        QLabel* LblExacte = nullptr;
        QLabel* LblFausse = nullptr;
        QLabel* LblScore = nullptr;
        QLabel* LblBas = nullptr;
        QLabel* ImgSCO = nullptr;
        EtiquetteSurFond* LblMN = nullptr;
        EtiquetteSurFond* LblPoint = nullptr;
        EtiquetteSurFond* LblSe = nullptr;
        QCheckBox* ChkChrono = nullptr;
        QComboBox* Cbo = nullptr;
        QLineEdit* TxtCbo = nullptr;
        QCheckBox* ChkAlea = nullptr;
        QLabel* LblAlea = nullptr;
        QCheckBox* ChkSon = nullptr;
        chameleonButton* CmdInfo1 = nullptr;
        chameleonButton* CmdJouer = nullptr;
        chameleonButton* CmdFerme = nullptr;
        QPushButton* Foc = nullptr;
        std::array<QLabel*, 6> Images{}; // ImgBle ImgRos ImgJau ImgMar ImgVer ImgOra
        GlisserFenetre* glisser = nullptr;
    } c;
};
