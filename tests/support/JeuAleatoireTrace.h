#pragma once
// The random-play test's trail, printed on a failure and from a crash
// handler, and the files it puts in the program folder.
#include "board/modele/Plateau.h"
#include "support/QuestionsAide.h"

#include <QByteArray>
#include <QList>
#include <csignal>
#include <exception>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TOLVANE_JEU_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVANE_JEU_ASAN 1
#endif
#endif
#ifdef TOLVANE_JEU_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace JeuAleatoire {

// The trail of the seed being played, kept as plain bytes so that a crash
// handler can still print it.
inline std::string g_trace;

inline void imprimerTrace()
{
    const std::string tete = "\n==== random play: trail of the failing seed ====\n";
    (void)!::write(2, tete.data(), tete.size());
    (void)!::write(2, g_trace.data(), g_trace.size());
    (void)!::write(2, "==== end of trail ====\n", 23);
}

extern "C" inline void surSignalFatal(int numero)
{
    imprimerTrace();
    std::signal(numero, SIG_DFL);
    std::raise(numero);
}

inline void installerGardesFatales()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, surSignalFatal);
    std::set_terminate([] {
        imprimerTrace();
        std::abort();
    });
#ifdef TOLVANE_JEU_ASAN
    __sanitizer_set_death_callback(imprimerTrace);
#endif
}

// Built once: the same questionnaire serves every seed.
inline const QByteArray& fichierQuestions()
{
    static const QByteArray f = QuestionsAide::fichier(QStringLiteral("Jeu"));
    return f;
}

inline QByteArray lignes(const QList<QByteArray>& l)
{
    QByteArray b;
    for (const QByteArray& x : l)
        b += x + "\r\n";
    return b + "\r\n";
}

inline QByteArray nombre(float v) { return QByteArray::number(static_cast<int>(v)); }

// A one-player game one roll from the final question: six wedges, two
// squares from the centre, heading for it.
inline QByteArray partieFinale()
{
    return lignes({"1", "2", "0", "Ana", "30", "29", "20", "9", "69", "===================================================1",
                   nombre(Plateau::PionTop(2)), nombre(Plateau::PionLeft(2)), "5-4", "2", "N111111N"});
}

// A two-player game: player 2 holds five wedges and stands on a
// headquarters square.
inline QByteArray partieDeux()
{
    return lignes({"2", "2", "0", "2", "Bo", "Cyd", "14", "5", "4", "1", "80", "9", "8", "1", "89",
                   "===================================================1", nombre(Plateau::PionTop(13)),
                   nombre(Plateau::PionLeft(13)), nombre(Plateau::PionTop(5)), nombre(Plateau::PionLeft(5)),
                   "===================================================2", "14-15", "5-4", "13", "5", "N110000N",
                   "N111110N"});
}

} // namespace JeuAleatoire
