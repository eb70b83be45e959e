// The options window's buttons: tabs, help boxes, defaults, positions, the
// desktop's settings and closing.
#include "platform/ChameleonButton.h"
#include "platform/Conventions.h"
#include "shell/FrmOp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>

void FrmOp::CmdFra_Click(int n)
{
    TimFoc.setInterval(50);
    for (int k = 1; k <= 4; ++k) {
        c.CmdFra[k]->setEnabled(k != n);
        c.Fra[k]->setEnabled(k == n);
        c.Fra[k]->setVisible(k == n);
    }
}

void FrmOp::Cbo_Click()
{
    c.TxtCbo->hide();
    if (const int secondes = dureeDuTexte(c.Cbo->currentText()))
        E.Duree = static_cast<std::int16_t>(secondes);
    TimFoc.setInterval(50);
}

// ChkSon, ChkTps and ChkArretQG: their values are taken at closing; a click
// only refreshes the captions.
void FrmOp::Case_Click() { TimDeb.setInterval(50); }

void FrmOp::Opt_Click(int n)
{
    TimFoc.setInterval(50);
    E.Questionnaire = static_cast<std::uint8_t>(n);
}

void FrmOp::Opt11_Click()
{
    TimFoc.setInterval(50);
    E.DelaiPion = 250;
}

void FrmOp::Opt12_Click()
{
    TimFoc.setInterval(50);
    E.DelaiPion = 350;
}

void FrmOp::afficherInformation(const QStringList& lignes)
{
    TimFoc.setInterval(50);
    E.TexteMessage = lignes.join(E.SautLigne);
    prog.BoiteMessage(ServiceMessages::BoutonOK + ServiceMessages::Information, QStringLiteral("Information"));
}

void FrmOp::CmdInfo1_Click()
{
    afficherInformation({
        QStringLiteral("Arrêt systématique sur les cases de quartier général : "),
        QString(),
        QStringLiteral("Quelle que soit la valeur du dé, le camembert ne dépassera pas les cases de quartier "
                       "général.            "),
        QStringLiteral("Ex : si vous êtes à 2 cases d'un Q G et que le dé affiche 5, vous ne dépasserez pas ce Q G."),
        QString(),
        QStringLiteral("A l'inverse, si vous optez pour un arrêt non systématique sur les cases de Q G,  si vous "
                       "êtes à"),
        QStringLiteral("2 cases d'un Q G et que le dé affiche 5, vous dépasserez le Q G. Il vous faudra rejouer le dé"),
        QStringLiteral("pour essayer de revenir sur cette case."),
        QString(),
        QStringLiteral("Cette dernière option augmente considérablement la durée de la partie de Savarix."),
        QString(),
        QString(),
    });
}

void FrmOp::CmdInfo2_Click()
{
    afficherInformation({
        QStringLiteral("Initialisation des questionnaires : "),
        QString(),
        QStringLiteral("L'affichage des questions se fait d'une façon méthodique et non pas aléatoire. Aucune "
                       "question            "),
        QStringLiteral("ne  pourra être re - proposée tant que  toutes les autres  questions n'auront  pas été "
                       "affichées,"),
        QStringLiteral("évitant ainsi de proposer trop souvent des questions auxquelles on a déjà répondu."),
        QString(),
        QStringLiteral("Pour initialiser les questionnaires en début de liste cliquez sur ''Initialiser ... ''."),
        QString(),
        QString(),
    });
}

void FrmOp::CmdInfo3_Click()
{
    afficherInformation({
        QStringLiteral("Le jeu contient 900 questions divisées en trois questionnaires:"),
        QStringLiteral("un facile, un moyen et un plus difficile. Le questionnaire '' Panaché ''      "),
        QStringLiteral(" est un mélange des trois questionnaires précédents. Vous pouvez,"),
        QStringLiteral("en début de partie, choisir la difficulté du dictionnaire."),
    });
}

void FrmOp::CmdInit_Click()
{
    E.TexteMessage = QStringLiteral("Appliquer les options par défaut ?      ");
    if (prog.BoiteMessage(ServiceMessages::OuiNon + ServiceMessages::Question) != ServiceMessages::Oui)
        return;
    E.Questionnaire = 2;
    c.Opt[2]->setChecked(true);
    E.SonYN = 1;
    c.ChkSon->setChecked(true);
    E.Minut = 1;
    c.ChkTps->setChecked(true);
    c.Cbo->setEnabled(true);
    // The display comes back over the list, so that closing keeps 120 seconds
    // even after an item had been picked.
    E.Duree = 120;
    c.TxtCbo->setText(texteDeDuree(120));
    c.TxtCbo->show();
    E.ArretQG = 1;
    c.ChkArretQG->setChecked(true);
    E.DelaiPion = 350;
    c.Opt12->setChecked(true);
}

void FrmOp::CmdInitQust_Click()
{
    TimFoc.setInterval(50);
    E.TexteMessage = QStringLiteral("Initialiser les questionnaires en début de liste ?            ");
    const int style = ServiceMessages::OuiNon + ServiceMessages::Exclamation + ServiceMessages::DeuxiemeParDefaut;
    if (prog.BoiteMessage(style) != ServiceMessages::Oui)
        return;
    for (int q = 1; q <= 6; ++q)
        E.PositionsQuestions[static_cast<size_t>(q)].fill(1);
}

void FrmOp::CmdSys_Click(int n)
{
    RenvoiFocus(*this);
    constexpr ServiceReglagesBureau::Panneau panneaux[] = {
        ServiceReglagesBureau::Panneau::Affichage, ServiceReglagesBureau::Panneau::Souris,
        ServiceReglagesBureau::Panneau::Son, ServiceReglagesBureau::Panneau::Accessibilite};
    // Where the desktop offers no such settings, nothing happens.
    prog.services.reglagesBureau->ouvrir(panneaux[n - 1]);
}

void FrmOp::CmdFerme_Click() { Unload(); }
