#pragma once
#include <QRectF>

// Where things sit on the quiz windows, in twips from the top left of their
// background picture. The skins are drawn from the same numbers, so that a
// panel of the picture always lies behind the controls it frames.
namespace DispositionQuizz {

// The quiz window's picture.
inline constexpr float LargeurFond = 10200;
inline constexpr float HauteurFond = 6720;

inline constexpr QRectF PanneauQuestion{180, 180, 7320, 5220};
inline constexpr QRectF PanneauScore{7680, 180, 2340, 5220};
inline constexpr QRectF Bandeau{180, 5580, 9840, 960};

inline constexpr QRectF ImageCategorie{420, 360, 720, 480};
inline constexpr QRectF Question{1260, 300, 5760, 1620};
inline constexpr float SeparationQuestion = 2010;

// Answer rows 1..4: the label and, on its left, its button.
inline constexpr float TopReponse1 = 2160;
inline constexpr float PasReponse = 660;
inline constexpr float HauteurReponse = 600;
inline constexpr float LeftReponse = 1140;
inline constexpr float LargeurReponse = 6000;
inline constexpr float LeftBoutonReponse = 420;
inline constexpr float LargeurBoutonReponse = 540;
inline constexpr float HauteurBoutonReponse = 420;
inline constexpr float topReponse(int i) { return TopReponse1 + PasReponse * static_cast<float>(i - 1); }

inline constexpr QRectF Jouer{2220, 4860, 1800, 420};
inline constexpr QRectF Fermer{4260, 4860, 1800, 420};
inline constexpr float LeftFermerEnJeu = 3240;

// Score panel.
inline constexpr float SeparationScore = 780;
inline constexpr float SeparationCompteurs = 2100;
inline constexpr QRectF Jauge{9060, 2220, 480, 2160};
inline constexpr QRectF Chrono{7860, 4560, 1980, 720};

// Set-up band.
inline constexpr QRectF Info{8310, 5820, 1080, 420};

// The answer-feedback window's picture.
inline constexpr float LargeurReponseFond = 5400;
inline constexpr float HauteurReponseFond = 2250;

} // namespace DispositionQuizz
