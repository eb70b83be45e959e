#pragma once
#include <QRectF>

// Where things sit on the question and category-choice windows, in twips
// from the top left of their skins. The skins are drawn from the same
// numbers, so that a panel always lies behind the controls it frames.
namespace DispositionQuestion {

// The question window.
inline constexpr float LargeurFond = 8400;
inline constexpr float HauteurFond = 3360;
inline constexpr QRectF PanneauQuestion{120, 120, 6060, 3120};
inline constexpr QRectF PanneauCategorie{6300, 120, 1980, 3120};

inline constexpr QRectF Question{360, 330, 5640, 990};
inline constexpr float LeftBouton = 360;
inline constexpr float LargeurBouton = 480;
inline constexpr float HauteurBouton = 300;
inline constexpr float LeftProposition = 990;
inline constexpr float LargeurProposition = 5040;
inline constexpr float HauteurProposition = 270;

inline constexpr QRectF ImageCategorie{6690, 300, 1200, 900};
inline constexpr QRectF Titre{6390, 1260, 1800, 480}; // two lines: "Sciences et Nature"
inline constexpr QRectF Notice{6480, 1770, 1620, 960};

// After the answer: the verdict word where the question was, the right
// answer and the detail below the rule.
inline constexpr float Filet = 1395;
inline constexpr QRectF Verdict{360, 480, 5640, 540};
inline constexpr QRectF ReponseEtait{360, 1500, 3600, 285};
inline constexpr QRectF Reponse{360, 1800, 5640, 600};
inline constexpr QRectF Detail{360, 2400, 5640, 480};
inline constexpr QRectF Revoir{3480, 2760, 2100, 300};
inline constexpr QRectF BoutonRevoir{5640, 2745, 330, 330};
inline constexpr QRectF Continuer{6480, 2760, 1620, 390};

inline constexpr QRectF FlecheGauche{360, 2850, 540, 300};
inline constexpr QRectF Temps{930, 2820, 720, 360};
inline constexpr QRectF FlecheDroite{1680, 2850, 540, 300};

// The category-choice window.
inline constexpr float LargeurChoix = 4920;
inline constexpr float HauteurChoix = 3540;
inline constexpr QRectF Instruction{240, 210, 4440, 540};
inline constexpr float TopRangee1 = 930;
inline constexpr float TopRangee2 = 1980;
inline constexpr float LeftColonne1 = 360;
inline constexpr float PasColonne = 1440;
inline constexpr float LargeurImage = 1200;
inline constexpr float HauteurImage = 900;
inline constexpr QRectF NomCategorie{240, 3000, 4440, 330};

} // namespace DispositionQuestion
