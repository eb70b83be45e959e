// The move engine: one square per tick of TimCoup, halts at forks, the stop
// on headquarters, the end of a move, and the two tokens shifted apart when
// they meet.
#include "board/FrmCJeu.h"

#include "board/ImagePlateau.h"
#include "board/modele/Moteur.h"
#include "board/modele/Plateau.h"
#include "core/Categories.h"
#include "platform/Controles.h"

#include <QLabel>

void FrmCJeu::reprendreMouvement()
{
    setEnabled(true);
    TimCoup.setInterval(E.DelaiPion);
}

void FrmCJeu::TimCoup_Timer()
{
    setEnabled(false);
    CampJoueur& camp = campQuiJoue();
    camp.Parcours = Plateau::TourneParcours(camp.Parcours, E.Direction);
    E.Direction = QStringLiteral("NEANT");
    const int s = camp.Case;

    Moteur::Situation situation;
    situation.case_ = s;
    situation.restants = CoupsRestants.value_or(0);
    situation.parcours = camp.Parcours;
    const Plateau::PlageFleches plage = Plateau::FlechesEmbranchement(s);
    situation.flechesMontrees = plage.premiere >= 0 && !c_.CmdGO[plage.premiere]->isHidden();
    situation.arretQG = E.ArretQG == 1;
    situation.triangles = E.triangles(camp.numero);
    const Moteur::Pas pas = Moteur::pasSuivant(situation);

    switch (pas.geste) {
    case Moteur::Geste::Fin:
        if (situation.restants > 0)
            CoupsRestants = 0;
        // A forced die value below 1 ends the move where the arrows were
        // shown: they go with it, so that none is clicked without a roll.
        cacherToutesLesFleches();
        afficherEtat();
        finirLeCoup(s);
        return;
    case Moteur::Geste::Arret:
        // The next tick ends the move.
        CoupsRestants = 0;
        placerPion(s, Controle::Top(c_.Lab[s]) + Plateau::DecalagePionTop,
                   Controle::Left(c_.Lab[s]) + Plateau::DecalagePionLeft);
        return;
    case Moteur::Geste::Halte: {
        QString nom;
        if (nomDuJoueur(nom))
            c_.LblInfo1->setText(nom);
        c_.LblInfo2->setText(QStringLiteral("Choisissez la direction à prendre."));
        afficherFleches(s, true);
        setEnabled(true);
        TimCoup.setInterval(0);
        placerPion(s, Controle::Top(c_.Lab[s]) + Plateau::DecalagePionTop,
                   Controle::Left(c_.Lab[s]) + Plateau::DecalagePionLeft);
        return;
    }
    case Moteur::Geste::Avancer:
        cacherToutesLesFleches();
        CoupsRestants = situation.restants - 1;
        prog.JouerSon(QStringLiteral("WSon01.wav"));
        placerPion(pas.suivante, Controle::Top(c_.Lab[pas.suivante]) + Plateau::DecalagePionTop,
                   Controle::Left(c_.Lab[pas.suivante]) + Plateau::DecalagePionLeft);
        return;
    }
}

void FrmCJeu::placerPion(int n, float top, float left)
{
    CampJoueur& camp = campQuiJoue();
    Controle::setTop(pion(camp), top);
    Controle::setLeft(pion(camp), left);
    camp.Case = n;
    camp.Top = top;
    camp.Left = left;
    afficherEtat();
    comparerPions(n);
}

void FrmCJeu::comparerPions(int n)
{
    if (Controle::Top(c_.CamR) == Controle::Top(c_.CamB) && Controle::Left(c_.CamR) == Controle::Left(c_.CamB)) {
        CaseCommune = static_cast<std::int16_t>(n);
        TimMemPosition1.setInterval(200);
    }
}

void FrmCJeu::finirLeCoup(int s)
{
    const Plateau::Genre genre = Plateau::genre(s);
    if (genre == Plateau::Genre::QuartierGeneral || genre == Plateau::Genre::Coloree)
        E.Categorie = Plateau::Categorie(s);

    if (genre == Plateau::Genre::Blanche || genre == Plateau::Genre::HorsPlateau) {
        // The same player rolls again. (A square off the board only comes
        // from an edited saved game; the player rolls again from there too.)
        prog.JouerSon(QStringLiteral("WSon02.wav"));
        c_.CmdLance->setEnabled(true);
        c_.LblInfo2->setText(QStringLiteral("Vous tombez sur une case blanche, relancez le dé."));
        QString nom;
        if (nomDuJoueur(nom))
            c_.LblInfo1->setText(nom);
        setEnabled(true);
        TimCoup.setInterval(0);
        comparerPions(s);
        return;
    }

    if (genre == Plateau::Genre::Centre) {
        E.TypeCase = QStringLiteral("CasC");
        prog.JouerSon(QStringLiteral("WSon04.wav"));
    } else if (genre == Plateau::Genre::QuartierGeneral) {
        E.TypeCase = QStringLiteral("CasQ");
        prog.JouerSon(QStringLiteral("WSon03.wav"));
    } else {
        E.TypeCase = QStringLiteral("CasN");
        prog.JouerSon(QStringLiteral("WSon03.wav"));
    }
    setEnabled(false);
    ouvrirFenetreQuestion();
    TimCoup.setInterval(0);
}

namespace {
// Where the squares run sideways the two tokens part up and down; elsewhere
// they part diagonally.
bool rangeeHorizontale(int c) { return (c >= 14 && c <= 18) || (c >= 49 && c <= 54) || (c >= 68 && c <= 72); }
bool rangeeDiagonale(int c) { return (c >= 1 && c <= 13) || (c >= 19 && c <= 48) || (c >= 55 && c <= 67); }
} // namespace

void FrmCJeu::TimMemPosition1_Timer()
{
    TimMemPosition1.setInterval(0);
    TimMemPosition2.setInterval(200);
    const int c = CaseCommune;
    if (c == 0 || rangeeDiagonale(c))
        Controle::Move(c_.CamR, Controle::Left(c_.CamR) - 120, Controle::Top(c_.CamR) - 120);
    else if (rangeeHorizontale(c))
        Controle::setTop(c_.CamR, Controle::Top(c_.CamR) - 180);
}

void FrmCJeu::TimMemPosition2_Timer()
{
    TimMemPosition2.setInterval(0);
    const int c = CaseCommune;
    if (c == 0)
        Controle::Move(c_.CamB, Controle::Left(c_.CamB) + 240, Controle::Top(c_.CamB) + 120);
    else if (rangeeDiagonale(c))
        Controle::Move(c_.CamB, Controle::Left(c_.CamB) + 120, Controle::Top(c_.CamB) + 120);
    else if (rangeeHorizontale(c))
        Controle::setTop(c_.CamB, Controle::Top(c_.CamB) + 180);
}
