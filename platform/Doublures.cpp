/*
 * Test doubles for the system services. Message boxes and file dialogs take the queued answers
 * first, then ask repondeur if it is set, and otherwise record a fault. The random source gives
 * its queued values first, then a fixed sequence. installer replaces every service of a Services
 * with a fresh double and hands back typed pointers to them.
 */
#include "platform/Doublures.h"

#include <QDebug>

void MessagesScriptes::prevoir(int reponse, const QString& attendu) { script_.push_back({reponse, attendu}); }

void MessagesScriptes::effacer()
{
    script_.clear();
    boites_.clear();
    fautes_.clear();
}

int MessagesScriptes::afficher(const QString& texte, int style, const QString& titre)
{
    Boite boite{titre, texte, style, 0};
    if (script_.empty() && repondeur) {
        boite.reponse = repondeur(boite);
    } else if (script_.empty()) {
        fautes_.append(QStringLiteral("unexpected message box: ") + texte);
        qWarning().noquote() << "unexpected message box:" << texte;
        // The low three bits of the style pick the box's buttons: a yes/no box is answered Oui,
        // and any other box OK.
        boite.reponse = (style & 7) == OuiNonAnnuler || (style & 7) == OuiNon ? Oui : OK;
    } else {
        const Prevu prevu = script_.front();
        script_.pop_front();
        // A text that does not match is recorded as a fault, but the scripted answer is still
        // given.
        if (!prevu.attendu.isEmpty() && !texte.contains(prevu.attendu)) {
            fautes_.append(QStringLiteral("message box \"%1\" does not contain \"%2\"").arg(texte, prevu.attendu));
            qWarning().noquote() << fautes_.last();
        }
        boite.reponse = prevu.reponse;
    }
    boites_.append(boite);
    if (surBoite)
        surBoite(boite);
    return boite.reponse;
}

std::optional<QString> DialoguesScriptes::repondre(Appel appel)
{
    appels_.append(appel);
    if (surDialogue)
        surDialogue(appel);
    // The call is recorded and surDialogue runs before any answer, even when the answer is a
    // fault.
    if (script_.empty() && repondeur)
        return repondeur(appel);
    if (script_.empty()) {
        fautes.append(QStringLiteral("unexpected file dialog"));
        // No value, as when the user cancels.
        return std::nullopt;
    }
    auto r = script_.front();
    script_.pop_front();
    return r;
}

std::optional<QString> DialoguesScriptes::ouvrir(const QString& titre, const QString& dossier, const QString& filtre)
{
    return repondre({false, titre, dossier, {}, filtre});
}

std::optional<QString> DialoguesScriptes::enregistrer(const QString& titre, const QString& dossier,
                                                      const QString& nomPropose, const QString& filtre)
{
    return repondre({true, titre, dossier, nomPropose, filtre});
}

double HasardScripte::Rnd()
{
    if (!script.empty()) {
        const double v = script.front();
        script.pop_front();
        return v;
    }
    // A small linear congruential sequence: the same numbers on every run.
    graine = graine * 1664525u + 1013904223u;
    // The seed wraps modulo 2^32. Its top 24 bits divided by 2^24 give a value in [0, 1): the
    // largest is (2^24 - 1) / 2^24, so the result never reaches 1.
    return (graine >> 8) / double(1u << 24);
}

Doublures Doublures::installer(Services& s)
{
    Doublures d{};
    auto poser = [](auto& place, auto*& typed, auto ptr) {
        // The raw pointer is taken before the move, because the move leaves ptr empty.
        typed = ptr.get();
        place = std::move(ptr);
    };
    poser(s.messages, d.messages, std::make_unique<MessagesScriptes>());
    poser(s.dialogues, d.dialogues, std::make_unique<DialoguesScriptes>());
    poser(s.son, d.son, std::make_unique<SonEnregistre>());
    poser(s.shell, d.shell, std::make_unique<ShellEnregistre>());
    poser(s.reglagesBureau, d.reglagesBureau, std::make_unique<ReglagesBureauEnregistres>());
    poser(s.reglages, d.reglages, std::make_unique<ReglagesMemoire>());
    poser(s.pressePapiers, d.pressePapiers, std::make_unique<PressePapiersMemoire>());
    poser(s.ecran, d.ecran, std::make_unique<EcranFixe>());
    poser(s.instance, d.instance, std::make_unique<InstanceFixe>());
    poser(s.systeme, d.systeme, std::make_unique<SystemeFixe>());
    poser(s.hasard, d.hasard, std::make_unique<HasardScripte>());
    poser(s.fin, d.fin, std::make_unique<FinEnregistree>());
    return d;
}
