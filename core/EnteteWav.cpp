#include "core/EnteteWav.h"

#include <cstdint>

namespace EnteteWav {

namespace {

std::uint32_t u32(QByteArrayView b, qsizetype i)
{
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i])) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i + 3])) << 24;
}

std::uint16_t u16(QByteArrayView b, qsizetype i)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[i]) | static_cast<std::uint8_t>(b[i + 1]) << 8);
}

constexpr std::uint16_t Pcm = 1, Flottant = 3, Etendu = 0xFFFE;

// The "fmt " chunk's body: what the decoder can turn into samples. bloc gets
// the bytes of one sample frame.
bool formatAccepte(QByteArrayView corps, std::uint16_t& bloc)
{
    if (corps.size() < 16)
        return false;
    std::uint16_t codage = u16(corps, 0);
    const std::uint16_t canaux = u16(corps, 2);
    const std::uint32_t frequence = u32(corps, 4);
    const std::uint32_t octetsParSeconde = u32(corps, 8);
    bloc = u16(corps, 12);
    const std::uint16_t bits = u16(corps, 14);
    if (codage == Etendu) {
        // The sub-format's first two bytes give the real coding.
        if (corps.size() < 40)
            return false;
        codage = u16(corps, 24);
    }
    const bool entier = codage == Pcm && (bits == 8 || bits == 16 || bits == 32);
    const bool flottant = codage == Flottant && bits == 32;
    if (!entier && !flottant)
        return false;
    if (canaux < 1 || canaux > 8 || frequence < 1000 || frequence > 384000)
        return false;
    return bloc == canaux * bits / 8 && octetsParSeconde == frequence * bloc;
}

} // namespace

Verdict verifier(QByteArrayView octets)
{
    if (octets.size() < 12 || octets.first(4) != "RIFF" || octets.sliced(8, 4) != "WAVE")
        return Verdict::PasRiff;
    bool format = false;
    std::uint16_t bloc = 0;
    qsizetype i = 12;
    while (octets.size() - i >= 8) {
        const QByteArrayView id = octets.sliced(i, 4);
        const std::uint32_t longueur = u32(octets, i + 4);
        const qsizetype corps = i + 8;
        if (longueur > static_cast<std::uint64_t>(octets.size() - corps))
            return Verdict::MorceauHorsFichier;
        if (id == "fmt ") {
            if (!formatAccepte(octets.sliced(corps, longueur), bloc))
                return Verdict::FormatRefuse;
            format = true;
        } else if (id == "data") {
            if (!format)
                return Verdict::FormatAbsent;
            return longueur >= bloc ? Verdict::Jouable : Verdict::DonneesAbsentes;
        }
        // Chunks start on even offsets: an odd length has a pad byte.
        i = corps + static_cast<qsizetype>(longueur) + (longueur & 1);
    }
    return format ? Verdict::DonneesAbsentes : Verdict::FormatAbsent;
}

} // namespace EnteteWav
