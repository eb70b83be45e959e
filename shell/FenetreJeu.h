#pragma once
#include "core/EtatPartage.h"
#include "platform/Forme.h"
#include "shell/Programme.h"

// A window of the game: a Forme that knows the program. A child window lives
// in the frame; a top-level one (start-up, error, developer control) does not.
class FenetreJeu : public Forme {
public:
    enum class Genre { Fille, Principale };

protected:
    FenetreJeu(Programme& programme, const QString& nom, Genre genre = Genre::Fille);

    Programme& prog;
    EtatPartage& E;
};
