// Fuzz target of the RTF reader behind the about box's document: any bytes
// must be read without a crash, a hang or undefined behaviour, and what it
// keeps must hold together. Needs only Qt Core:
//   clang++ -std=c++20 -fPIC -fsanitize=fuzzer,address,undefined -I. \
//     $(pkg-config --cflags Qt6Core) fuzz/fuzz_rtf.cpp core/Rtf.cpp $(pkg-config --libs Qt6Core)
//   ./a.out -runs=1000000 fuzz/corpus/rtf
#include "core/Rtf.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray octets = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Rtf::Document doc = Rtf::lire(octets);
    if (!doc.valide && !doc.paragraphes.isEmpty())
        std::abort();
    // Every character comes from at least one byte of input.
    if (doc.texte().size() > static_cast<qsizetype>(size) + doc.paragraphes.size())
        std::abort();
    for (const Rtf::Paragraphe& p : doc.paragraphes)
        for (const Rtf::Fragment& f : p.fragments)
            if (f.texte.isEmpty() || f.demiPoints < 8 || f.demiPoints > 144)
                std::abort();
    return 0;
}
