// The question window: judging, the recap, the countdown and the hand-back
// to the board.
#include "play/FrmQuest.h"

#include "board/FrmCJeu.h"
#include "core/Typographie.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/EtiquetteSurFond.h"
#include "platform/Palette.h"
#include "play/modele/Chrono.h"

#include <QLabel>

namespace {

// On screen the instruction keeps its words together on one line: a line
// never starts with "Continuer ''" alone.
QString consigneEntiere(QString detail)
{
    const QString consigne = QStringLiteral("Cliquez sur '' Continuer ''");
    QString liee = consigne;
    liee.replace(QLatin1Char(' '), Typographie::EspaceInsecable);
    return detail.replace(consigne, liee);
}

} // namespace

void FrmQuest::arreterDecompte()
{
    c_.LblTps->hide();
    TimTps1.setInterval(0);
    TimTps2.setInterval(0);
    c_.LbCli[0]->hide();
    c_.LbCli[1]->hide();
}

void FrmQuest::CmdRep_Click(int Index)
{
    // Only one click is ever judged.
    for (int i = 1; i <= 4; ++i)
        c_.CmdRep[i]->hide();
    CompteurClignotement = 20;
    c_.CmdContinuer->show();
    c_.LblLaQue->show();
    c_.CmdLaQue->show();
    c_.LblQue->hide();
    for (int i = 1; i <= 4; ++i)
        c_.LblR[i]->hide();
    c_.LblRep->setText(Typographie::espacesInsecables(TexteReponse));
    c_.LblRep->show();
    c_.LblRep1->setText(QStringLiteral("La réponse était :"));
    c_.LblRep1->show();
    c_.LblInd1->show();
    c_.LblInd2->show();
    arreterDecompte();
    Controle::setTop(c_.LblType, Controle::Top(c_.LblType) + 60);
    const std::array<const QString*, 5> textes{nullptr, &TexteR1, &TexteR2, &TexteR3, &TexteR4};
    if (Index >= 1 && Index <= 4)
        ReponseChoisie = *textes[static_cast<size_t>(Index)];
    montrerNotice(false);

    if (Index == NumeroBonneReponse) {
        prog.JouerSon(QStringLiteral("WSon04.wav"));
        E.ReponseJuste = 1;
        c_.LblInd1->setText(QStringLiteral("Bravo !"));
        c_.LblInd2->setText(consigneEntiere(QStringLiteral("Vous avez répondu correctement à la question.  ") +
                                            QStringLiteral("Cliquez sur '' Continuer ''")));
    } else {
        prog.JouerSon(QStringLiteral("WSon08.wav"));
        E.ReponseJuste = 0;
        Controle::setForeColor(c_.LblRep, Palette::verdictRouge());
        Controle::setForeColor(c_.LblInd1, Palette::verdictRouge());
        c_.LblInd1->setText(QStringLiteral("Désolé !"));
        c_.LblInd2->setText(consigneEntiere(QStringLiteral("Mauvaise réponse.") + E.SautLigne +
                                            QStringLiteral("Cliquez sur '' Continuer ''")));
    }
    TimTps1.setInterval(0);
    // Not on "Continuer": a key pressed in haste would close the verdict unread.
    RenvoiFocus(*this);
}

void FrmQuest::CmdLaQue_Click()
{
    const QString& S = E.SautLigne;
    QString t = QStringLiteral("La question était: ") + S + S + QStringLiteral("   ") + TexteQuestion +
                QStringLiteral("      ") + S + S + QStringLiteral("        1 - ") + TexteR1 + S +
                QStringLiteral("        2 - ") + TexteR2 + S + QStringLiteral("        3 - ") + TexteR3 + S +
                QStringLiteral("        4 - ") + TexteR4 + S + S + QStringLiteral("La bonne réponse était '' ") +
                TexteReponse + QStringLiteral(" ''.") + S + S;
    if (E.ReponseJuste != 1)
        t += QStringLiteral("Vous avez malheureusement répondu '' ") + ReponseChoisie + QStringLiteral(" ''.      ") + S +
             S;
    else
        t += QStringLiteral("et vous avez répondu correctement.");
    E.TexteMessage = t;
    prog.BoiteMessage(ServiceMessages::BoutonOK + ServiceMessages::Information, E.TitreProgramme);
    RenvoiFocus(*this);
}

void FrmQuest::CmdContinuer_Click()
{
    TimTps2.setInterval(0);
    Unload();
}

void FrmQuest::Form_Unload(int& Cancel)
{
    (void)Cancel;
    attenteCategorie_ = false;
    // A board that is closing takes no answer back.
    if (prog.frmCJeu().Charge() && !prog.frmCJeu().enFermeture())
        prog.frmCJeu().reprendreApresQuestion();
}

void FrmQuest::TimTps1_Timer()
{
    if (c_.CmdRep[1]->isHidden()) {
        TimTps1.setInterval(0);
        return;
    }
    // The seconds gone come from the clock: a late tick never stretches the time.
    const int ecoulees = Chrono::secondesEcoulees(debutDecompte_, horloge().maintenant());
    SecondesEcoulees = static_cast<std::int16_t>(std::min(ecoulees, 32767));
    const int restantes = Chrono::secondesRestantes(E.Duree, ecoulees);
    c_.LblTps->setText(QString::number(restantes));
    if (Chrono::alerte(restantes)) {
        if (!TimTps2.enMarche())
            TimTps2.setInterval(500);
    } else {
        TimTps2.setInterval(0);
    }

    if (!Chrono::tempsDepasse(E.Duree, ecoulees)) {
        // The next tick falls due on the next whole second.
        TimTps1.setInterval(Chrono::delaiProchainTic(debutDecompte_, horloge().maintenant()));
        return;
    }
    TimTps1.setInterval(0);
    E.ReponseJuste = 0;
    for (int i = 1; i <= 4; ++i)
        c_.CmdRep[i]->hide();
    c_.LblTps->setText(QStringLiteral("0"));
    c_.CmdContinuer->show();
    Controle::setForeColor(c_.LblRep, Palette::brunOrange());
    c_.LblQue->hide();
    for (int i = 1; i <= 4; ++i)
        c_.LblR[i]->hide();
    c_.LblRep1->setText(QStringLiteral("La réponse était :"));
    c_.LblRep->show();
    c_.LblRep1->show();
    Controle::setForeColor(c_.LblInd1, Palette::verdictRouge());
    c_.LblInd1->show();
    c_.LblInd2->show();
    c_.LblInd1->setText(QStringLiteral("Désolé !"));
    c_.LblInd2->setText(QStringLiteral("Le temps de réflexion étant dépassé,") + E.SautLigne +
                        QStringLiteral("la  réponse  est  considérée  nulle."));
    c_.LblRep->setText(Typographie::espacesInsecables(TexteReponse));
    c_.LbCli[0]->hide();
    c_.LbCli[1]->hide();
    TimTps2.setInterval(0);
    prog.JouerSon(QStringLiteral("WSon07.wav"));
    RenvoiFocus(*this);
}

void FrmQuest::TimTps2_Timer()
{
    try {
        if (c_.CmdRep[1]->isHidden()) {
            TimTps2.setInterval(0);
            return;
        }
        prog.JouerSon(QStringLiteral("WSon01.wav"));
        const bool montrer = c_.LbCli[0]->isHidden();
        c_.LbCli[0]->setVisible(montrer);
        c_.LbCli[1]->setVisible(montrer);
    } catch (...) {
    }
}
