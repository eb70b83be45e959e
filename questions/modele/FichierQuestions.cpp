#include "questions/modele/FichierQuestions.h"

#include "core/Texte1252.h"
#include "platform/ErreurExecution.h"

#include <limits>

namespace FichierQuestions {

QString nomFichier(int questionnaire)
{
    if (questionnaire < 1 || questionnaire > static_cast<int>(NomsFichiers.size()))
        return {};
    return QString::fromLatin1(NomsFichiers[static_cast<size_t>(questionnaire - 1)]);
}

QByteArray sChangeCaractere(const QByteArray& texte, const QByteArray& cherche, const QByteArray& remplace)
{
    if (cherche.isEmpty() || texte.isEmpty())
        return texte;
    QByteArray resultat;
    resultat.reserve(texte.size());
    qsizetype debut = 0;
    for (qsizetype trouve = texte.indexOf(cherche, debut); trouve >= 0; trouve = texte.indexOf(cherche, debut)) {
        resultat += texte.mid(debut, trouve - debut);
        resultat += remplace;
        debut = trouve + cherche.size();
    }
    resultat += texte.mid(debut);
    return resultat;
}

TableDeCrypte::TableDeCrypte()
{
    for (int y = 0; y <= 254; ++y)
        for (int x = 0; x <= 255; ++x)
            table_[y][x] = static_cast<std::uint8_t>((x + y) % 256);
    // Searches answered once: the first x of each value in each row, the
    // first row starting with each value.
    for (int y = 0; y <= 254; ++y) {
        std::array<bool, 256> vu{};
        for (int x = 0; x <= 255; ++x) {
            const std::uint8_t v = table_[y][x];
            if (!vu[v]) {
                vu[v] = true;
                inverse_[y][v] = static_cast<std::uint8_t>(x);
            }
        }
    }
    ligneDeCle_.fill(-1);
    for (int y = 254; y >= 0; --y)
        ligneDeCle_[table_[y][0]] = static_cast<std::int16_t>(y);
}

int TableDeCrypte::ligneDeCle(std::uint8_t k) const
{
    const int y = ligneDeCle_[k];
    if (y < 0)
        throw ErreurExecution(ErreurExecution::ArgumentIncorrect);
    return y;
}

int TableDeCrypte::colonne(std::uint8_t c, int y) const { return inverse_[static_cast<size_t>(y)][c]; }

void Dechiffreur::SubDeCrypte()
{
    TexteDecrypte.clear();
    if (TexteCrypte.isEmpty())
        return;
    while (cle.size() < TexteCrypte.size())
        cle = cle + cle;
    TexteDecrypte.reserve(TexteCrypte.size());
    for (qsizetype i = 0; i < TexteCrypte.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(TexteCrypte[i]);
        const auto k = static_cast<std::uint8_t>(cle[i]);
        const int y = table.ligneDeCle(k);
        const int x = table.colonne(c, y);
        TexteDecrypte.append(static_cast<char>(table.entree(x, 0)));
    }
    TexteCrypte.clear();
}

QByteArray chiffrer(const QByteArray& clair)
{
    QByteArray crypte(clair.size(), '\0');
    for (qsizetype i = 0; i < clair.size(); ++i)
        crypte[i] = static_cast<char>((static_cast<std::uint8_t>(clair[i]) + octetCle(i)) % 256);
    return crypte;
}

namespace {

// Field 6 as a 16-bit whole number: blanks around, an optional sign, digits.
std::int16_t numero(const QByteArray& champ)
{
    const QByteArray t = champ.trimmed();
    bool chiffres = !t.isEmpty();
    for (qsizetype i = 0; i < t.size() && chiffres; ++i) {
        const char c = t[i];
        chiffres = (c >= '0' && c <= '9') || (i == 0 && (c == '+' || c == '-') && t.size() > 1);
    }
    if (!chiffres)
        throw ErreurExecution(ErreurExecution::TypeIncompatible);
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw ErreurExecution(ErreurExecution::DepassementCapacite);
    return static_cast<std::int16_t>(v);
}

} // namespace

FicheQuestion LigneQuestion(const QByteArray& brute, Dechiffreur& dechiffreur)
{
    const QByteArray ligne = sChangeCaractere(brute, "@", ",");
    std::array<QByteArray, NombreChamps> champs;
    qsizetype debut = 0;
    for (QByteArray& champ : champs) {
        const qsizetype tab = ligne.indexOf('\t', debut);
        if (tab < 0)
            throw ErreurExecution(ErreurExecution::ArgumentIncorrect);
        champ = ligne.mid(debut, tab - debut);
        debut = tab + 1;
    }
    FicheQuestion fiche;
    dechiffreur.TexteCrypte = champs[0];
    dechiffreur.SubDeCrypte();
    fiche.Question = Texte1252::decoder(dechiffreur.TexteDecrypte);
    fiche.Proposition1 = Texte1252::decoder(champs[1]);
    fiche.Proposition2 = Texte1252::decoder(champs[2]);
    fiche.Proposition3 = Texte1252::decoder(champs[3]);
    fiche.Proposition4 = Texte1252::decoder(champs[4]);
    fiche.NumeroReponse = numero(champs[5]);
    dechiffreur.TexteCrypte = champs[6];
    dechiffreur.SubDeCrypte();
    fiche.Reponse = Texte1252::decoder(dechiffreur.TexteDecrypte);
    return fiche;
}

QByteArray composerLigne(const QByteArray& question, const std::array<QByteArray, 4>& propositions,
                         int numeroReponse)
{
    QByteArray ligne = chiffrer(question) + '\t';
    for (const QByteArray& p : propositions)
        ligne += p + '\t';
    ligne += QByteArray::number(numeroReponse) + '\t';
    ligne += chiffrer(propositions.at(static_cast<size_t>(numeroReponse - 1))) + '\t';
    return sChangeCaractere(ligne, ",", "@");
}

void LecteurQuestions::ouvrir(const QString& chemin)
{
    fermer();
    fichier_.setFileName(chemin);
    if (!fichier_.exists())
        throw ErreurExecution(ErreurExecution::FichierIntrouvable);
    if (!fichier_.open(QIODevice::ReadOnly))
        throw ErreurExecution(75, QStringLiteral("Erreur d'accès au chemin ou au fichier"));
}

QByteArray LecteurQuestions::ligneSuivante()
{
    if (!fichier_.isOpen() || fichier_.atEnd())
        throw ErreurExecution(ErreurExecution::FinDeFichier);
    QByteArray ligne = fichier_.readLine();
    if (ligne.endsWith('\n'))
        ligne.chop(1);
    if (ligne.endsWith('\r'))
        ligne.chop(1);
    return ligne;
}

void LecteurQuestions::fermer()
{
    if (fichier_.isOpen())
        fichier_.close();
}

} // namespace FichierQuestions
