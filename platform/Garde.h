#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

class ErreurExecution;

// The boundary between the platform and the game's handlers (a window's
// load and unload, timer ticks, control and window events): no exception
// crosses it. Whatever escapes a handler is reported with that handler's
// place code, so that nothing ends the program without a message.
namespace Garde {

// What the program does with an escaped failure: its error report.
using Rapporteur = std::function<void(int placeCode, const ErreurExecution& erreur)>;
// Installs the report; an empty one removes it. Without one, a failure goes
// on up to the caller (the platform's own tests).
void installer(Rapporteur rapporteur);
bool installe();

// Called inside a catch block: reports the exception being handled. An
// ErreurExecution keeps its number; any other exception is error 5.
void signalerEnCours(int placeCode);
// Called inside a catch block: the exception being handled as a run-time
// error (error 5 for any other exception), for a handler that reports it
// itself.
ErreurExecution erreurEnCours();

// Runs a handler; codePlace() is asked only when something escapes it.
template <typename Code, typename Corps>
void executerAvec(Code&& codePlace, Corps&& corps)
{
    if (!installe()) {
        corps();
        return;
    }
    try {
        corps();
    } catch (...) {
        signalerEnCours(codePlace());
    }
}

template <typename Corps>
void executer(int placeCode, Corps&& corps)
{
    executerAvec([placeCode] { return placeCode; }, corps);
}

// "CmdRep(2)" is a control of the array CmdRep: its click handler is
// "CmdRep_Click".
QString nomGestionnaire(const QString& nomControle, const char* evenement);

} // namespace Garde

// A fault of the test bench itself (the manual clock asked to wait on
// nothing): it fails the test rather than reaching the error window.
class FauteBanc : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
