#include "board/modele/Partie.h"

#include "board/modele/Plateau.h"
#include "core/Texte1252.h"
#include "platform/ErreurExecution.h"

#include <cfloat>
#include <cmath>

namespace {

const QByteArray SautLigne = QByteArrayLiteral("\r\n");

QByteArray octets(const QString& valeur)
{
    QByteArray b;
    b.reserve(valeur.size());
    for (QChar c : valeur) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            b.append(' ');
            continue;
        }
        const auto o = Texte1252::octet(c);
        b.append(o ? static_cast<char>(*o) : '?');
    }
    return b;
}

// A refusal: the error that the open reports, and the line it concerns.
struct Refus {
    int numero;
    QString texte;
    int ligne;
};

Refus refusStandard(int numero, int ligne)
{
    return {numero, ErreurExecution::texteStandard(numero), ligne};
}

Refus refusLigne(int ligne, const QString& raison)
{
    return {ErreurExecution::ArgumentIncorrect, QStringLiteral("Ligne %1 : %2").arg(ligne).arg(raison), ligne};
}

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// A decimal number, blanks around it allowed: [+-]digits[.digits][e[+-]digits].
// Nothing for any other text (hexadecimal, "inf", "nan", a comma...).
std::optional<double> nombre(const QByteArray& champ)
{
    qsizetype i = 0, n = champ.size();
    while (i < n && champ[i] == ' ')
        ++i;
    while (n > i && champ[n - 1] == ' ')
        --n;
    const qsizetype debut = i;
    if (i < n && (champ[i] == '+' || champ[i] == '-'))
        ++i;
    qsizetype chiffres = 0;
    while (i < n && chiffre(champ[i]))
        ++i, ++chiffres;
    if (i < n && champ[i] == '.') {
        ++i;
        while (i < n && chiffre(champ[i]))
            ++i, ++chiffres;
    }
    if (chiffres == 0)
        return std::nullopt;
    if (i < n && (champ[i] == 'e' || champ[i] == 'E')) {
        ++i;
        if (i < n && (champ[i] == '+' || champ[i] == '-'))
            ++i;
        qsizetype exposant = 0;
        while (i < n && chiffre(champ[i]))
            ++i, ++exposant;
        if (exposant == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double v = champ.mid(debut, n - debut).toDouble(&ok);
    // toDouble refuses what overflows a double: that is an overflow, not text.
    if (!ok || !std::isfinite(v))
        return HUGE_VAL;
    return v;
}

// Reads the lines of the layout one at a time, never past the line asked for.
class Lecteur {
public:
    explicit Lecteur(const QByteArray& octets) : octets_(octets) {}

    // Line n (1-based, asked in order): a missing line is the end of the file.
    std::optional<Refus> ligne(int n, QByteArray& champ)
    {
        ligne_ = n;
        if (position_ >= octets_.size())
            return refusStandard(ErreurExecution::FinDeFichier, n);
        qsizetype fin = octets_.indexOf('\n', position_);
        const qsizetype suivante = fin < 0 ? octets_.size() : fin + 1;
        if (fin < 0)
            fin = octets_.size();
        else if (fin > position_ && octets_[fin - 1] == '\r')
            --fin;
        if (fin - position_ > Partie::LongueurMaximaleLigne)
            return refusLigne(n, QStringLiteral("ligne trop longue"));
        champ = octets_.mid(position_, fin - position_);
        position_ = suivante;
        return std::nullopt;
    }

    int numero() const { return ligne_; }

private:
    const QByteArray& octets_;
    qsizetype position_ = 0;
    int ligne_ = 0;
};

// The three ways of reading a field.
std::optional<Refus> petitNombre(const QByteArray& champ, int ligne, std::uint8_t& valeur)
{
    const auto v = nombre(champ);
    if (!v)
        return refusStandard(ErreurExecution::TypeIncompatible, ligne);
    const double arrondi = std::nearbyint(*v); // to the even neighbour on a tie
    if (arrondi < 0 || arrondi > 255)
        return refusStandard(ErreurExecution::DepassementCapacite, ligne);
    valeur = static_cast<std::uint8_t>(arrondi);
    return std::nullopt;
}

std::optional<Refus> valeurEntiere(const QByteArray& champ, int ligne, QString& caption, std::int16_t& valeur)
{
    caption = Texte1252::decoder(champ);
    if (champ.isEmpty()) {
        valeur = 0;
        return std::nullopt;
    }
    const auto v = nombre(champ);
    if (!v)
        return refusStandard(ErreurExecution::TypeIncompatible, ligne);
    const double arrondi = std::nearbyint(*v);
    if (arrondi < -32768 || arrondi > 32767)
        return refusStandard(ErreurExecution::DepassementCapacite, ligne);
    valeur = static_cast<std::int16_t>(arrondi);
    return std::nullopt;
}

std::optional<Refus> valeurReelle(const QByteArray& champ, int ligne, QString& caption, float& valeur)
{
    caption = Texte1252::decoder(champ);
    if (champ.isEmpty()) {
        valeur = 0;
        return std::nullopt;
    }
    const auto v = nombre(champ);
    if (!v)
        return refusStandard(ErreurExecution::TypeIncompatible, ligne);
    if (std::abs(*v) > FLT_MAX)
        return refusStandard(ErreurExecution::DepassementCapacite, ligne);
    valeur = static_cast<float>(*v);
    return std::nullopt;
}

// A coordinate of a token: a number that keeps the token's picture whole on the board.
std::optional<Refus> coordonnee(const QByteArray& champ, int ligne, QString& caption, float& valeur, float maximum)
{
    if (auto r = valeurReelle(champ, ligne, caption, valeur))
        return r;
    if (!(valeur >= 0 && valeur <= maximum))
        return refusLigne(ligne, QStringLiteral("pion hors du plateau"));
    return std::nullopt;
}

std::optional<Refus> parcours(const QByteArray& champ, int ligne, QString& valeur)
{
    valeur = Texte1252::decoder(champ);
    if (!valeur.isEmpty() && !Plateau::parcoursValide(valeur))
        return refusLigne(ligne, QStringLiteral("parcours inconnu"));
    return std::nullopt;
}

// The square of a token, in plain digits, with a heading that leads on from
// it: elsewhere than on a fork the move engine needs both.
std::optional<Refus> caseDuPion(const QByteArray& champ, int ligne, FichePartie::Camp& camp)
{
    camp.Case = Texte1252::decoder(champ);
    bool chiffres = !champ.isEmpty() && champ.size() <= 3;
    for (char c : champ)
        chiffres = chiffres && chiffre(c);
    const int c = chiffres ? champ.toInt() : -1;
    if (c < 0 || c >= Plateau::NbCases)
        return refusLigne(ligne, QStringLiteral("case hors du plateau"));
    if (!Plateau::Embranchement(c) && Plateau::CaseSuivante(c, camp.Parcours) == Plateau::Aucune)
        return refusLigne(ligne, QStringLiteral("parcours sans issue depuis la case"));
    camp.NumeroCase = c;
    return std::nullopt;
}

std::optional<Refus> triangles(const QByteArray& champ, int ligne, FichePartie::Camp& camp)
{
    if (champ.size() < 7)
        return refusStandard(ErreurExecution::TypeIncompatible, ligne);
    int somme = 0;
    for (int k = 0; k < 6; ++k) {
        const char c = champ[k + 1];
        if (!chiffre(c))
            return refusStandard(ErreurExecution::TypeIncompatible, ligne);
        // A side holds a wedge or not: any other digit would count it
        // several times towards the six that win.
        if (c != '0' && c != '1')
            return refusLigne(ligne, QStringLiteral("triangle 0 ou 1 attendu"));
        camp.Triangles[k] = static_cast<std::uint8_t>(c - '0');
        somme += c - '0';
    }
    camp.NbTriangles = static_cast<std::int16_t>(somme);
    return std::nullopt;
}

// A count the board keeps: empty (0) or a whole number from 0 to maximum.
// The board only ever writes whole counts; anything else would show, and
// be counted on, as read.
std::optional<Refus> compte(const QByteArray& champ, int ligne, QString& caption, float& valeur, int maximum,
                            const QString& attendu)
{
    if (auto r = valeurReelle(champ, ligne, caption, valeur))
        return r;
    if (!(valeur >= 0 && valeur <= static_cast<float>(maximum) && valeur == std::floor(valeur)))
        return refusLigne(ligne, attendu);
    return std::nullopt;
}

std::optional<Refus> lireCompte(Lecteur& l, int n, FichePartie::Camp& camp)
{
    const QString reponses = QStringLiteral("nombre entier de 0 à %1 attendu").arg(Partie::CompteMaximal);
    QByteArray champ;
    float inutile = 0;
    std::optional<Refus> r;
    if ((r = l.ligne(n, champ)) || (r = compte(champ, n, camp.Questions, inutile, Partie::CompteMaximal, reponses)))
        return r;
    if ((r = l.ligne(n + 1, champ)) ||
        (r = compte(champ, n + 1, camp.Justes, camp.ReponsesJustes, Partie::CompteMaximal, reponses)))
        return r;
    if ((r = l.ligne(n + 2, champ)) ||
        (r = compte(champ, n + 2, camp.Fausses, camp.ReponsesFausses, Partie::CompteMaximal, reponses)))
        return r;
    // The score goes as it is into the best scores when its side wins.
    if ((r = l.ligne(n + 3, champ)) ||
        (r = compte(champ, n + 3, camp.Score, inutile, 100, QStringLiteral("score de 0 à 100 attendu"))))
        return r;
    return std::nullopt;
}

std::optional<Refus> lirePion(Lecteur& l, int n, FichePartie::Camp& camp)
{
    QByteArray champ;
    std::optional<Refus> r;
    if ((r = l.ligne(n, champ)) || (r = coordonnee(champ, n, camp.Top, camp.TopPion, Partie::TopPionMaximal)))
        return r;
    if ((r = l.ligne(n + 1, champ)) ||
        (r = coordonnee(champ, n + 1, camp.Left, camp.LeftPion, Partie::LeftPionMaximal)))
        return r;
    return std::nullopt;
}

std::optional<Refus> lireUnJoueur(Lecteur& l, FichePartie& f)
{
    FichePartie::Camp& camp = f.camps[0];
    QByteArray champ;
    std::optional<Refus> r;
    if ((r = l.ligne(4, champ)))
        return r;
    f.Nom1 = Texte1252::decoder(champ);
    if ((r = l.ligne(5, champ)) || (r = valeurEntiere(champ, 5, f.Tours, f.NbTours)))
        return r;
    if ((r = lireCompte(l, 6, camp)))
        return r;
    if ((r = l.ligne(10, champ)))
        return r;
    if ((r = lirePion(l, 11, camp)))
        return r;
    if ((r = l.ligne(13, champ)) || (r = parcours(champ, 13, camp.Parcours)))
        return r;
    if ((r = l.ligne(14, champ)) || (r = caseDuPion(champ, 14, camp)))
        return r;
    if ((r = l.ligne(15, champ)) || (r = triangles(champ, 15, camp)))
        return r;
    return std::nullopt;
}

std::optional<Refus> lireDeuxJoueurs(Lecteur& l, FichePartie& f)
{
    QByteArray champ;
    std::optional<Refus> r;
    if ((r = l.ligne(4, champ)) || (r = petitNombre(champ, 4, f.JoueurQuiJoue)))
        return r;
    // Any other value would leave the turn with one player for good.
    if (f.JoueurQuiJoue != 1 && f.JoueurQuiJoue != 2)
        return refusLigne(4, QStringLiteral("joueur 1 ou 2 attendu"));
    if ((r = l.ligne(5, champ)))
        return r;
    f.Nom1 = Texte1252::decoder(champ);
    if ((r = l.ligne(6, champ)))
        return r;
    f.Nom2 = Texte1252::decoder(champ);
    if ((r = l.ligne(7, champ)) || (r = valeurEntiere(champ, 7, f.Tours, f.NbTours)))
        return r;
    if ((r = lireCompte(l, 8, f.camps[0])) || (r = lireCompte(l, 12, f.camps[1])))
        return r;
    if ((r = l.ligne(16, champ)))
        return r;
    if ((r = lirePion(l, 17, f.camps[0])) || (r = lirePion(l, 19, f.camps[1])))
        return r;
    if ((r = l.ligne(21, champ)))
        return r;
    if ((r = l.ligne(22, champ)) || (r = parcours(champ, 22, f.camps[0].Parcours)))
        return r;
    if ((r = l.ligne(23, champ)) || (r = parcours(champ, 23, f.camps[1].Parcours)))
        return r;
    if ((r = l.ligne(24, champ)) || (r = caseDuPion(champ, 24, f.camps[0])))
        return r;
    if ((r = l.ligne(25, champ)) || (r = caseDuPion(champ, 25, f.camps[1])))
        return r;
    if ((r = l.ligne(26, champ)) || (r = triangles(champ, 26, f.camps[0])))
        return r;
    if ((r = l.ligne(27, champ)) || (r = triangles(champ, 27, f.camps[1])))
        return r;
    return std::nullopt;
}

} // namespace

QByteArray FichePartie::composer() const
{
    QList<QByteArray> l;
    const Camp& c1 = camps[0];
    const Camp& c2 = camps[1];
    auto compte = [&l](const Camp& c) {
        l << octets(c.Questions) << octets(c.Justes) << octets(c.Fausses) << octets(c.Score);
    };
    l << QByteArray::number(TypePartie) << QByteArray::number(Questionnaire) << QByteArray::number(PartieTerminee);
    if (TypePartie == 2) {
        l << QByteArray::number(JoueurQuiJoue) << octets(Nom1) << octets(Nom2) << octets(Tours);
        compte(c1);
        compte(c2);
        l << Partie::Separateur1 << octets(c1.Top) << octets(c1.Left) << octets(c2.Top) << octets(c2.Left);
        l << Partie::Separateur2 << octets(c1.Parcours) << octets(c2.Parcours) << octets(c1.Case)
          << octets(c2.Case) << Partie::ligneTriangles(c1.Triangles) << Partie::ligneTriangles(c2.Triangles);
    } else {
        l << octets(Nom1) << octets(Tours);
        compte(c1);
        l << Partie::Separateur1 << octets(c1.Top) << octets(c1.Left) << octets(c1.Parcours) << octets(c1.Case)
          << Partie::ligneTriangles(c1.Triangles);
    }
    // The record, its line end, then one empty line.
    return l.join(SautLigne) + SautLigne + SautLigne;
}

namespace Partie {

QByteArray ligneTriangles(const std::array<std::uint8_t, 6>& triangles)
{
    QByteArray b("N");
    for (std::uint8_t t : triangles)
        b.append(static_cast<char>('0' + (t > 9 ? 9 : t)));
    b.append('N');
    return b;
}

LecturePartie lire(const QByteArray& octets)
{
    LecturePartie resultat;
    auto refuser = [&resultat](const Refus& r) {
        resultat.NumeroErreur = r.numero;
        resultat.TexteErreur = r.texte;
        resultat.ligne = r.ligne;
        return resultat;
    };
    if (octets.size() > TailleMaximale)
        return refuser({ErreurExecution::ArgumentIncorrect,
                        QStringLiteral("Fichier trop grand pour une partie enregistrée"), 0});

    FichePartie f;
    Lecteur l(octets);
    QByteArray champ;
    std::optional<Refus> r;
    if ((r = l.ligne(1, champ)) || (r = petitNombre(champ, 1, f.TypePartie)))
        return refuser(*r);
    if (f.TypePartie != 1 && f.TypePartie != 2)
        return refuser(refusLigne(1, QStringLiteral("partie à un ou deux joueurs attendue")));
    if ((r = l.ligne(2, champ)) || (r = petitNombre(champ, 2, f.Questionnaire)))
        return refuser(*r);
    if (f.Questionnaire < 1 || f.Questionnaire > 6)
        return refuser(refusLigne(2, QStringLiteral("questionnaire de 1 à 6 attendu")));
    if ((r = l.ligne(3, champ)) || (r = petitNombre(champ, 3, f.PartieTerminee)))
        return refuser(*r);
    if (f.PartieTerminee > 1)
        return refuser(refusLigne(3, QStringLiteral("partie finie 0 ou 1 attendu")));
    if ((r = f.TypePartie == 1 ? lireUnJoueur(l, f) : lireDeuxJoueurs(l, f)))
        return refuser(*r);
    resultat.fiche = std::move(f);
    return resultat;
}

} // namespace Partie
