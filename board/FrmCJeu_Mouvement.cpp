// The move engine: one square per tick of TimCoup, halts at forks, the stop
// on headquarters, the end of a move, and the two tokens shifted apart when
// they meet.
#include "board/FrmCJeu.h"

#include "board/ImagePlateau.h"
#include "board/modele/Plateau.h"
#include "core/Categories.h"
#include "platform/Controles.h"

#include <QLabel>

void FrmCJeu::TimCoup_Timer()
{
    setEnabled(false);
    CampJoueur camp = campQuiJoue();
    camp.Parcours = Plateau::TourneParcours(camp.Parcours, E.Direction);
    const int s = camp.LblPos->text().toInt();
    const QString parcours = camp.Parcours;
    E.Direction = QStringLiteral("NEANT");

    // A forced die value can be negative: such a count ends the move at once
    // rather than walk the token for ever.
    if (c_.LblCoup->text().toInt() <= 0)
        finirLeCoup(s);
    else
        faireUnPas(s, parcours);
}

void FrmCJeu::faireUnPas(int s, const QString& parcours)
{
    CampJoueur camp = campQuiJoue();
    const Plateau::PlageFleches plage = Plateau::FlechesEmbranchement(s);
    if (plage.premiere >= 0 && c_.CmdGO[plage.premiere]->isHidden()) {
        // Just reached a fork with steps left.
        bool triangleAcquis = false;
        if (Plateau::quartierGeneral(s)) {
            const int k = Categories::indexDuCode(Plateau::CategorieQuartier(s));
            triangleAcquis = k >= 0 && camp.Triangles[k] == 1;
        }
        const float top = Controle::Top(c_.Lab[s]) + Plateau::DecalagePionTop;
        const float left = Controle::Left(c_.Lab[s]) + Plateau::DecalagePionLeft;
        if (E.ArretQG == 1 && (s == Plateau::Centre || (Plateau::quartierGeneral(s) && !triangleAcquis))) {
            // Stop here: the next tick ends the move.
            c_.LblCoup->setText(QStringLiteral("0"));
            placerPion(s, top, left);
            return;
        }
        QString nom;
        if (nomDuJoueur(nom))
            c_.LblInfo1->setText(nom);
        c_.LblInfo2->setText(QStringLiteral("Choisissez la direction à prendre."));
        afficherFleches(s, true);
        setEnabled(true);
        TimCoup.setInterval(0);
        placerPion(s, top, left);
        return;
    }

    const int n = Plateau::CaseSuivante(s, parcours);
    if (n == Plateau::Aucune) {
        // Only an edited saved game leads here: the move ends where the token stands.
        c_.LblCoup->setText(QStringLiteral("0"));
        finirLeCoup(s);
        return;
    }
    const float top = Controle::Top(c_.Lab[n]) + Plateau::DecalagePionTop;
    const float left = Controle::Left(c_.Lab[n]) + Plateau::DecalagePionLeft;
    cacherToutesLesFleches();
    c_.LblCoup->setText(QString::number(c_.LblCoup->text().toInt() - 1));
    prog.JouerSon(QStringLiteral("WSon01.wav"));
    placerPion(n, top, left);
}

void FrmCJeu::placerPion(int n, float top, float left)
{
    CampJoueur camp = campQuiJoue();
    Controle::setTop(camp.Cam, top);
    Controle::setLeft(camp.Cam, left);
    camp.LblPos->setText(QString::number(n));
    camp.CTop->setText(texteNombre(top));
    camp.CLef->setText(texteNombre(left));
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
