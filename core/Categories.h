#pragma once
#include <QString>
#include <array>

// The six categories, their codes and every order in which the windows list
// them. Everything else in the game refers to a category by its code or by
// its index k in the internal order B R J M V O.
namespace Categories {

constexpr int Nombre = 6;

struct Categorie {
    int k;                   // index in the internal order
    const char* code;        // "QueB" ...
    char lettre;             // 'B' ...
    const char* couleur;     // French colour name
    const char* suffixe;     // suffix of picture names: "Ble" ...
    const char* titreQuestion;  // title of the board's question window
    const char* boutonAccueil;  // caption of the home screen's quiz button
    const char* titreQuizz;     // title in the quiz window
    const char* legendeQuizz;   // the quiz window's caption under its picture
};

const std::array<Categorie, Nombre>& toutes();
const Categorie& parIndex(int k);
// -1 for an unknown code.
int indexDuCode(const QString& code);
QString code(int k);
// The quiz window's category picture: its control ("ImgBle") and the picture
// it shows ("IMGBLE").
QString controleImageQuizz(int k);
QString imageQuizz(int k);

// Orders given as strings of code letters.
inline constexpr const char* OrdreInterne = "BRJMVO";
inline constexpr const char* OrdreAccueil = "BJMVOR";       // home screen quiz buttons, wedge notices
inline constexpr const char* OrdreRoueFin = "BJMRVO";       // end screen's wedge ring
inline constexpr const char* OrdreClignotement = "BJMORV";  // blinking at the end of a quiz
inline constexpr const char* OrdreImagesQuizz = "BRJMOV";   // quiz window's pictures
inline constexpr const char* OrdreQuartiers = "RJOBMV";     // headquarters 6, 13, 25, 37, 49, 61
inline constexpr const char* OrdreChoix = "BRJMOV";         // category-choice window: top row B R J, bottom M O V

// The internal index of the i-th category of an order.
int indexDansOrdre(const char* ordre, int i);

} // namespace Categories
