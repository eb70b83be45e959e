// Fuzz target of the saved-game reader: any bytes give a record or a refusal,
// never a crash, a hang or undefined behaviour. A record that the reader
// takes is composed again and must read back the same.
//
// Built alone from the repository root (the shared fuzz script builds it too
// when present):
//   clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -I. \
//     $(pkg-config --cflags Qt6Core) fuzz/fuzz_partie.cpp board/modele/Partie.cpp \
//     board/modele/Plateau.cpp core/Categories.cpp core/Texte1252.cpp \
//     platform/ErreurExecution.cpp $(pkg-config --libs Qt6Core) -o build/fuzz_partie
//   build/fuzz_partie -runs=1000000 fuzz/corpus/partie
#include "board/modele/Partie.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LecturePartie l = Partie::lire(octets);
    if (!l.fiche) {
        if (l.NumeroErreur == 0 || l.TexteErreur.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    const FichePartie& f = *l.fiche;
    if ((f.TypePartie != 1 && f.TypePartie != 2) || f.Questionnaire < 1 || f.Questionnaire > 6 ||
        f.PartieTerminee > 1 || (f.TypePartie == 2 && f.JoueurQuiJoue != 1 && f.JoueurQuiJoue != 2))
        std::abort();
    for (const FichePartie::Camp& c : f.camps) {
        if (c.NumeroCase < 0 || c.NumeroCase > 72 || c.TopPion < 0 || c.TopPion > Partie::TopPionMaximal ||
            c.LeftPion < 0 || c.LeftPion > Partie::LeftPionMaximal)
            std::abort();
        // States the board can leave: whole counts in range, each wedge held once at most.
        if (c.ReponsesJustes < 0 || c.ReponsesJustes > Partie::CompteMaximal || c.ReponsesFausses < 0 ||
            c.ReponsesFausses > Partie::CompteMaximal || c.NbTriangles > 6)
            std::abort();
        for (std::uint8_t t : c.Triangles)
            if (t > 1)
                std::abort();
    }
    // What the reader took, written and read again, is the same record.
    const QByteArray ecrit = f.composer();
    const LecturePartie relu = Partie::lire(ecrit);
    if (!relu.fiche || relu.fiche->composer() != ecrit)
        std::abort();
    return 0;
}
