#pragma once
// Helpers for playing the board game through its windows: from the home
// screen to the board, the question window and the category choice, on the
// manual clock, as a player who knows every answer would.
#include "board/FrmCJeu.h"
#include "core/Categories.h"
#include "play/FrmQuest.h"
#include "play/FrmQuestC.h"
#include "questions/modele/FichierQuestions.h"
#include "support/PlateauAide.h"
#include "support/QuestionsAide.h"

namespace PartieAide {

using namespace PlateauAide;

inline FrmQuest& question(Banc& banc) { return banc.prog->frmQuest(); }

// The board as the loader opens it, with a questionnaire in memory: question
// n of category k has its right answer at n % 4 + 1. Two players: Maëlle
// (blue, player 2) begins.
inline FrmCJeu& plateauAvecQuestions(Banc& banc, int joueurs = 1)
{
    FrmCJeu& p = ouvrir(banc, joueurs, 0.7);
    EtatPartage& E = banc.E();
    E.Questionnaire = 2;
    E.Minut = 0;
    for (auto& ligne : E.PositionsQuestions)
        ligne.fill(1);
    const auto niveau = QuestionsAide::niveau(QStringLiteral("T"));
    for (int k = 0; k < 6; ++k)
        for (int n = 1; n <= 75; ++n) {
            const auto& q = niveau[static_cast<size_t>(k)][n - 1];
            FicheQuestion& f = E.banque(k)[n];
            f.Question = q.question;
            f.Proposition1 = q.propositions[0];
            f.Proposition2 = q.propositions[1];
            f.Proposition3 = q.propositions[2];
            f.Proposition4 = q.propositions[3];
            f.NumeroReponse = static_cast<std::int16_t>(q.numeroReponse);
            f.Reponse = f.proposition(f.NumeroReponse);
        }
    return p;
}

// The move engine's hand-over to the question window on a square of that
// kind and category.
inline FrmQuest& poserQuestion(Banc& banc, const QString& typeCase, const QString& categorie)
{
    FrmCJeu& p = banc.prog->frmCJeu();
    banc.E().TypeCase = typeCase;
    banc.E().Categorie = categorie;
    p.setEnabled(false);
    p.ouvrirFenetreQuestion();
    return question(banc);
}

// The options of the run and the questionnaire's file, then the home screen.
inline void preparer(Banc& banc, const QByteArray& noms = "NomJ1=Ana\r\nNomJ2=Bo\r\nNomJ3=Cyd\r\n",
                     const QByteArray& minut = "Minut=0\r\nDuree=60\r\n")
{
    banc.ecrireFichier("option.ret", "Quest=2\r\nSonYN=1\r\n" + noms + minut + "ArretQG=1\r\nAide=2\r\nVitesse=2\r\n");
    banc.ecrireFichier(FichierQuestions::nomFichier(2), QuestionsAide::fichier(QStringLiteral("Jeu")));
    banc.demarrer();
    banc.horloge->advance(200);
}

// The home screen's play button for one or two players, then the loader
// until the board's game has started.
inline FrmCJeu& jouer(Banc& banc, int joueurs)
{
    Frm2Dem& accueil = banc.prog->frm2Dem();
    if (joueurs == 2)
        Banc::cliquer(accueil, QStringLiteral("Opt2"));
    Banc::cliquer(accueil, Controle::tableau(QStringLiteral("CmdJouer"), joueurs));
    FrmCJeu& p = banc.prog->frmCJeu();
    banc.horloge->runUntil([&] { return p.Charge() && p.PartieLancee; }, 10000);
    return p;
}

// The arrow of a fork that leads onto a square.
inline QString flecheVers(int fourche, int caseVisee)
{
    for (int i = 0; i < Plateau::NbFleches; ++i)
        if (Plateau::EmbranchementFleche(i) == fourche && Plateau::CaseFleche(i) == caseVisee)
            return fleche(i);
    return QStringLiteral("<no arrow from %1 to %2>").arg(fourche).arg(caseVisee);
}

// A roll from a fork: the die, the arrow, the walk.
inline void depuisFourche(Banc& banc, int de, int fourche, int caseVisee)
{
    lancer(banc, de);
    clic(banc.prog->frmCJeu(), flecheVers(fourche, caseVisee));
    banc.horloge->runUntil([&] { return !banc.prog->frmCJeu().minuterieCoup().enMarche(); }, 20000);
}

// A roll off a fork: the die, the direction window's arrow, the walk.
inline void horsFourche(Banc& banc, int de, const QString& fleche2)
{
    lancer(banc, de);
    choisirDirection(banc, fleche2);
    banc.horloge->runUntil([&] { return !banc.prog->frmCJeu().minuterieCoup().enMarche(); }, 20000);
}

// Until the question shows.
inline void attendreQuestion(Banc& banc)
{
    banc.horloge->runUntil([&] { return question(banc).Charge() && question(banc).Visible(); }, 20000);
}

// The right proposal's number, as the bank has it for the question shown.
inline int bonneReponse(Banc& banc)
{
    const QString q = question(banc).TexteQuestion; // the bank's text, not the caption
    for (int k = 0; k < Categories::Nombre; ++k)
        for (int n = 1; n <= BanqueQuestions::Taille; ++n)
            if (banc.E().banque(k)[n].Question == q)
                return banc.E().banque(k)[n].NumeroReponse;
    return 0;
}

inline QString bouton(int i) { return Controle::tableau(QStringLiteral("CmdRep"), i); }

// Answers the question shown, right or wrong, then "Continuer"; the board's
// follow-up runs 50 ms later.
inline void repondre(Banc& banc, bool juste)
{
    attendreQuestion(banc);
    const int bonne = bonneReponse(banc);
    QVERIFY(bonne >= 1 && bonne <= 4);
    clic(question(banc), bouton(juste ? bonne : bonne % 4 + 1));
    clic(question(banc), QStringLiteral("CmdContinuer"));
    QVERIFY(!question(banc).Charge());
    banc.horloge->advance(50);
}

// The category-choice window's picture ("ImgBle"...), once it shows.
inline void choisirCategorie(Banc& banc, const QString& image)
{
    FrmQuestC& c = banc.prog->frmQuestC();
    banc.horloge->runUntil([&] { return c.Charge() && c.Visible(); }, 20000);
    clic(c, image);
    banc.horloge->advance(100);
    QVERIFY(!c.Charge());
}

} // namespace PartieAide
