/*
 * Keeps the one installed error report in a function-local static and turns whatever exception a
 * handler lets escape into a call to it. signalerEnCours and erreurEnCours rethrow the exception
 * being handled to sort it by type: a FauteBanc always goes on to the caller, an ErreurExecution
 * keeps its number, and anything else becomes ArgumentIncorrect. signaler then keeps a failure
 * inside the report from escaping, logging it instead, except for a FauteBanc.
 */
#include "platform/Garde.h"

#include "platform/ErreurExecution.h"

#include <QDebug>

namespace Garde {

namespace {
Rapporteur& rapporteur()
{
    static Rapporteur r;
    return r;
}

void signaler(int placeCode, const ErreurExecution& erreur)
{
    // The report opens a window, which runs handlers of its own: a failure
    // there has nowhere left to go but the log.
    try {
        rapporteur()(placeCode, erreur);
    } catch (const FauteBanc&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("failure while reporting a failure: %s", e.what());
    } catch (...) {
        qWarning("failure while reporting a failure");
    }
}
} // namespace

void installer(Rapporteur r) { rapporteur() = std::move(r); }

bool installe() { return static_cast<bool>(rapporteur()); }

void signalerEnCours(int placeCode)
{
    try {
        // A bare throw rethrows the exception being handled; called outside a catch block it would
        // end the program through std::terminate.
        throw;
    } catch (const FauteBanc&) {
        throw;
    } catch (const ErreurExecution& erreur) {
        signaler(placeCode, erreur);
    } catch (const std::exception& e) {
        qWarning("handler with place code %d: %s", placeCode, e.what());
        signaler(placeCode, ErreurExecution(ErreurExecution::ArgumentIncorrect));
    } catch (...) {
        signaler(placeCode, ErreurExecution(ErreurExecution::ArgumentIncorrect));
    }
}

ErreurExecution erreurEnCours()
{
    try {
        throw;
    } catch (const FauteBanc&) {
        throw;
    } catch (const ErreurExecution& erreur) {
        return erreur;
    } catch (const std::exception& e) {
        qWarning("handler failure: %s", e.what());
    } catch (...) {
    }
    return ErreurExecution(ErreurExecution::ArgumentIncorrect);
}

QString nomGestionnaire(const QString& nomControle, const char* evenement)
{
    // Everything from the first parenthesis on is dropped; a name without one is used whole.
    const qsizetype parenthese = nomControle.indexOf(QLatin1Char('('));
    return (parenthese < 0 ? nomControle : nomControle.left(parenthese)) + QLatin1Char('_') +
           QLatin1String(evenement);
}

} // namespace Garde
