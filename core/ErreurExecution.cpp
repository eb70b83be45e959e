#include "core/ErreurExecution.h"

ErreurExecution::ErreurExecution(int numero) : ErreurExecution(numero, texteStandard(numero)) {}

ErreurExecution::ErreurExecution(int numero, QString texte)
    : numero_(numero), texte_(std::move(texte)), utf8_(texte_.toUtf8())
{
}

QString ErreurExecution::texteStandard(int numero)
{
    switch (numero) {
    case ArgumentIncorrect: return QStringLiteral("Argument ou appel de procédure incorrect");
    case DepassementCapacite: return QStringLiteral("Dépassement de capacité");
    case TypeIncompatible: return QStringLiteral("Type incompatible");
    case FichierIntrouvable: return QStringLiteral("Fichier introuvable");
    case ErreurEntreeSortie: return QStringLiteral("Erreur d'entrée/sortie de périphérique");
    case DisquePlein: return QStringLiteral("Disque plein");
    case FinDeFichier: return QStringLiteral("Entrée au-delà de la fin du fichier");
    case TropDeFichiers: return QStringLiteral("Trop de fichiers");
    case PermissionRefusee: return QStringLiteral("Permission refusée");
    case ErreurAccesChemin: return QStringLiteral("Erreur d'accès au chemin ou au fichier");
    case CheminIntrouvable: return QStringLiteral("Chemin d'accès introuvable");
    case Annulation: return QStringLiteral("Annulation demandée");
    default: return QStringLiteral("Erreur définie par l'application ou par l'objet");
    }
}
