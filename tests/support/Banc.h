#pragma once
#include "platform/Doublures.h"
#include "platform/Forme.h"
#include "shell/Programme.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A test bench: the whole program on the manual clock, with every system
// service replaced by its double and a fresh program folder (the working
// directory) for each bench.
class Banc {
public:
    Banc();
    ~Banc();

    QTemporaryDir dossier;
    HorlogeManuelle* horloge = nullptr;
    Doublures d{};
    std::unique_ptr<Programme> prog;
    EtatPartage& E() { return prog->etat; }

    QString chemin(const QString& fichier) const;
    void ecrireFichier(const QString& fichier, const QByteArray& contenu) const;
    QByteArray lireFichier(const QString& fichier) const;

    // Runs the start-up chain until the home screen is loaded.
    void demarrer();

    // Every message box was expected and every scripted answer was used.
    // Call it at the end of a test: QVERIFY(banc.messagesEnOrdre()).
    bool messagesEnOrdre() const;

    // Clicks a control of a window as a player would (left button, centre).
    static void cliquer(const Forme& fenetre, const QString& nomControle);
    // The text of a label, a button, a text box, an option or a check box.
    static QString texte(const Forme& fenetre, const QString& nomControle);

private:
    QString ancienDossier_;
};
