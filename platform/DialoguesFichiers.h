#pragma once
#include "platform/Services.h"

// The open and save dialogs of saved games: Qt's own file dialog, the same
// on every desktop, so that it speaks the language of the translation loaded
// at start and lets the game judge a typed name itself.
class DialoguesQt : public ServiceDialoguesFichiers {
public:
    // A typed name that does not exist is returned all the same: the game
    // refuses it with its own message.
    std::optional<QString> ouvrir(const QString& titre, const QString& dossier, const QString& filtre) override;
    // The proposed name is selected in the folder; a name typed without an
    // extension takes the filter's ("*.par"), another extension is kept.
    // Replacing a file is asked first.
    std::optional<QString> enregistrer(const QString& titre, const QString& dossier, const QString& nomPropose,
                                       const QString& filtre) override;
};

// Qt's own texts (file dialogs, their questions, standard buttons) in French,
// from "qtbase_fr.qm" in that folder. False, and the texts stay in English,
// when the file is missing or not a translation; nothing else happens.
bool installerTraductionQt(const QString& dossier);

// The game speaks French whatever the machine's locale: numbers, sizes,
// dates and file types of Qt's widgets and dialogs follow.
void localeFrancaise();
