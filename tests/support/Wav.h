#pragma once
// WAV files built byte by byte for the tests of the sound checks.
#include <QByteArray>
#include <QList>
#include <cstdint>

namespace Wav {

inline QByteArray u16(std::uint16_t v)
{
    const char b[] = {char(v & 0xFF), char(v >> 8)};
    return QByteArray(b, 2);
}
inline QByteArray u32(std::uint32_t v)
{
    const char b[] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    return QByteArray(b, 4);
}

inline QByteArray morceau(const QByteArray& id, const QByteArray& corps)
{
    QByteArray b = id + u32(static_cast<std::uint32_t>(corps.size())) + corps;
    if (corps.size() % 2)
        b += '\0';
    return b;
}

// The body of a "fmt " chunk.
inline QByteArray format(std::uint16_t codage, std::uint16_t canaux, std::uint32_t frequence, std::uint16_t bits)
{
    const std::uint16_t bloc = static_cast<std::uint16_t>(canaux * bits / 8);
    return u16(codage) + u16(canaux) + u32(frequence) + u32(frequence * bloc) + u16(bloc) + u16(bits);
}

inline QByteArray riff(const QList<QByteArray>& morceaux)
{
    QByteArray corps = "WAVE";
    for (const QByteArray& m : morceaux)
        corps += m;
    return "RIFF" + u32(static_cast<std::uint32_t>(corps.size())) + corps;
}

// A tenth of a second of a quiet 16-bit mono tone at 22,050 Hz.
inline QByteArray son(int ton = 1)
{
    QByteArray donnees;
    for (int i = 0; i < 2205; ++i)
        donnees += u16(static_cast<std::uint16_t>(((i * ton) % 64 - 32) * 40));
    return riff({morceau("fmt ", format(1, 1, 22050, 16)), morceau("data", donnees)});
}

} // namespace Wav
