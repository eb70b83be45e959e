#include "shell/modele/Options.h"

#include "core/EtatPartage.h"
#include "core/Fichiers.h"
#include "core/Texte1252.h"
#include "platform/ErreurExecution.h"
#include "platform/Services.h"

#include <limits>
#include <optional>

namespace {

std::optional<int> dernierChiffre(const QString& ligne)
{
    if (ligne.isEmpty())
        return std::nullopt;
    const char16_t c = ligne.back().unicode();
    if (c < '0' || c > '9')
        return std::nullopt;
    return c - '0';
}

// A whole number of 16 bits: optional blanks, an optional sign, digits.
std::optional<std::int16_t> entier16(const QString& texte)
{
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(v);
}

// The lines of the file: each ends at CR LF, at a lone LF or at a lone CR,
// as a text editor of any desktop may have left them.
QList<QByteArray> lignesOptions(const QByteArray& contenu)
{
    QList<QByteArray> resultat;
    qsizetype debut = 0;
    while (debut < contenu.size()) {
        qsizetype fin = debut;
        while (fin < contenu.size() && contenu[fin] != '\r' && contenu[fin] != '\n')
            ++fin;
        resultat.append(contenu.mid(debut, fin - debut));
        if (fin < contenu.size() && contenu[fin] == '\r' && fin + 1 < contenu.size() && contenu[fin + 1] == '\n')
            ++fin;
        debut = fin + 1;
    }
    return resultat;
}

} // namespace

namespace FichierOptions {

void defauts(EtatPartage& e)
{
    e.Questionnaire = 2;
    e.SonYN = 1;
    e.NomJ1 = QStringLiteral("Aubrel");
    e.NomJ2 = QStringLiteral("Selka");
    e.NomJ3 = QStringLiteral("Tomsy");
    e.Minut = 1;
    e.Duree = DureeParDefaut;
    e.ArretQG = 0;
    e.Aide = 1;
    e.DelaiPion = 350;
}

bool lire(EtatPartage& e, const QByteArray& contenu)
{
    const QList<QByteArray> brutes = lignesOptions(contenu);
    auto echec = [&] {
        defauts(e);
        return false;
    };
    if (brutes.size() < 10)
        return echec();
    QStringList l;
    for (int i = 0; i < 10; ++i)
        l.append(Texte1252::decoder(brutes[i]));

    // Keys are never compared: a line's place gives its meaning.
    auto chiffre = [&](int i) { return dernierChiffre(l[i]); };
    auto nom = [&](int i) -> std::optional<QString> {
        if (l[i].size() < 6)
            return std::nullopt;
        return l[i].mid(6);
    };
    if (auto v = chiffre(0)) e.Questionnaire = static_cast<std::uint8_t>(*v); else return echec();
    if (auto v = chiffre(1)) e.SonYN = static_cast<std::uint8_t>(*v); else return echec();
    if (auto v = nom(2)) e.NomJ1 = *v; else return echec();
    if (auto v = nom(3)) e.NomJ2 = *v; else return echec();
    if (auto v = nom(4)) e.NomJ3 = *v; else return echec();
    if (auto v = chiffre(5)) e.Minut = static_cast<std::uint8_t>(*v); else return echec();
    if (l[6].size() < 6)
        return echec();
    if (auto v = entier16(l[6].mid(6))) e.Duree = *v; else return echec();
    // No thinking time at all would end every question at once: out of
    // range, it takes its default as a slow Vitesse does.
    if (e.Duree <= 0)
        e.Duree = DureeParDefaut;
    if (auto v = chiffre(7)) e.ArretQG = static_cast<std::int16_t>(*v); else return echec();
    if (auto v = chiffre(8)) e.Aide = static_cast<std::uint8_t>(*v); else return echec();
    if (auto v = chiffre(9)) e.DelaiPion = *v == 1 ? 250 : 350; else return echec();
    return true;
}

bool lireFichier(EtatPartage& e, std::optional<ErreurExecution>* illisible)
{
    QByteArray contenu;
    int cause = 0;
    const Fichiers::Lecture lecture =
        Fichiers::lire(e.cheminProgramme(QString::fromLatin1(NomFichier)), TailleMaximale, contenu, &cause);
    if (illisible) {
        illisible->reset();
        if (lecture == Fichiers::Lecture::Illisible)
            illisible->emplace(Fichiers::erreurLecture(lecture, cause));
    }
    if (lecture != Fichiers::Lecture::Ok) {
        defauts(e);
        return false;
    }
    return lire(e, contenu);
}

QByteArray composer(const EtatPartage& e)
{
    const QStringList lignes{
        QStringLiteral("Quest=%1").arg(e.Questionnaire),
        QStringLiteral("SonYN=%1").arg(e.SonYN),
        QStringLiteral("NomJ1=") + e.NomJ1,
        QStringLiteral("NomJ2=") + e.NomJ2,
        QStringLiteral("NomJ3=") + e.NomJ3,
        QStringLiteral("Minut=%1").arg(e.Minut),
        QStringLiteral("Duree=%1").arg(e.Duree),
        QStringLiteral("ArretQG=%1").arg(e.ArretQG),
        QStringLiteral("Aide=2"),
        e.DelaiPion == 250 ? QStringLiteral("Vitesse=1") : QStringLiteral("Vitesse=2"),
    };
    QByteArray contenu;
    for (const QString& ligne : lignes) {
        // A character the code page lacks is written as "?" rather than
        // losing the whole file.
        QByteArray octets;
        for (QChar c : ligne) {
            const auto o = Texte1252::octet(c);
            octets.append(o ? static_cast<char>(*o) : '?');
        }
        contenu += octets + "\r\n";
    }
    return contenu;
}

void ecrireFichier(const EtatPartage& e)
{
    Fichiers::ecrireAtomique(e.cheminProgramme(QString::fromLatin1(NomFichier)), composer(e));
}

bool essayerEcrireFichier(const EtatPartage& e, QString* raison)
{
    return Fichiers::essayerEcrireAtomique(e.cheminProgramme(QString::fromLatin1(NomFichier)), composer(e), raison);
}

} // namespace FichierOptions

namespace PositionsReglages {

bool lire(EtatPartage& e, MagasinReglages& reglages)
{
    bool echec = false;
    for (int q = 1; q <= 6 && !echec; ++q) {
        const QString valeur = reglages.lire(QString::fromLatin1(Section), QStringLiteral("Quest%1").arg(q));
        if (valeur.isEmpty()) {
            echec = true;
            break;
        }
        qsizetype debut = 0;
        for (int k = 0; k < 6; ++k) {
            QString piece;
            if (k < 5) {
                const qsizetype deuxPoints = valeur.indexOf(QLatin1Char(':'), debut);
                if (deuxPoints < 0) {
                    echec = true;
                    break;
                }
                piece = valeur.mid(debut, deuxPoints - debut);
                debut = deuxPoints + 1;
            } else {
                piece = valeur.mid(debut);
            }
            const auto v = entier16(piece);
            if (!v) {
                echec = true;
                break;
            }
            e.PositionsQuestions[q][k] = *v;
        }
    }
    if (echec)
        for (int q = 1; q <= 6; ++q)
            for (auto& compteur : e.PositionsQuestions[q])
                if (compteur == 0)
                    compteur = 1;
    return !echec;
}

void ecrire(EtatPartage& e, MagasinReglages& reglages)
{
    for (int q = 1; q <= 6; ++q)
        for (auto& compteur : e.PositionsQuestions[q])
            if (compteur > 75)
                compteur = 1;
    for (int q = 1; q <= 6; ++q) {
        QStringList pieces;
        for (auto compteur : e.PositionsQuestions[q])
            pieces.append(QString::number(compteur));
        if (!reglages.ecrire(QString::fromLatin1(Section), QStringLiteral("Quest%1").arg(q),
                             pieces.join(QLatin1Char(':')))) {
            // The store's own words for the cause, when it has them.
            const QString raison = reglages.raisonEchec();
            throw raison.isEmpty() ? ErreurExecution(ErreurExecution::ErreurAccesChemin)
                                   : ErreurExecution(ErreurExecution::ErreurAccesChemin, raison);
        }
    }
}

} // namespace PositionsReglages
