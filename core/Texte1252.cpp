#include "core/Texte1252.h"

namespace {
// Bytes 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t Haut[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
} // namespace

namespace Texte1252 {

QString decoder(const QByteArray& octets)
{
    QString s;
    s.reserve(octets.size());
    for (char c : octets) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0 && Haut[b - 0x80] != 0)
            s.append(QChar(Haut[b - 0x80]));
        else
            s.append(QChar(b)); // undefined bytes pass through as their Latin-1 code
    }
    return s;
}

std::optional<unsigned char> octet(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (Haut[i] == u && u != 0)
            return static_cast<unsigned char>(0x80 + i);
    if (u >= 0x80 && u < 0xA0)
        return static_cast<unsigned char>(u); // an undefined byte read back unchanged
    return std::nullopt;
}

std::optional<QByteArray> encoder(const QString& texte)
{
    QByteArray b;
    b.reserve(texte.size());
    for (QChar c : texte) {
        const auto o = octet(c);
        if (!o)
            return std::nullopt;
        b.append(static_cast<char>(*o));
    }
    return b;
}

QList<QByteArray> lignes(const QByteArray& contenu)
{
    QList<QByteArray> resultat;
    qsizetype debut = 0;
    while (debut < contenu.size()) {
        qsizetype fin = contenu.indexOf('\n', debut);
        if (fin < 0) {
            resultat.append(contenu.mid(debut));
            break;
        }
        qsizetype longueur = fin - debut;
        if (longueur > 0 && contenu[fin - 1] == '\r')
            --longueur;
        resultat.append(contenu.mid(debut, longueur));
        debut = fin + 1;
    }
    return resultat;
}

} // namespace Texte1252
