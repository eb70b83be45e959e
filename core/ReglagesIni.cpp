#include "core/ReglagesIni.h"

#include <QList>
#include <QStringList>

namespace ReglagesIni {

namespace {

const char Hexa[] = "0123456789ABCDEF";

bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

QByteArray sansBlancs(QByteArray octets)
{
    qsizetype debut = 0;
    qsizetype fin = octets.size();
    while (debut < fin && blanc(octets[debut]))
        ++debut;
    while (fin > debut && blanc(octets[fin - 1]))
        --fin;
    return octets.mid(debut, fin - debut);
}

int valeurHexa(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

QString normaliser(const QString& cle)
{
    return cle.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// Keys: letters, digits, "_", "-" and "." as they are, "/" as "\", any other
// character as "%XX" or "%UXXXX".
QByteArray cleEchappee(const QString& cle)
{
    QByteArray r;
    for (QChar qc : cle) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            r += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
                   c == u'-' || c == u'.') {
            r += char(c);
        } else if (c <= 0xFF) {
            r += '%';
            r += Hexa[c >> 4];
            r += Hexa[c & 0xF];
        } else {
            r += "%U";
            for (int decalage = 12; decalage >= 0; decalage -= 4)
                r += Hexa[(c >> decalage) & 0xF];
        }
    }
    return r;
}

QString cleLue(const QByteArray& octets)
{
    const QString s = QString::fromUtf8(octets);
    QString r;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'\\') {
            r += u'/';
            ++i;
            continue;
        }
        if (c == u'%') {
            const bool large = i + 1 < s.size() && s[i + 1] == u'U';
            const qsizetype premier = i + (large ? 2 : 1);
            const int chiffres = large ? 4 : 2;
            if (premier + chiffres <= s.size()) {
                int valeur = 0;
                for (int k = 0; k < chiffres && valeur >= 0; ++k) {
                    const int h = valeurHexa(s[premier + k]);
                    valeur = h < 0 ? -1 : valeur * 16 + h;
                }
                if (valeur >= 0) {
                    r += QChar(char16_t(valeur));
                    i = premier + chiffres;
                    continue;
                }
            }
        }
        r += c;
        ++i;
    }
    return r;
}

QString sectionLue(const QByteArray& octets)
{
    const QByteArray nom = sansBlancs(octets);
    if (nom.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (nom.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(nom.mid(1));
    return normaliser(cleLue(nom));
}

// One line: the place of its first "=" and where it ends, with the quotes
// and backslashes of the values in mind. A ";" outside quotes ends it.
struct Decoupe {
    qsizetype egal = -1;
    qsizetype fin = 0;
};

Decoupe decouper(const QByteArray& ligne)
{
    Decoupe d;
    bool entreGuillemets = false;
    qsizetype i = 0;
    while (i < ligne.size()) {
        const char c = ligne[i];
        if (c == '\\') {
            i += 2;
            continue;
        }
        if (c == '"') {
            entreGuillemets = !entreGuillemets;
        } else if (c == '=' && !entreGuillemets && d.egal < 0) {
            d.egal = i;
        } else if (c == ';' && !entreGuillemets) {
            break;
        }
        ++i;
    }
    d.fin = std::min(i, ligne.size());
    return d;
}

void ajouterEchappe(QByteArray& r, char16_t c)
{
    r += "\\x";
    r += QByteArray::number(uint(c), 16);
}

bool chiffreHexa(char16_t c)
{
    return c < 0x80 && valeurHexa(QChar(c)) >= 0;
}

} // namespace

QString cle(const QString& section, const QString& nom)
{
    return normaliser(section + QLatin1Char('/') + nom);
}

Table lire(const QByteArray& octets)
{
    QByteArray donnees = octets;
    if (donnees.startsWith("\xEF\xBB\xBF"))
        donnees.remove(0, 3);
    Table table;
    QString section;
    qsizetype debut = 0;
    while (debut < donnees.size()) {
        qsizetype fin = debut;
        while (fin < donnees.size() && donnees[fin] != '\n' && donnees[fin] != '\r')
            ++fin;
        const QByteArray ligne = sansBlancs(donnees.mid(debut, fin - debut));
        debut = fin + 1;
        // A text file holds no NUL: such a line is damage (a UTF-16 file...).
        if (ligne.isEmpty() || ligne.startsWith(';') || ligne.contains('\0'))
            continue;
        if (ligne.startsWith('[')) {
            const qsizetype ferme = ligne.indexOf(']');
            section = sectionLue(ligne.mid(1, ferme < 0 ? -1 : ferme - 1));
            continue;
        }
        const Decoupe d = decouper(ligne);
        if (d.egal < 0 || d.egal >= d.fin)
            continue;
        const QString nom = normaliser(cleLue(sansBlancs(ligne.left(d.egal))));
        if (nom.isEmpty())
            continue;
        table.insert(section.isEmpty() ? nom : section + QLatin1Char('/') + nom,
                     sansBlancs(ligne.mid(d.egal + 1, d.fin - d.egal - 1)));
    }
    return table;
}

QByteArray composer(const Table& table)
{
    QList<std::pair<QString, QByteArray>> general;
    QMap<QString, QList<std::pair<QString, QByteArray>>> sections;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const QString nom = normaliser(it.key());
        if (nom.isEmpty())
            continue;
        const qsizetype barre = nom.indexOf(QLatin1Char('/'));
        if (barre < 0)
            general.append({nom, it.value()});
        else
            sections[nom.left(barre)].append({nom.mid(barre + 1), it.value()});
    }
    QByteArray r;
    auto ecrireSection = [&r](const QByteArray& entete, const QList<std::pair<QString, QByteArray>>& valeurs) {
        if (!r.isEmpty())
            r += '\n';
        r += '[' + entete + "]\n";
        for (const auto& [nom, valeur] : valeurs)
            r += cleEchappee(nom) + '=' + valeur + '\n';
    };
    if (!general.isEmpty())
        ecrireSection("General", general);
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        QByteArray entete = cleEchappee(it.key());
        // "[General]" is the place of the keys outside any section.
        if (entete.compare("general", Qt::CaseInsensitive) == 0)
            entete.prepend('%');
        ecrireSection(entete, it.value());
    }
    return r;
}

std::optional<QString> texte(const QByteArray& brut)
{
    QString r;
    QByteArray enAttente; // UTF-8 bytes not yet decoded
    bool liste = false;
    bool entreGuillemets = false;
    bool guillemete = false;
    qsizetype limite = 0; // trailing blanks are cut back to here, no further
    auto vider = [&] {
        r += QString::fromUtf8(enAttente);
        enAttente.clear();
    };
    auto sauterBlancs = [&](qsizetype& i) {
        while (i < brut.size() && (brut[i] == ' ' || brut[i] == '\t'))
            ++i;
        vider();
        limite = r.size();
    };
    auto couperBlancs = [&] {
        vider();
        while (r.size() > limite && (r.back() == u' ' || r.back() == u'\t'))
            r.chop(1);
    };
    qsizetype i = 0;
    sauterBlancs(i);
    while (i < brut.size()) {
        const char c = brut[i++];
        if (c == '"') {
            guillemete = true;
            entreGuillemets = !entreGuillemets;
            if (!entreGuillemets)
                sauterBlancs(i);
            continue;
        }
        if (c == ',' && !entreGuillemets) {
            liste = true;
            if (!guillemete)
                couperBlancs();
            r.clear();
            guillemete = false;
            sauterBlancs(i);
            continue;
        }
        if (c != '\\') {
            enAttente += c;
            continue;
        }
        vider();
        if (i >= brut.size())
            break;
        const char e = brut[i++];
        static const char codes[][2] = {{'a', '\a'},  {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                        {'v', '\v'},  {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
        bool connu = false;
        for (const auto& code : codes)
            if (e == code[0]) {
                r += QLatin1Char(code[1]);
                connu = true;
            }
        if (!connu && e == 'x') {
            char16_t valeur = 0;
            while (i < brut.size() && valeurHexa(QLatin1Char(brut[i])) >= 0)
                valeur = char16_t(valeur * 16 + valeurHexa(QLatin1Char(brut[i++])));
            r += QChar(valeur);
        } else if (!connu && e >= '0' && e <= '7') {
            char16_t valeur = char16_t(e - '0');
            while (i < brut.size() && brut[i] >= '0' && brut[i] <= '7')
                valeur = char16_t(valeur * 8 + (brut[i++] - '0'));
            r += QChar(valeur);
        }
        // Any other escaped character is dropped.
        limite = r.size();
    }
    if (!guillemete)
        couperBlancs();
    vider();
    if (liste)
        return std::nullopt;
    if (r.startsWith(QLatin1String("@@")))
        return r.mid(1);
    // A text with control characters, as the settings class writes it.
    if (r.startsWith(QLatin1String("@String(")))
        return r.size() > 8 ? r.sliced(8).chopped(1) : QString();
    for (const char* type : {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(",
                             "@Invalid("})
        if (r.startsWith(QLatin1String(type)))
            return std::nullopt;
    return r;
}

QByteArray brut(const QString& texte)
{
    const QString s = texte.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + texte : texte;
    QByteArray r;
    bool guillemets = false;
    bool echapperChiffre = false; // after "\x.." or "\0" a hex digit would join the escape
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == u';' || c == u',' || c == u'=')
            guillemets = true;
        if (echapperChiffre && chiffreHexa(c)) {
            ajouterEchappe(r, c);
            continue;
        }
        echapperChiffre = false;
        switch (c) {
        case u'\0': r += "\\0"; echapperChiffre = true; break;
        case u'\a': r += "\\a"; break;
        case u'\b': r += "\\b"; break;
        case u'\f': r += "\\f"; break;
        case u'\n': r += "\\n"; break;
        case u'\r': r += "\\r"; break;
        case u'\t': r += "\\t"; break;
        case u'\v': r += "\\v"; break;
        case u'"':
        case u'\\':
            r += '\\';
            r += char(c);
            break;
        default:
            if (c <= 0x1F) {
                ajouterEchappe(r, c);
                echapperChiffre = true;
            } else if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
                r += s.mid(i, 2).toUtf8();
                ++i;
            } else if (QChar::isSurrogate(c) || c == 0xFEFF) {
                // Half a pair has no UTF-8 form; a byte-order mark would be
                // dropped by the decoder.
                ajouterEchappe(r, c);
                echapperChiffre = true;
            } else {
                r += QString(QChar(c)).toUtf8();
            }
        }
    }
    if (guillemets || r.startsWith(' ') || r.endsWith(' ')) {
        r.prepend('"');
        r += '"';
    }
    return r;
}

} // namespace ReglagesIni
