#pragma once
// The question line read the plain way, one step after another as the file
// format describes it: "@" back to ",", split at the TABs, each field
// deciphered through the table and decoded. The reader's fast path must
// give exactly this, error numbers included; fuzzing and the benchmark
// compare against it.
#include "core/EtatPartage.h"
#include "core/Texte1252.h"
#include "platform/ErreurExecution.h"
#include "questions/modele/FichierQuestions.h"

#include <array>
#include <limits>

namespace LigneReference {

inline std::int16_t numero(const QByteArray& champ)
{
    const QByteArray t = champ.trimmed();
    bool chiffres = !t.isEmpty();
    for (qsizetype i = 0; i < t.size() && chiffres; ++i) {
        const char c = t[i];
        chiffres = (c >= '0' && c <= '9') || (i == 0 && (c == '+' || c == '-') && t.size() > 1);
    }
    if (!chiffres)
        throw ErreurExecution(ErreurExecution::TypeIncompatible);
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        throw ErreurExecution(ErreurExecution::DepassementCapacite);
    return static_cast<std::int16_t>(v);
}

inline FicheQuestion lire(const QByteArray& brute, FichierQuestions::Dechiffreur& dechiffreur)
{
    const QByteArray ligne = FichierQuestions::sChangeCaractere(brute, "@", ",");
    std::array<QByteArray, FichierQuestions::NombreChamps> champs;
    qsizetype debut = 0;
    for (QByteArray& champ : champs) {
        const qsizetype tab = ligne.indexOf('\t', debut);
        if (tab < 0)
            throw ErreurExecution(ErreurExecution::ArgumentIncorrect);
        champ = ligne.mid(debut, tab - debut);
        debut = tab + 1;
    }
    FicheQuestion fiche;
    dechiffreur.TexteCrypte = champs[0];
    dechiffreur.SubDeCrypte();
    fiche.Question = Texte1252::decoder(dechiffreur.TexteDecrypte);
    fiche.Proposition1 = Texte1252::decoder(champs[1]);
    fiche.Proposition2 = Texte1252::decoder(champs[2]);
    fiche.Proposition3 = Texte1252::decoder(champs[3]);
    fiche.Proposition4 = Texte1252::decoder(champs[4]);
    fiche.NumeroReponse = numero(champs[5]);
    if (fiche.NumeroReponse < 1 || fiche.NumeroReponse > 4)
        throw ErreurExecution(ErreurExecution::ArgumentIncorrect);
    dechiffreur.TexteCrypte = champs[6];
    dechiffreur.SubDeCrypte();
    fiche.Reponse = Texte1252::decoder(dechiffreur.TexteDecrypte);
    return fiche;
}

inline bool egales(const FicheQuestion& a, const FicheQuestion& b)
{
    return a.Question == b.Question && a.Proposition1 == b.Proposition1 && a.Proposition2 == b.Proposition2 &&
           a.Proposition3 == b.Proposition3 && a.Proposition4 == b.Proposition4 && a.Reponse == b.Reponse &&
           a.NumeroReponse == b.NumeroReponse;
}

} // namespace LigneReference
