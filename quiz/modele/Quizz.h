#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class Hasard;

// The training quiz's rules that need no window: the draw order, the score
// and its verdict, where a question sits in its label, the countdown display
// and the layout of the answer-feedback window.
namespace Quizz {

// Random order of bank entries, indexed 1..75 like the banks. After a draw
// entries 1..length hold distinct numbers, the others 0.
class OrdreTirage {
public:
    static constexpr int Taille = 75;

    std::int16_t operator[](int i) const { return entrees_.at(static_cast<size_t>(i)); }
    void effacer() { entrees_.fill(0); }
    // A new order from scratch: nbQuizz distinct entries out of 1..nbCategorie.
    void tirer(Hasard& hasard, int nbQuizz, int nbCategorie);
    bool contient(int numero, int jusqua) const;

private:
    std::array<std::int16_t, Taille + 1> entrees_{};
};

// One draw, uniform over 1..n: the whole part of n x u + 1, the product in
// single precision.
int tirage(Hasard& hasard, int n);

// List mode (bank entries 1, 2, 3 ...) is the mode the draw label shows.
inline bool modeListe(const QString& legendeTirage) { return legendeTirage == QStringLiteral("Tirage  en  liste"); }

// Percentage of right answers, halves to the even neighbour (1 of 8 gives 12,
// 3 of 8 gives 38, 15 of 24 gives 63: 100 / 24 is a little above its true
// value). Throws the run-time error 11 for no question asked and 6 for a
// result outside 16 bits.
std::int16_t score(int justes, int posees);

// The end verdict of a score.
QString verdict(int score);

// The question as its label shows it: short questions are lowered by blank
// lines so that they sit in the middle of the label.
QString placerQuestion(const QString& question, const QString& sautLigne);

// The thinking time of the list's text ("10 sec" gives "10"); nothing for any
// other text. The empty text (no choice yet) counts as "30" where the caller
// says so.
std::optional<QString> minutesDeLaListe(const QString& texteListe);

// A countdown field always shows two characters.
QString deuxChiffres(const QString& champ);

// One countdown tick on the two fields; true when the time has run out.
bool tickChrono(QString& champMN, QString& champSe);

// The countdown display for the time left, in milliseconds: the left field
// counts seconds and the right one sixtieths of a second, rounded up, so that
// "00" "00" shows only once the time is over.
struct AffichageChrono {
    QString mn;
    QString se;
};
AffichageChrono affichageChrono(qint64 resteMs);

// Title, picture suffix and caption suffix of a category; empty for a code
// outside the six.
struct TitresCategorie {
    QString titre;     // "'' Géographie ''"
    QString image;     // control of the category picture, "ImgBle"
    QString legende;   // " questions de géographie"
};
TitresCategorie titresCategorie(const QString& code);

// The texts of the window before the first question and after the last.
QString texteIntroduction(const QString& sautLigne, int nbQuizz, const QString& titreCategorie);
QString texteAide(const QString& sautLigne);
QString texteFin(const QString& sautLigne, const QString& titreCategorie);
QString texteResume(const QString& exactes, int nbQuizz);
QString texteScore(const QString& sautLigne, const QString& score);

// The layout of the answer-feedback window for a verdict (0 wrong, 1 right,
// 2 time out). Positions in twips; the design values where nothing moves.
struct MiseEnPageReponse {
    static constexpr float TopLbl1 = 180;
    static constexpr float TopRepA = 390;
    static constexpr float HauteurRepA = 555;
    static constexpr float TopLbl2 = 930;
    static constexpr float TopRepB = 1140;
    static constexpr float TopSuivante = 1560;

    QString son; // empty: no sound
    QString lbl1 = QStringLiteral("La bonne réponse est :");
    float topLbl1 = TopLbl1;
    QString repA;
    bool repAChange = false;
    float topRepA = TopRepA;
    float hauteurRepA = HauteurRepA;
    QString lbl2 = QStringLiteral("  Vous avez malheureusement répondu :");
    bool lbl2Visible = true;
    QString repB;
    bool repBChange = false;
    bool repBVisible = true;
    float topRepB = TopRepB;
    float topSuivante = TopSuivante;
};
MiseEnPageReponse miseEnPageReponse(int verdict, const QString& bonneReponse, const QString& reponseDonnee,
                                    const QString& sautLigne);

} // namespace Quizz
