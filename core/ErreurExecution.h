#pragma once
#include <QString>
#include <exception>

// A run-time failure as the game's handlers see it: a standard number and
// its French text. Handlers test the numbers below to decide what to do.
class ErreurExecution : public std::exception {
public:
    enum Numero : int {
        ArgumentIncorrect = 5,
        DepassementCapacite = 6,
        TypeIncompatible = 13,
        FichierIntrouvable = 53,
        ErreurEntreeSortie = 57,
        DisquePlein = 61,
        FinDeFichier = 62,
        TropDeFichiers = 67,
        PermissionRefusee = 70,
        ErreurAccesChemin = 75,
        CheminIntrouvable = 76,
        Annulation = 32755,
    };

    explicit ErreurExecution(int numero);
    ErreurExecution(int numero, QString texte);

    int NumeroErreur() const { return numero_; }
    const QString& TexteErreur() const { return texte_; }
    const char* what() const noexcept override { return utf8_.constData(); }

    // The standard French text of an error number.
    static QString texteStandard(int numero);

private:
    int numero_;
    QString texte_;
    QByteArray utf8_;
};
