// The roll of the die and the choice of the way on at a fork.
#include "board/FrmCJeu.h"

#include "board/FrmDir.h"
#include "board/ImagePlateau.h"
#include "board/modele/Plateau.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/Palette.h"

#include <QLabel>
#include <cmath>
#include <limits>

QString FrmCJeu::texteNombre(double valeur)
{
    if (valeur == std::floor(valeur) && std::abs(valeur) < 1e15)
        return QString::number(static_cast<qint64>(valeur));
    return QString::number(valeur, 'g', 7);
}

bool FrmCJeu::nomDuJoueur(QString& nom) const
{
    switch (E.JoueurQuiJoue) {
    case 0: nom = E.NomJ1; return true;
    case 1: nom = E.NomJ2; return true;
    case 2: nom = E.NomJ3; return true;
    default: return false;
    }
}

void FrmCJeu::CmdLance_Click()
{
    // The die is already rolling: a second click would roll it again.
    if (Tim1.enMarche())
        return;
    // Parked before the die disables the button, or Qt hands the keyboard to
    // the next one ("Nouvelle partie") and Space would press it.
    RenvoiFocus(*this);
    // A game never comes near the end of the counter; it stays there if one does.
    if (NbTours < std::numeric_limits<std::int16_t>::max())
        ++NbTours;
    afficherEtat();
    c_.LblInfo1->setText(QString());
    c_.LblInfo2->setText(QString());
    c_.CmdEnregistre->setEnabled(false);
    c_.CmdOuvre->setEnabled(false);
    for (int v = 1; v <= 6; ++v)
        c_.ImDe[v]->hide();
    prog.JouerSon(QStringLiteral("WSon05.wav"));
    Tim1.setInterval(1000);
}

void FrmCJeu::Tim1_Timer()
{
    Tim1.setInterval(0);
    c_.CmdLance->setEnabled(false);
    Controle::setForeColor(c_.LblInfo1, Palette::jaune());
    Controle::setForeColor(c_.LblInfo2, Palette::jaune());

    prog.services.hasard->Randomize();
    int de = static_cast<int>(6 * prog.services.hasard->Rnd() + 1);
    if (E.ValeurDeForcee != 0)
        de = E.ValeurDeForcee;
    CoupsRestants = de;
    afficherEtat();
    // A forced value outside 1..6 has no face: the move still uses it.
    if (de >= 1 && de <= 6)
        c_.ImDe[de]->show();

    const int s = campQuiJoue().Case;
    if (Plateau::Embranchement(s)) {
        QString nom;
        if (nomDuJoueur(nom))
            c_.LblInfo1->setText(nom);
        const QString& S = E.SautLigne;
        if (NbTours == 1)
            c_.LblInfo2->setText(S + QStringLiteral("Cliquez sur la flèche qui") + S +
                                 QStringLiteral("correspond au parcours") + S + QStringLiteral("que vous voulez") + S +
                                 QStringLiteral("emprunter."));
        else
            c_.LblInfo2->setText(S + QStringLiteral("Quelle  direction") + S + QStringLiteral("voulez - vous") + S +
                                 QStringLiteral("prendre ?"));
    }

    E.CasePion = static_cast<std::int16_t>(s);
    if (s < 0 || s > 72)
        return;
    if (Plateau::Embranchement(s)) {
        afficherFleches(s, true);
        return;
    }
    prog.frmDir().Load();
    setEnabled(false);
}

void FrmCJeu::CmdGO_Click(int Index)
{
    c_.LblInfo1->setText(QString());
    c_.LblInfo2->setText(QString());
    if (Index >= 0 && Index < Plateau::NbFleches)
        campQuiJoue().Parcours = Plateau::ParcoursFleche(Index);
    TimCoup.setInterval(E.DelaiPion);

    // First move of a two-player game: both tokens still on their start spots.
    const float top0 = Controle::Top(c_.Lab[0]);
    const float left0 = Controle::Left(c_.Lab[0]);
    if (Controle::Top(c_.CamR) == top0 - 270 && Controle::Left(c_.CamR) == left0 - 240 &&
        Controle::Top(c_.CamB) == top0 + 180 && Controle::Left(c_.CamB) == left0 + 270)
        TimAnim1.setInterval(2 * E.DelaiPion);
}

void FrmCJeu::TimAnim1_Timer()
{
    TimAnim1.setInterval(0);
    // Only the picture moves: the waiting side's captions keep the start spot.
    if (E.JoueurQuiJoue == 1)
        Controle::Move(c_.CamB, AttenteLeft, AttenteTop);
    else if (E.JoueurQuiJoue == 2)
        Controle::Move(c_.CamR, AttenteLeft, AttenteTop);
}

void FrmCJeu::afficherFleches(int embranchement, bool visibles)
{
    const Plateau::PlageFleches plage = Plateau::FlechesEmbranchement(embranchement);
    if (plage.premiere < 0)
        return;
    for (int i = plage.premiere; i <= plage.derniere; ++i) {
        c_.CmdGO[i]->setVisible(visibles);
        if (visibles)
            c_.CmdGO[i]->raise();
    }
}

void FrmCJeu::cacherToutesLesFleches()
{
    for (ImagePlateau* f : c_.CmdGO)
        f->hide();
}
