#pragma once
#include <QByteArrayView>
#include <QtGlobal>

// The game's sounds are WAV files of the program folder. Before the sound
// system gets one, its bytes are checked here: a file it could not decode
// whole would keep it loading for ever.
namespace EnteteWav {

// Far more than any of the game's short sounds.
inline constexpr qint64 TailleMaximale = 4 * 1024 * 1024;

enum class Verdict {
    Jouable,
    PasRiff,            // no "RIFF" ... "WAVE" header
    FormatAbsent,       // no "fmt " chunk before the "data" chunk
    FormatRefuse,       // not PCM 8, 16 or 32 bits or 32-bit float, or values that do not agree
    DonneesAbsentes,    // no "data" chunk, or an empty one
    MorceauHorsFichier, // a chunk says it is longer than the bytes left
};

// Whether the bytes are a whole WAV file the sound system can play: the
// "RIFF"/"WAVE" header, then chunks each within the bytes, a "fmt " chunk
// the decoder takes before a non-empty "data" chunk.
Verdict verifier(QByteArrayView octets);

} // namespace EnteteWav
