#include "questions/modele/FichierQuestions.h"

#include "core/Fichiers.h"
#include "core/Texte1252.h"
#include "platform/ErreurExecution.h"

#include <cstring>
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

TableDeCrypte::TableDeCrypte() : d_(&donnees()) {}

const TableDeCrypte::Donnees& TableDeCrypte::donnees()
{
    static const Donnees d = [] {
        Donnees t;
        for (int y = 0; y <= 254; ++y)
            for (int x = 0; x <= 255; ++x)
                t.table[y][x] = static_cast<std::uint8_t>((x + y) % 256);
        // Searches answered once: the first x of each value in each row, the
        // first row starting with each value.
        for (int y = 0; y <= 254; ++y) {
            std::array<bool, 256> vu{};
            for (int x = 0; x <= 255; ++x) {
                const std::uint8_t v = t.table[y][x];
                if (!vu[v]) {
                    vu[v] = true;
                    t.inverse[y][v] = static_cast<std::uint8_t>(x);
                }
            }
        }
        t.ligneDeCle.fill(-1);
        for (int y = 254; y >= 0; --y)
            t.ligneDeCle[t.table[y][0]] = static_cast<std::int16_t>(y);
        return t;
    }();
    return d;
}

int TableDeCrypte::ligneDeCle(std::uint8_t k) const
{
    const int y = d_->ligneDeCle[k];
    if (y < 0)
        throw ErreurExecution(ErreurExecution::ArgumentIncorrect);
    return y;
}

void Dechiffreur::SubDeCrypte()
{
    TexteDecrypte.clear();
    if (TexteCrypte.isEmpty())
        return;
    if (cle.isEmpty()) // no key byte at all: doubling it would never end
        throw ErreurExecution(ErreurExecution::ArgumentIncorrect);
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

// A field of a line: where it starts in the line, and its length.
struct Champ {
    const char* debut;
    qsizetype taille;
};

// Blanks as QByteArray::trimmed() sees them.
bool blanc(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Field 6 as a 16-bit whole number: blanks around, an optional sign, digits.
// Error 13 for anything else, 6 beyond 16 bits. "@" stands for a comma in the
// file; neither is a digit, so the raw bytes give the same answer.
std::int16_t numero(Champ champ)
{
    const char* p = champ.debut;
    const char* fin = p + champ.taille;
    while (p < fin && blanc(*p))
        ++p;
    while (fin > p && blanc(fin[-1]))
        --fin;
    bool negatif = false;
    if (fin - p > 1 && (*p == '+' || *p == '-'))
        negatif = *p++ == '-';
    if (p == fin)
        throw ErreurExecution(ErreurExecution::TypeIncompatible);
    constexpr long Plafond = 1L << 20; // anything past 16 bits reads as this
    long v = 0;
    for (; p < fin; ++p) {
        if (*p < '0' || *p > '9')
            throw ErreurExecution(ErreurExecution::TypeIncompatible);
        v = std::min(Plafond, v * 10 + (*p - '0'));
    }
    if (negatif)
        v = -v;
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw ErreurExecution(ErreurExecution::DepassementCapacite);
    return static_cast<std::int16_t>(v);
}

// Windows-1252 bytes to text, once per byte value; in a plain field "@" is
// the comma it stands for.
struct Tables1252 {
    std::array<char16_t, 256> clair{};
    std::array<char16_t, 256> champ{};
};

const Tables1252& tables1252()
{
    static const Tables1252 tables = [] {
        Tables1252 t;
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            t.clair[static_cast<size_t>(b)] = Texte1252::decoder(QByteArray(&c, 1)).at(0).unicode();
        }
        t.champ = t.clair;
        t.champ['@'] = ',';
        return t;
    }();
    return tables;
}

QString texte(const char* debut, qsizetype taille, const std::array<char16_t, 256>& table)
{
    QString s(taille, Qt::Uninitialized);
    char16_t* sortie = reinterpret_cast<char16_t*>(s.data());
    const auto* octets = reinterpret_cast<const std::uint8_t*>(debut);
    for (qsizetype i = 0; i < taille; ++i)
        sortie[i] = table[octets[i]];
    return s;
}

// SubDeCrypte on one field of a line, without copying it first: "@" back to
// "," before deciphering, the key doubled just as SubDeCrypte doubles it.
// The table's entry is (x + y) mod 256 and key byte k has row k (none for
// 255), so a byte deciphers to c - k; the table stays the reference.
// The byte loop is plain enough to run 16 or 32 bytes at a time.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize")))
#endif
void dechiffrerChamp(Champ champ, Dechiffreur& d)
{
    d.TexteDecrypte.resize(champ.taille);
    if (champ.taille == 0)
        return;
    if (d.cle.isEmpty())
        throw ErreurExecution(ErreurExecution::ArgumentIncorrect);
    while (d.cle.size() < champ.taille)
        d.cle = d.cle + d.cle;
    const auto* cle = reinterpret_cast<const std::uint8_t*>(d.cle.constData());
    if (std::memchr(cle, 255, static_cast<size_t>(champ.taille)))
        throw ErreurExecution(ErreurExecution::ArgumentIncorrect);
    const auto* crypte = reinterpret_cast<const std::uint8_t*>(champ.debut);
    auto* clair = reinterpret_cast<std::uint8_t*>(d.TexteDecrypte.data());
    for (qsizetype i = 0; i < champ.taille; ++i) {
        const std::uint8_t c = crypte[i] == '@' ? std::uint8_t(',') : crypte[i];
        clair[i] = static_cast<std::uint8_t>(c - cle[i]);
    }
}

} // namespace

QString texteNumeroHorsLimites(int numero)
{
    return QStringLiteral("Numéro de bonne réponse %1 hors de 1 à 4").arg(numero);
}

bool commenceParMarque(QByteArrayView contenu)
{
    return contenu.startsWith("\xEF\xBB\xBF") || contenu.startsWith("\xFF\xFE") || contenu.startsWith("\xFE\xFF");
}

FicheQuestion LigneQuestion(QByteArrayView ligne, Dechiffreur& dechiffreur)
{
    // The line is cut at its TABs in place; nothing is copied but the texts.
    std::array<Champ, NombreChamps> champs;
    const char* p = ligne.constData();
    const char* const fin = p + ligne.size();
    for (Champ& champ : champs) {
        const void* tab = p < fin ? std::memchr(p, '\t', static_cast<size_t>(fin - p)) : nullptr;
        if (!tab)
            throw ErreurExecution(ErreurExecution::ArgumentIncorrect);
        const char* t = static_cast<const char*>(tab);
        champ = {p, t - p};
        p = t + 1;
    }
    const Tables1252& tables = tables1252();
    auto dechiffre = [&] {
        return texte(dechiffreur.TexteDecrypte.constData(), dechiffreur.TexteDecrypte.size(), tables.clair);
    };
    FicheQuestion fiche;
    dechiffreur.TexteCrypte.clear();
    dechiffrerChamp(champs[0], dechiffreur);
    fiche.Question = dechiffre();
    fiche.Proposition1 = texte(champs[1].debut, champs[1].taille, tables.champ);
    fiche.Proposition2 = texte(champs[2].debut, champs[2].taille, tables.champ);
    fiche.Proposition3 = texte(champs[3].debut, champs[3].taille, tables.champ);
    fiche.Proposition4 = texte(champs[4].debut, champs[4].taille, tables.champ);
    fiche.NumeroReponse = numero(champs[5]);
    // Any other number names no proposal: the question could never be
    // answered right.
    if (fiche.NumeroReponse < 1 || fiche.NumeroReponse > 4)
        throw ErreurExecution(ErreurExecution::ArgumentIncorrect, texteNumeroHorsLimites(fiche.NumeroReponse));
    dechiffrerChamp(champs[6], dechiffreur);
    fiche.Reponse = dechiffre();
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
    int cause = 0;
    switch (const Fichiers::Lecture lecture = Fichiers::lire(chemin, TailleMaximale, contenu_, &cause)) {
    case Fichiers::Lecture::Ok:
        break;
    case Fichiers::Lecture::Absent:
    case Fichiers::Lecture::Illisible:
        throw Fichiers::erreurLecture(lecture, cause);
    case Fichiers::Lecture::PasOrdinaire: // a folder, a FIFO or a device cannot be read as a file
        throw ErreurExecution(ErreurExecution::ErreurAccesChemin);
    case Fichiers::Lecture::TropGrand:
        contenu_.clear(); // a damaged file: its first line is already past the end
        break;
    }
    if (commenceParMarque(contenu_))
        contenu_.clear();
    position_ = 0;
    ouvert_ = true;
}

void LecteurQuestions::ouvrirContenu(QByteArray contenu)
{
    contenu_ = commenceParMarque(contenu) ? QByteArray() : std::move(contenu);
    position_ = 0;
    ouvert_ = true;
}

QByteArray LecteurQuestions::ligneSuivante() { return ligneSuivanteVue().toByteArray(); }

QByteArrayView LecteurQuestions::ligneSuivanteVue()
{
    if (!ouvert_ || position_ >= contenu_.size())
        throw ErreurExecution(ErreurExecution::FinDeFichier);
    qsizetype fin = contenu_.indexOf('\n', position_);
    const qsizetype suivante = fin < 0 ? contenu_.size() : fin + 1;
    if (fin < 0)
        fin = contenu_.size();
    if (fin > position_ && contenu_[fin - 1] == '\r')
        --fin;
    const QByteArrayView ligne(contenu_.constData() + position_, fin - position_);
    position_ = suivante;
    return ligne;
}

void LecteurQuestions::fermer()
{
    contenu_.clear();
    position_ = 0;
    ouvert_ = false;
}

} // namespace FichierQuestions
