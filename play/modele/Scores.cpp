#include "play/modele/Scores.h"

#include "core/Fichiers.h"
#include "core/Texte1252.h"
#include "platform/ErreurExecution.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace Scores {

namespace {

// What an append reads back before rewriting the file with the new line.
constexpr qint64 OctetsAjout = MaxOctets;

// Text of the game's code page; a character it lacks becomes "?" rather than
// losing the record.
QByteArray octets(const QString& texte)
{
    QByteArray b;
    b.reserve(texte.size());
    for (QChar c : texte) {
        const auto o = Texte1252::octet(c);
        b.append(o ? static_cast<char>(*o) : '?');
    }
    return b;
}

} // namespace

QString FicheScore(const QString& score, const QString& date, const QString& heure, const QString& nom, int serie)
{
    const QString s = score.leftJustified(5, QLatin1Char(' '));
    return s + date + QStringLiteral("  ") + heure + QStringLiteral("  ") + nom.leftJustified(13, QLatin1Char(' ')) +
           s + QLatin1Char(' ') + QString::number(serie);
}

std::optional<int> scoreLigne(const QString& ligne)
{
    bool ok = false;
    const double v = ligne.left(4).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return static_cast<int>(std::lround(std::fabs(v)));
}

QChar serieLigne(const QString& ligne) { return ligne.isEmpty() ? QChar() : ligne.back(); }

QString LigneClassement(int rang, const QString& ligne)
{
    return QStringLiteral("%1").arg(rang, 3, 10, QLatin1Char('0')) + QStringLiteral("  ") + ligne.mid(5);
}

QList<Entree> ClassementScores(const QStringList& lignes, const std::function<void(const QString&)>& nonNumerique)
{
    struct Attente {
        int score;
        qsizetype indice;
    };
    QList<Attente> enAttente;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const auto s = scoreLigne(lignes[i]);
        if (!s && nonNumerique)
            nonNumerique(lignes[i]);
        if (s && *s > 0)
            enAttente.append({*s, i});
    }
    // Best first; equal scores keep their file order.
    std::stable_sort(enAttente.begin(), enAttente.end(),
                     [](const Attente& a, const Attente& b) { return a.score > b.score; });
    QList<Entree> entrees;
    entrees.reserve(enAttente.size());
    int rang = 0;
    for (const Attente& a : enAttente) {
        ++rang;
        entrees.append({rang, a.score, LigneClassement(rang, lignes[a.indice]), lignes[a.indice]});
    }
    return entrees;
}

QStringList lignesScores(const QByteArray& contenu, bool tronque, bool* complet)
{
    QList<QByteArray> brutes = Texte1252::lignes(contenu);
    // The last line of a file cut short may stop in its middle.
    if (tronque && !contenu.endsWith('\n') && !brutes.isEmpty())
        brutes.removeLast();
    QStringList lignes;
    for (const QByteArray& b : brutes) {
        if (lignes.size() >= MaxLignes)
            break;
        lignes.append(Texte1252::decoder(b));
    }
    if (complet)
        *complet = !tronque && lignes.size() == brutes.size();
    return lignes;
}

std::optional<QStringList> LectureScores(const QString& chemin, bool* complet)
{
    QByteArray contenu;
    bool tronque = false;
    int cause = 0;
    switch (const Fichiers::Lecture lecture = Fichiers::lireDebut(chemin, MaxOctets, contenu, tronque, &cause)) {
    case Fichiers::Lecture::Ok:
        break;
    case Fichiers::Lecture::Absent:
        return std::nullopt;
    default:
        throw Fichiers::erreurLecture(lecture, cause);
    }
    return lignesScores(contenu, tronque, complet);
}

ErreurExecution erreurTropGrand()
{
    return ErreurExecution(ErreurExecution::DepassementCapacite,
                           QStringLiteral("Fichier des scores trop grand, il n'a pas été réduit"));
}

void ElagageScores(const QString& chemin, const QList<Entree>& entrees)
{
    QByteArray contenu;
    for (qsizetype i = 0; i < entrees.size() && i < NbGardes; ++i) {
        const Entree& e = entrees[i];
        // The score text is taken back from the record's second score column.
        const QString fin = e.texte.right(7);
        const QString s = fin.left(fin.indexOf(QLatin1Char(' ')) < 0 ? fin.size() : fin.indexOf(QLatin1Char(' ')));
        contenu += octets(s.leftJustified(5, QLatin1Char(' ')) + e.ligne.mid(5)) + "\r\n";
    }
    Fichiers::ecrireAtomique(chemin, contenu);
}

void AjoutScore(const QString& chemin, const QString& fiche)
{
    QByteArray contenu;
    int cause = 0;
    switch (const Fichiers::Lecture lecture = Fichiers::lire(chemin, OctetsAjout, contenu, &cause)) {
    case Fichiers::Lecture::Ok:
    case Fichiers::Lecture::Absent:
        break;
    case Fichiers::Lecture::TropGrand:
        // Rewritten from its first part, the file would lose the rest.
        throw ErreurExecution(ErreurExecution::DepassementCapacite,
                              QStringLiteral("Fichier des scores trop grand, le résultat n'a pas été inscrit"));
    default:
        throw Fichiers::erreurLecture(lecture, cause);
    }
    // A last line without its line end would swallow the new record.
    if (!contenu.isEmpty() && !contenu.endsWith('\n'))
        contenu += "\r\n";
    contenu += octets(fiche) + "\r\n";
    Fichiers::ecrireAtomique(chemin, contenu);
}

bool QualificationScore(const QString& chemin, double score)
{
    const auto lignes = LectureScores(chemin);
    if (!lignes)
        return true;
    const QList<Entree> entrees = ClassementScores(*lignes);
    if (entrees.size() < NbListes)
        return true;
    return std::fabs(score) >= entrees[NbListes - 1].score;
}

void EffacementScores(const QString& chemin)
{
    if (!QFileInfo::exists(chemin))
        throw ErreurExecution(ErreurExecution::FichierIntrouvable);
    Fichiers::supprimer(chemin);
}

} // namespace Scores
