// A whole one-player board game, from the home screen to the win, through
// the windows on the manual clock: eight questions, six wedges, three
// category choices and the final question.
#include "board/FrmCJeu.h"
#include "board/FrmDir.h"
#include "board/modele/Plateau.h"
#include "play/FrmQuest.h"
#include "play/FrmQuestC.h"
#include "questions/modele/FichierQuestions.h"
#include "shell/Frm2Dem.h"
#include "support/Banc.h"
#include "support/QuestionsAide.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct Partie {
    Banc banc;
    FrmCJeu& p;
    FrmQuest& q;
    FrmQuestC& choix;
    int fins = 0;

    Partie(const QByteArray& questions)
        : p(banc.prog->frmCJeu()), q(banc.prog->frmQuest()), choix(banc.prog->frmQuestC())
    {
        banc.ecrireFichier("option.ret", "Quest=2\r\nSonYN=1\r\nNomJ1=Ana\r\nNomJ2=Bo\r\nNomJ3=Cyd\r\nMinut=1\r\n"
                                         "Duree=60\r\nArretQG=1\r\nAide=2\r\nVitesse=2\r\n");
        banc.ecrireFichier(FichierQuestions::nomFichier(2), questions);
        for (int i = 0; i < 7; ++i) // six wedge messages and the final question's notice
            banc.d.messages->prevoir(ServiceMessages::OK);
        banc.demarrer();
        banc.horloge->advance(200);
        Banc::cliquer(banc.prog->frm2Dem(), QStringLiteral("CmdJouer(1)"));
        banc.horloge->runUntil([this] { return p.Charge() && p.PartieLancee; }, 10000);
        p.surOuvertureEcranFin = [this] { ++fins; };
    }

    void lancer(int de)
    {
        banc.E().ValeurDeForcee = static_cast<std::int16_t>(de);
        p.CmdLance_Click();
        banc.horloge->advance(1000);
    }
    void marcher()
    {
        banc.horloge->runUntil([this] { return !p.minuterieCoup().enMarche(); }, 20000);
    }
    void depuisFourche(int de, int fourche, int caseVisee)
    {
        lancer(de);
        for (int i = 0; i < Plateau::NbFleches; ++i)
            if (Plateau::EmbranchementFleche(i) == fourche && Plateau::CaseFleche(i) == caseVisee)
                p.CmdGO_Click(i);
        marcher();
    }
    void versLeBas(int de)
    {
        lancer(de);
        banc.horloge->advance(100);
        banc.prog->frmDir().ImgB2_Click();
        banc.horloge->advance(350);
        marcher();
    }
    void choisir(void (FrmQuestC::*image)())
    {
        banc.horloge->runUntil([this] { return choix.Charge() && choix.Visible(); }, 20000);
        banc.horloge->advance(500); // a final question's notice, when there is one
        (choix.*image)();
        banc.horloge->advance(100);
    }
    void repondre(bool juste)
    {
        banc.horloge->runUntil([this] { return q.Charge() && q.Visible(); }, 20000);
        q.CmdRep_Click(juste ? q.NumeroBonneReponse : q.NumeroBonneReponse % 4 + 1);
        q.CmdContinuer_Click();
        banc.horloge->advance(50);
    }

    void jouer()
    {
        depuisFourche(6, 0, 1);
        repondre(true);
        depuisFourche(6, 6, 5);
        choisir(&FrmQuestC::ImgBle_Click);
        repondre(true);
        depuisFourche(6, 0, 18);
        repondre(true);
        depuisFourche(6, 13, 14);
        choisir(&FrmQuestC::ImgMar_Click);
        repondre(true);
        depuisFourche(6, 0, 30);
        repondre(true);
        depuisFourche(6, 25, 26);
        choisir(&FrmQuestC::ImgVer_Click);
        repondre(true);
        depuisFourche(1, 0, 1);
        repondre(false);
        versLeBas(1);
        choisir(&FrmQuestC::ImgJau_Click);
        repondre(true);
        banc.horloge->advance(1000);
    }
};

void BM_PartieUnJoueur(benchmark::State& state)
{
    const QByteArray questions = QuestionsAide::fichier(QStringLiteral("Banc"));
    for (auto _ : state) {
        Partie partie(questions);
        partie.jouer();
        if (partie.fins != 1 || partie.p.PartieTerminee != 1 || !partie.banc.d.messages->fautes().isEmpty()) {
            state.SkipWithError("the game did not end with a win");
            break;
        }
    }
}
BENCHMARK(BM_PartieUnJoueur)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
