#pragma once
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The services of the operating system that the game uses, each behind a
// small interface: the real one talks to Qt, the test double records.

// Message boxes. The style is the sum of a button set (0 OK, 3 Yes/No/Cancel,
// 4 Yes/No), an icon (16 critical, 32 question, 48 exclamation, 64
// information) and 256 when the second button is the default. The answer is
// 1 OK, 2 Cancel, 6 Yes or 7 No.
class ServiceMessages {
public:
    enum Reponse { OK = 1, Annuler = 2, Oui = 6, Non = 7 };
    // Styles are sums of these, e.g. OuiNonAnnuler + Question (35).
    enum Style {
        BoutonOK = 0,
        OuiNonAnnuler = 3,
        OuiNon = 4,
        Critique = 16,
        Question = 32,
        Exclamation = 48,
        Information = 64,
        DeuxiemeParDefaut = 256,
    };
    virtual ~ServiceMessages() = default;
    virtual int afficher(const QString& texte, int style, const QString& titre) = 0;
};

// The open and save dialogs of saved games. No value means cancelled.
class ServiceDialoguesFichiers {
public:
    virtual ~ServiceDialoguesFichiers() = default;
    virtual std::optional<QString> ouvrir(const QString& titre, const QString& dossier, const QString& filtre) = 0;
    virtual std::optional<QString> enregistrer(const QString& titre, const QString& dossier,
                                               const QString& nomPropose, const QString& filtre) = 0;
};

// Plays a WAV file asynchronously; a new sound stops the one playing; a
// missing file is ignored.
class ServiceSon {
public:
    virtual ~ServiceSon() = default;
    virtual void jouer(const QString& chemin) = 0;
};

// Opens a document or a program of the program folder with the desktop.
class ServiceShell {
public:
    virtual ~ServiceShell() = default;
    virtual bool ouvrir(const QString& chemin) = 0;
    // Starts a program file with its own argument list, never through a
    // command interpreter, and does not wait for it. False when it cannot start.
    virtual bool lancer(const QString& programme, const QStringList& arguments, const QString& dossier) = 0;
};

// The running desktop's own settings for the display, the mouse, the sound
// and accessibility. False where the desktop offers no such settings.
class ServiceReglagesBureau {
public:
    enum class Panneau { Affichage, Souris, Son, Accessibilite };
    virtual ~ServiceReglagesBureau() = default;
    virtual bool ouvrir(Panneau panneau) = 0;
};

// The per-user settings store: application, section, key, value.
class MagasinReglages {
public:
    virtual ~MagasinReglages() = default;
    virtual QString lire(const QString& section, const QString& cle, const QString& defaut = {}) = 0;
    // Writes the value through to the store; false when the store could not
    // be written (its file on disk is then left as it was, unless only the
    // sync of its folder failed after the new file was in place).
    [[nodiscard]] virtual bool ecrire(const QString& section, const QString& cle, const QString& valeur) = 0;
    // Why the last write failed, in the words of the run-time errors; empty
    // when the store cannot tell.
    virtual QString raisonEchec() const { return {}; }
};

class ServicePressePapiers {
public:
    virtual ~ServicePressePapiers() = default;
    virtual void effacer() = 0;
    virtual void mettreTexte(const QString& texte) = 0;
    virtual QString texte() const = 0;
};

// Screen size in twips.
class ServiceEcran {
public:
    virtual ~ServiceEcran() = default;
    virtual float largeurTwips() const = 0;
    virtual float hauteurTwips() const = 0;
};

// Whether another copy of the program is already running.
class ServiceInstance {
public:
    virtual ~ServiceInstance() = default;
    virtual bool autreInstanceLancee() = 0;
};

// Computer and user names, for the developer switch.
class ServiceSysteme {
public:
    virtual ~ServiceSysteme() = default;
    virtual QString nomOrdinateur() const = 0;
    virtual QString nomUtilisateur() const = 0;
};

// The game's one source of randomness: uniform numbers in [0, 1).
class Hasard {
public:
    virtual ~Hasard() = default;
    virtual double Rnd() = 0;
    virtual void Randomize() = 0; // stirs the generator with the clock
    // A whole number in [bas, haut], drawn from Rnd.
    int entre(int bas, int haut);
};

// Ending the program at once: no further question, nothing written.
class ServiceFin {
public:
    virtual ~ServiceFin() = default;
    virtual void terminer() = 0;
};

struct Services {
    std::unique_ptr<ServiceMessages> messages;
    std::unique_ptr<ServiceDialoguesFichiers> dialogues;
    std::unique_ptr<ServiceSon> son;
    std::unique_ptr<ServiceShell> shell;
    std::unique_ptr<ServiceReglagesBureau> reglagesBureau;
    std::unique_ptr<MagasinReglages> reglages;
    std::unique_ptr<ServicePressePapiers> pressePapiers;
    std::unique_ptr<ServiceEcran> ecran;
    std::unique_ptr<ServiceInstance> instance;
    std::unique_ptr<ServiceSysteme> systeme;
    std::unique_ptr<Hasard> hasard;
    std::unique_ptr<ServiceFin> fin;

    // The services of a real run.
    static Services reels();
};
