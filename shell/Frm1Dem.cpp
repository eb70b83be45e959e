#include "shell/Frm1Dem.h"

#include "core/Fichiers.h"
#include "play/modele/Scores.h"
#include "shell/Frm2Dem.h"
#include "shell/Modale1.h"
#include "shell/modele/Options.h"

#include <QDir>

Frm1Dem::Frm1Dem(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("Frm1Dem"), Genre::Principale),
      TimReg(*this, [this] { TimReg_Timer(); }, QStringLiteral("TimReg")),
      TimGo(*this, [this] { TimGo_Timer(); }, QStringLiteral("TimGo"))
{
}

void Frm1Dem::creerControles()
{
    setCaption(QStringLiteral("   "));
    Move(0, 0, 3000, 1500);
}

QString Frm1Dem::cheminDir1() const { return QDir::currentPath(); }

void Frm1Dem::Form_Load()
{
    for (auto& rangee : E.PositionsQuestions)
        rangee.fill(1);
    E.FenetreControle = 0;
    E.ValeurDeForcee = 0;
    E.ErreurFatale = 0;
    E.VersionProgramme = QStringLiteral("1.94");
    E.TitreProgramme = QStringLiteral("Tolvane");
    auto avecSeparateur = [](QString dossier) {
        if (!dossier.endsWith(QLatin1Char('/')))
            dossier += QLatin1Char('/');
        return dossier;
    };
    E.DossierProgramme = avecSeparateur(cheminDir1());
    E.DossierParties = avecSeparateur(cheminDir1());
    E.SautLigne = QStringLiteral("\r\n");
    E.OuvertEQ = 0;
    E.Ouvert2Dem = 0;
    E.OuvertCJeu = 0;
    E.OuvertEntraine = 0;
    if (prog.services.instance->autreInstanceLancee()) {
        E.TexteMessage = QStringLiteral("Le programme est déja lancé.");
        prog.BoiteMessage(ServiceMessages::Exclamation);
        prog.terminer();
        return;
    }
    // No other copy runs: what a killed write of ours left here can go.
    Fichiers::nettoyerProvisoires(E.DossierProgramme, {QString::fromLatin1(FichierOptions::NomFichier),
                                                       QString::fromLatin1(Scores::NomFichier)});
    TimReg.setInterval(200);
    FichierOptions::lireFichier(E, &prog.optionsIllisibles); // any failure gives the ten defaults
}

void Frm1Dem::TimReg_Timer()
{
    TimReg.setInterval(0);
    PositionsReglages::lire(E, *prog.services.reglages);
    prog.modale1().Show();
    TimGo.setInterval(300);
}

void Frm1Dem::TimGo_Timer()
{
    TimGo.setInterval(0);
    prog.frm2Dem().Load();
}
