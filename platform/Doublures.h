#pragma once
#include "platform/Services.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <deque>
#include <functional>

// Test doubles of the system services: each one answers from a script and
// records what the game asked of it.

// Message boxes: each box takes the next scripted answer. A box with no
// answer left, or whose text does not hold the expected part, is a fault:
// it is recorded in fautes() and answered with the box's first button.
class MessagesScriptes : public ServiceMessages {
public:
    struct Boite {
        QString titre;
        QString texte;
        int style = 0;
        int reponse = 0;
    };
    // Answer the next box with this answer; when attendu is not empty, the
    // box's text must contain it.
    void prevoir(int reponse, const QString& attendu = {});
    int afficher(const QString& texte, int style, const QString& titre) override;

    const QList<Boite>& boites() const { return boites_; }
    const QStringList& fautes() const { return fautes_; }
    int enAttente() const { return static_cast<int>(script_.size()); }
    void effacer();
    // Called when a box is shown, after its answer is chosen.
    std::function<void(const Boite&)> surBoite;
    // When set, answers every box that the script does not: a player who
    // clicks one of the box's buttons (random play).
    std::function<int(const Boite&)> repondeur;

private:
    struct Prevu {
        int reponse;
        QString attendu;
    };
    std::deque<Prevu> script_;
    QList<Boite> boites_;
    QStringList fautes_;
};

class DialoguesScriptes : public ServiceDialoguesFichiers {
public:
    struct Appel {
        bool enregistrement = false;
        QString titre, dossier, nomPropose, filtre;
    };
    // The next dialog returns this file; no value means the user cancels.
    void prevoir(std::optional<QString> fichier) { script_.push_back(std::move(fichier)); }
    std::optional<QString> ouvrir(const QString& titre, const QString& dossier, const QString& filtre) override;
    std::optional<QString> enregistrer(const QString& titre, const QString& dossier, const QString& nomPropose,
                                       const QString& filtre) override;
    const QList<Appel>& appels() const { return appels_; }
    QStringList fautes;
    // Called when a dialog is shown, before it answers: the test may let
    // time pass or act while the dialog is open.
    std::function<void(const Appel&)> surDialogue;
    // When set, answers every dialog that the script does not.
    std::function<std::optional<QString>(const Appel&)> repondeur;

private:
    std::optional<QString> repondre(Appel appel);
    std::deque<std::optional<QString>> script_;
    QList<Appel> appels_;
};

// A sound plays until the next one cuts it, or until the test ends it.
class SonEnregistre : public ServiceSon {
public:
    void jouer(const QString& chemin) override
    {
        if (!enCours.isEmpty())
            coupes.append(enCours);
        enCours = chemin;
        joues.append(chemin);
    }
    void finir() { enCours.clear(); }
    QStringList joues;
    QStringList coupes; // sounds stopped by a newer one, in order
    QString enCours;
};

class ShellEnregistre : public ServiceShell {
public:
    bool ouvrir(const QString& chemin) override
    {
        ouverts.append(chemin);
        return true;
    }
    struct Lancement {
        QString programme;
        QStringList arguments;
        QString dossier;
    };
    bool lancer(const QString& programme, const QStringList& arguments, const QString& dossier) override
    {
        lances.append({programme, arguments, dossier});
        return lancementReussi;
    }
    QStringList ouverts;
    QList<Lancement> lances;
    bool lancementReussi = true;
};

class ReglagesBureauEnregistres : public ServiceReglagesBureau {
public:
    bool ouvrir(Panneau panneau) override
    {
        ouverts.append(panneau);
        return disponible;
    }
    QList<Panneau> ouverts;
    bool disponible = true;
};

class ReglagesMemoire : public MagasinReglages {
public:
    QString lire(const QString& section, const QString& cle, const QString& defaut = {}) override
    {
        return valeurs.value(section + QLatin1Char('/') + cle, defaut);
    }
    bool ecrire(const QString& section, const QString& cle, const QString& valeur) override
    {
        if (enEchec)
            return false;
        valeurs.insert(section + QLatin1Char('/') + cle, valeur);
        ++ecritures;
        return true;
    }
    QString raisonEchec() const override { return enEchec ? raison : QString(); }
    QMap<QString, QString> valeurs; // "section/key" -> value
    int ecritures = 0;
    bool enEchec = false; // a store that cannot be written
    QString raison;       // and why, as it says
};

class PressePapiersMemoire : public ServicePressePapiers {
public:
    void effacer() override { contenu.clear(); }
    void mettreTexte(const QString& texte) override { contenu = texte; }
    QString texte() const override { return contenu; }
    QString contenu;
};

class EcranFixe : public ServiceEcran {
public:
    float largeurTwips() const override { return largeur; }
    float hauteurTwips() const override { return hauteur; }
    float largeur = 1280 * 15.0f;
    float hauteur = 1024 * 15.0f;
};

class InstanceFixe : public ServiceInstance {
public:
    bool autreInstanceLancee() override { return autre; }
    bool autre = false;
};

class SystemeFixe : public ServiceSysteme {
public:
    QString nomOrdinateur() const override { return ordinateur; }
    QString nomUtilisateur() const override { return utilisateur; }
    QString ordinateur = QStringLiteral("poste");
    QString utilisateur = QStringLiteral("joueur");
};

// Scripted values first, then a fixed-seed sequence.
class HasardScripte : public Hasard {
public:
    double Rnd() override;
    void Randomize() override { ++melanges; }
    void prevoir(double valeur) { script.push_back(valeur); }
    std::deque<double> script;
    quint32 graine = 12345;
    int melanges = 0;
};

class FinEnregistree : public ServiceFin {
public:
    void terminer() override { ++fins; }
    int fins = 0;
};

// Every service as a test double, with typed access to each.
struct Doublures {
    MessagesScriptes* messages;
    DialoguesScriptes* dialogues;
    SonEnregistre* son;
    ShellEnregistre* shell;
    ReglagesBureauEnregistres* reglagesBureau;
    ReglagesMemoire* reglages;
    PressePapiersMemoire* pressePapiers;
    EcranFixe* ecran;
    InstanceFixe* instance;
    SystemeFixe* systeme;
    HasardScripte* hasard;
    FinEnregistree* fin;

    // Fills the services with doubles and returns pointers to them; the
    // Services keep ownership.
    static Doublures installer(Services& services);
};
