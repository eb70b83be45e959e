// Fuzz target of the sound file check: any bytes give a verdict, never a
// crash or undefined behaviour; what it calls playable holds a RIFF/WAVE
// header and a data chunk within the bytes.
#include "core/EnteteWav.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (EnteteWav::verifier(octets) != EnteteWav::Verdict::Jouable)
        return 0;
    if (!octets.startsWith("RIFF") || octets.mid(8, 4) != "WAVE" || octets.indexOf("fmt ", 12) < 0 ||
        octets.indexOf("data", 12) < 0)
        std::abort();
    return 0;
}
