#include "core/Rtf.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace Rtf {

QString Paragraphe::texte() const
{
    QString t;
    for (const Fragment& f : fragments)
        t += f.texte;
    return t;
}

QString Document::texte() const
{
    QStringList lignes;
    for (const Paragraphe& p : paragraphes)
        lignes.append(p.texte());
    return lignes.join(QLatin1Char('\n'));
}

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t Cp1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

QChar caractere1252(unsigned char octet)
{
    if (octet >= 0x80 && octet <= 0x9F)
        return QChar(Cp1252[octet - 0x80]);
    return QChar(octet);
}

int valeurHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool chiffre(char c) { return c >= '0' && c <= '9'; }

// What a group carries: the character format, and whether its text is shown.
struct Etat {
    Fragment format;
    bool ignore = false;
    int uc = 1; // characters that stand in for each \uN
};

// Destinations whose content is not text to show.
bool destinationIgnoree(const QByteArray& mot)
{
    static const char* const Ignorees[] = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "object", "listtable", "listoverridetable",
        "revtbl", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping", "datastore",
        "latentstyles", "filetbl", "field", "fldinst", "bkmkstart", "bkmkend", "author", "title", "subject",
        "operator", "comment", "keywords", "doccomm", "nonshppict", "shppict", "userprops",
    };
    for (const char* nom : Ignorees)
        if (mot == nom)
            return true;
    return false;
}

class Lecteur {
public:
    explicit Lecteur(const QByteArray& octets) : o_(octets) {}

    Document lire()
    {
        Document doc;
        doc.valide = o_.startsWith("{\\rtf");
        if (!doc.valide)
            return doc;
        pile_.reserve(16);
        while (i_ < o_.size()) {
            const char c = o_[i_++];
            switch (c) {
            case '{':
                ouvrirGroupe();
                break;
            case '}':
                fermerGroupe();
                break;
            case '\\':
                controle();
                break;
            case '\r':
            case '\n':
                break;
            default:
                premierDuGroupe_ = false; // a destination word only counts first in its group
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                    texte(caractere1252(static_cast<unsigned char>(c)));
                break;
            }
        }
        finParagraphe(false);
        doc.paragraphes = std::move(paragraphes_);
        return doc;
    }

private:
    // Deeper groups than this share the state of the deepest one: the
    // document stays readable and memory bounded whatever the nesting.
    static constexpr int ProfondeurMax = 256;

    void ouvrirGroupe()
    {
        sauterAlternatif_ = 0;
        if (static_cast<int>(pile_.size()) < ProfondeurMax)
            pile_.push_back(etat_);
        else
            ++enTrop_;
        premierDuGroupe_ = true;
    }

    void fermerGroupe()
    {
        sauterAlternatif_ = 0;
        premierDuGroupe_ = false;
        if (enTrop_ > 0) {
            --enTrop_;
            return;
        }
        if (pile_.empty())
            return; // a stray closing brace
        etat_ = pile_.back();
        pile_.pop_back();
    }

    void controle()
    {
        const bool premier = premierDuGroupe_;
        premierDuGroupe_ = false;
        if (i_ >= o_.size())
            return;
        const char c = o_[i_];
        if (!lettre(c)) {
            ++i_;
            symbole(c, premier);
            return;
        }
        const qsizetype debut = i_;
        while (i_ < o_.size() && lettre(o_[i_]) && i_ - debut < 32)
            ++i_;
        const QByteArray mot = o_.mid(debut, i_ - debut);
        while (i_ < o_.size() && lettre(o_[i_])) // an absurdly long word: the rest is dropped
            ++i_;
        bool aParametre = false;
        int parametre = 0;
        bool negatif = false;
        if (i_ < o_.size() && o_[i_] == '-' && i_ + 1 < o_.size() && chiffre(o_[i_ + 1])) {
            negatif = true;
            ++i_;
        }
        long long valeur = 0;
        while (i_ < o_.size() && chiffre(o_[i_])) {
            aParametre = true;
            valeur = std::min(valeur * 10 + (o_[i_] - '0'), 2000000000LL); // stays an int
            ++i_;
        }
        if (aParametre)
            parametre = static_cast<int>(negatif ? -valeur : valeur);
        if (i_ < o_.size() && o_[i_] == ' ')
            ++i_;
        motControle(mot, aParametre, parametre, premier);
    }

    void symbole(char c, bool premier)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            texte(QChar::fromLatin1(c));
            break;
        case '~':
            texte(QChar(0x00A0));
            break;
        case '_':
            texte(QChar(0x2011));
            break;
        case '\'':
            hexa();
            break;
        case '*':
            if (premier)
                etat_.ignore = true;
            break;
        case '\r':
        case '\n':
            finParagraphe(true);
            break;
        default: // \- optional hyphen, \: index entries and the unknown
            break;
        }
    }

    void hexa()
    {
        if (i_ + 1 >= o_.size()) { // cut off by the end of the file
            i_ = o_.size();
            return;
        }
        const int h = valeurHexa(o_[i_]);
        const int l = valeurHexa(o_[i_ + 1]);
        if (h < 0 || l < 0)
            return; // a broken escape: the bytes after it are read as text
        i_ += 2;
        texte(caractere1252(static_cast<unsigned char>(h * 16 + l)));
    }

    void motControle(const QByteArray& mot, bool aParametre, int p, bool premier)
    {
        if (premier && destinationIgnoree(mot)) {
            etat_.ignore = true;
            return;
        }
        Fragment& f = etat_.format;
        const bool actif = !aParametre || p != 0;
        if (mot == "par") {
            finParagraphe(true);
        } else if (mot == "line") {
            texte(QChar(QChar::LineSeparator));
        } else if (mot == "tab") {
            texte(QLatin1Char('\t'));
        } else if (mot == "b") {
            f.gras = actif;
        } else if (mot == "i") {
            f.italique = actif;
        } else if (mot == "ul") {
            f.souligne = actif;
        } else if (mot == "ulnone") {
            f.souligne = false;
        } else if (mot == "fs") {
            f.demiPoints = aParametre && p >= 8 && p <= 144 ? p : Fragment{}.demiPoints;
        } else if (mot == "plain") {
            f = Fragment{};
        } else if (mot == "pard") {
            alignement_ = Alignement::Gauche;
        } else if (mot == "ql") {
            alignement_ = Alignement::Gauche;
        } else if (mot == "qc") {
            alignement_ = Alignement::Centre;
        } else if (mot == "qr") {
            alignement_ = Alignement::Droite;
        } else if (mot == "qj") {
            alignement_ = Alignement::Justifie;
        } else if (mot == "uc") {
            etat_.uc = aParametre && p >= 0 && p <= 8 ? p : 1;
        } else if (mot == "u") {
            if (aParametre)
                unicode(p);
        } else if (mot == "bin") {
            // Binary data: skipped whole, it is never text.
            if (aParametre && p > 0)
                i_ += std::min<qsizetype>(p, o_.size() - i_);
        } else if (mot == "emdash") {
            texte(QChar(0x2014));
        } else if (mot == "endash") {
            texte(QChar(0x2013));
        } else if (mot == "lquote") {
            texte(QChar(0x2018));
        } else if (mot == "rquote") {
            texte(QChar(0x2019));
        } else if (mot == "ldblquote") {
            texte(QChar(0x201C));
        } else if (mot == "rdblquote") {
            texte(QChar(0x201D));
        } else if (mot == "bullet") {
            texte(QChar(0x2022));
        }
        // Any other word changes nothing we show.
    }

    void unicode(int valeur)
    {
        // \uN is a signed 16-bit number: negative values stand for 32768..65535.
        if (valeur < 0)
            valeur += 65536;
        const int alternatifs = etat_.uc;
        if (valeur > 0 && valeur <= 0xFFFF && !QChar::isSurrogate(static_cast<char32_t>(valeur)))
            texte(QChar(static_cast<char16_t>(valeur)));
        else if (valeur > 0 && valeur <= 0xFFFF)
            texte(QChar(0xFFFD));
        sauterAlternatif_ = alternatifs;
    }

    void texte(QChar c)
    {
        if (sauterAlternatif_ > 0) { // the stand-in of the last \uN
            --sauterAlternatif_;
            return;
        }
        if (etat_.ignore)
            return;
        if (courant_.fragments.isEmpty() || !(formatDernier() == etat_.format)) {
            Fragment f = etat_.format;
            f.texte.clear();
            courant_.fragments.append(f);
        }
        courant_.fragments.last().texte += c;
    }

    Fragment formatDernier() const
    {
        Fragment f = courant_.fragments.last();
        f.texte.clear();
        return f;
    }

    void finParagraphe(bool explicite)
    {
        sauterAlternatif_ = 0;
        if (etat_.ignore && explicite)
            return;
        if (!explicite && courant_.fragments.isEmpty())
            return; // no text after the last \par
        courant_.alignement = alignement_;
        paragraphes_.append(std::move(courant_));
        courant_ = Paragraphe{};
    }

    const QByteArray& o_;
    qsizetype i_ = 0;
    Etat etat_;
    std::vector<Etat> pile_;
    int enTrop_ = 0;
    bool premierDuGroupe_ = false;
    int sauterAlternatif_ = 0;
    Alignement alignement_ = Alignement::Gauche;
    Paragraphe courant_;
    QList<Paragraphe> paragraphes_;
};

} // namespace

Document lire(const QByteArray& octets) { return Lecteur(octets).lire(); }

} // namespace Rtf
