#pragma once
// Question files for tests, made by the question tool's own code from
// generated questions whose texts tell where they come from.
#include "core/Categories.h"
#include "questions/modele/FabriqueQuestions.h"
#include "questions/modele/FichierQuestions.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace QuestionsAide {

// Question n (1..75) of category k of a questionnaire marked by its tag.
// The texts carry commas, accents and a euro sign, all storable.
inline FabriqueQuestions::QuestionSource question(const QString& marque, int k, int n)
{
    FabriqueQuestions::QuestionSource q;
    const QString code = Categories::code(k);
    q.question = QStringLiteral("%1 %2 n°%3, quelle réponse ?").arg(marque, code).arg(n);
    for (int p = 1; p <= 4; ++p)
        q.propositions[static_cast<size_t>(p - 1)] = QStringLiteral("%1 %2-%3, choix %4 à 5 €").arg(marque, code).arg(n).arg(p);
    q.numeroReponse = (n % 4) + 1;
    q.origine = QStringLiteral("%1/%2.txt, ligne %3").arg(marque, code).arg(n);
    return q;
}

inline FabriqueQuestions::Niveau niveau(const QString& marque)
{
    FabriqueQuestions::Niveau v;
    for (int k = 0; k < Categories::Nombre; ++k)
        for (int n = 1; n <= FichierQuestions::LignesParCategorie; ++n)
            v[static_cast<size_t>(k)].append(question(marque, k, n));
    return v;
}

// A whole 450-line question file, CR LF after each line.
inline QByteArray fichier(const QString& marque) { return FabriqueQuestions::composerFichier(niveau(marque)); }

// The same file cut to its first lignes lines.
inline QByteArray fichierTronque(const QString& marque, int lignes)
{
    const QByteArray tout = fichier(marque);
    qsizetype fin = 0;
    for (int i = 0; i < lignes; ++i)
        fin = tout.indexOf("\r\n", fin) + 2;
    return tout.left(fin);
}

// The file with line numero (1-based) replaced by remplacement.
inline QByteArray fichierAvecLigne(const QString& marque, int numero, const QByteArray& remplacement)
{
    QList<QByteArray> lignes = fichier(marque).split('\n');
    lignes[numero - 1] = remplacement + '\r';
    return lignes.join('\n');
}

// The source text of one category file, as a writer keeps it.
inline QByteArray source(const QList<FabriqueQuestions::QuestionSource>& questions)
{
    QByteArray texte = "# généré pour un test\n\n";
    for (const auto& q : questions) {
        QStringList champs{q.question};
        for (const QString& p : q.propositions)
            champs << p;
        champs << QString::number(q.numeroReponse);
        texte += champs.join(QLatin1Char('|')).toUtf8() + '\n';
    }
    return texte;
}

} // namespace QuestionsAide
