#include "quiz/modele/Quizz.h"

#include "core/Categories.h"
#include "core/ErreurExecution.h"
#include "platform/Services.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Quizz {

int tirage(Hasard& hasard, int n)
{
    const float u = static_cast<float>(hasard.Rnd());
    const int r = static_cast<int>(std::floor(static_cast<float>(n) * u + 1.0f));
    // A number a hair below 1 can round up to 1 in single precision: it still
    // belongs to the last entry.
    return std::clamp(r, 1, n);
}

bool OrdreTirage::contient(int numero, int jusqua) const
{
    const int fin = std::min(jusqua, Taille);
    for (int i = 1; i <= fin; ++i)
        if (entrees_[static_cast<size_t>(i)] == numero)
            return true;
    return false;
}

void OrdreTirage::tirer(Hasard& hasard, int nbQuizz, int nbCategorie)
{
    effacer();
    nbCategorie = std::clamp(nbCategorie, 0, Taille);
    // Never more entries than there are distinct numbers: the loop must end.
    nbQuizz = std::clamp(nbQuizz, 0, nbCategorie);
    // Stirred once per order: the generator keeps its course within the draw,
    // so that two draws within one clock tick still differ.
    hasard.Randomize();
    int k = 0;
    while (k != nbQuizz) {
        const int r = tirage(hasard, nbCategorie);
        if (contient(r, nbCategorie))
            continue;
        ++k;
        entrees_[static_cast<size_t>(k)] = static_cast<std::int16_t>(r);
    }
}

std::int16_t score(int justes, int posees)
{
    if (posees == 0)
        throw ErreurExecution(11, QStringLiteral("Division par zéro"));
    const double quotient = 100.0 / static_cast<double>(posees);
    const double arrondi = std::nearbyint(static_cast<double>(justes) * quotient);
    if (arrondi > std::numeric_limits<std::int16_t>::max() || arrondi < std::numeric_limits<std::int16_t>::min())
        throw ErreurExecution(ErreurExecution::DepassementCapacite);
    return static_cast<std::int16_t>(arrondi);
}

QString verdict(int s)
{
    QString texte;
    if (s < 61)
        texte = QStringLiteral("Vous pouvez faire mieux.    ");
    if (s > 60 && s < 81)
        texte = QStringLiteral("Bravo !!!    ");
    if (s > 80)
        texte = QStringLiteral("Excellent score, bravo !!!    ");
    return texte;
}

QString placerQuestion(const QString& question, const QString& sautLigne)
{
    QString q = question;
    if (q.size() < 86)
        q = sautLigne + q;
    if (q.size() < 30)
        q = sautLigne + sautLigne + q;
    return q;
}

std::optional<QString> minutesDeLaListe(const QString& texteListe)
{
    for (const char* m : {"10", "20", "30", "60"})
        if (texteListe == QLatin1String(m) + QStringLiteral(" sec"))
            return QString::fromLatin1(m);
    return std::nullopt;
}

QString deuxChiffres(const QString& champ) { return champ.size() == 1 ? QStringLiteral("0") + champ : champ; }

bool tickChrono(QString& champMN, QString& champSe)
{
    const int se = champSe.toInt() - 1;
    champSe = deuxChiffres(QString::number(se));
    if (se < 0) {
        champSe = QStringLiteral("59");
        champMN = deuxChiffres(QString::number(champMN.toInt() - 1));
    }
    if (champMN.toInt() < 0)
        champMN = QStringLiteral("59");
    return (champMN + champSe).toInt() == 0;
}

AffichageChrono affichageChrono(qint64 resteMs)
{
    const qint64 soixantiemes = resteMs <= 0 ? 0 : (resteMs * 60 + 999) / 1000;
    return {deuxChiffres(QString::number(soixantiemes / 60)), deuxChiffres(QString::number(soixantiemes % 60))};
}

TitresCategorie titresCategorie(const QString& code)
{
    const int k = Categories::indexDuCode(code);
    if (k < 0)
        return {};
    const Categories::Categorie& c = Categories::parIndex(k);
    return {QStringLiteral("'' ") + QString::fromUtf8(c.titreQuizz) + QStringLiteral(" ''"),
            Categories::controleImageQuizz(k), QString::fromUtf8(c.legendeQuizz)};
}

QString texteIntroduction(const QString& s, int nbQuizz, const QString& titreCategorie)
{
    return s + QStringLiteral("  QUIZZ") + s + QStringLiteral("  de ") + QString::number(nbQuizz) +
           QStringLiteral(" questions") + s + QStringLiteral("  ") + titreCategorie;
}

QString texteAide(const QString& s)
{
    const QStringList lignes = {
        QString(),
        QStringLiteral("1) Chronométrage du jeu."),
        QString(),
        QStringLiteral("   Le temps de réflexion aux questions peut-être ajusté à 10, 20, 30 ou            "),
        QStringLiteral("   60 secondes."),
        QStringLiteral("   Pour supprimer le chronométrage, décochez la case ''Minutage des"),
        QStringLiteral("   questions''."),
        QString(),
        QStringLiteral("2) Affichage des questions."),
        QString(),
        QStringLiteral("   - Tirage aléatoire."),
        QStringLiteral("   Les questions sont tirées au hasard et ne seront proposées qu'une"),
        QStringLiteral("   seule fois durant la partie."),
        QString(),
        QStringLiteral("   - Tirage en liste."),
        QStringLiteral("   Les questions sont affichées suivant un ordre bien défini. C'est toujours"),
        QStringLiteral("   la 1ere question qui revient en premier, la deuxième en second..."),
        QString(),
        QStringLiteral("   Le choix du tirage doit être validé en début de partie."),
        QString(),
        QStringLiteral("3) Score."),
        QString(),
        QStringLiteral("   Le score est un pourcentage obtenu à partir du nombre de réponses"),
        QStringLiteral("   justes par rapport au nombre de réponses fausses. Il ne tient pas"),
        QStringLiteral("   compte du temps de réflexion."),
        QString(),
        QString(),
    };
    return lignes.join(s);
}

QString texteFin(const QString& s, const QString& titreCategorie)
{
    return s + s + QStringLiteral("  Fin du questionnaire") + s + QStringLiteral("  ") + titreCategorie;
}

QString texteResume(const QString& exactes, int nbQuizz)
{
    return exactes + QStringLiteral(" questions sur ") + QString::number(nbQuizz) + QStringLiteral("    ");
}

QString texteScore(const QString& s, const QString& score)
{
    return QStringLiteral("Votre score  est de ") + score + QStringLiteral(" %    ") + s +
           QStringLiteral("de réponses  justes.     ");
}

MiseEnPageReponse miseEnPageReponse(int verdict, const QString& bonneReponse, const QString& reponseDonnee,
                                    const QString& s)
{
    MiseEnPageReponse m;
    switch (verdict) {
    case 0:
        m.son = QStringLiteral("WSon08.wav");
        m.repA = bonneReponse;
        m.repAChange = true;
        m.lbl2 = QStringLiteral("Vous avez malheureusement répondu:");
        m.repB = reponseDonnee;
        m.repBChange = true;
        if (reponseDonnee.size() > 30)
            m.topSuivante = 1650;
        break;
    case 1:
        m.son = QStringLiteral("WSon04.wav");
        m.lbl1 = QStringLiteral("Bravo ! En effet la réponse est :");
        m.topLbl1 += 120;
        m.repA = bonneReponse;
        m.repAChange = true;
        m.topRepA += 240;
        m.hauteurRepA = 795;
        m.lbl2Visible = false;
        m.repBVisible = false;
        m.topSuivante = 1380;
        break;
    case 2:
        m.son = QStringLiteral("WSon07.wav");
        m.repA = bonneReponse;
        m.repAChange = true;
        m.topRepA += 60;
        m.lbl2Visible = false;
        m.repB = QStringLiteral("Le temps de réflexion est terminé.") + s +
                 QStringLiteral("La  réponse  est  considérée  nulle.");
        m.repBChange = true;
        m.topRepB -= 180;
        break;
    default:
        break;
    }
    return m;
}

} // namespace Quizz
