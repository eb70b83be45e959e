// The answer's follow-up: counts, the turn passing, wedges, the win.
#include "board/FrmCJeu.h"

#include "board/modele/Suivi.h"
#include "core/Categories.h"
#include "platform/Controles.h"
#include "play/FrmQuest.h"

#include <QLabel>

void FrmCJeu::ouvrirFenetreQuestion()
{
    if (surOuvertureQuestion)
        surOuvertureQuestion();
    prog.frmQuest().Load();
}

void FrmCJeu::reprendreApresQuestion()
{
    setEnabled(true);
    c_.CmdEnregistre->setEnabled(true);
    TimRetQuest.setInterval(50);
}

void FrmCJeu::ouvrirEcranFin()
{
    if (surOuvertureEcranFin)
        surOuvertureEcranFin();
}

float FrmCJeu::topPion(int numero) const { return Controle::Top(numero == 2 ? c_.CamB : c_.CamR); }

float FrmCJeu::topCentre() const { return Controle::Top(c_.Lab[0]); }

void FrmCJeu::TimRetQuest_Timer()
{
    // A failing step is skipped and the follow-up goes on with the next one.
    auto etape = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    const QString& S = E.SautLigne;
    const int code = E.JoueurQuiJoue;
    CampJoueur& camp = campQuiJoue();
    QString nom;
    const bool nomConnu = nomDuJoueur(nom);

    etape([&] {
        setEnabled(true);
        c_.CmdLance->setEnabled(true);
        PartieModifiee = 1;
        CodeTriangle = 0;
    });

    if (E.ReponseJuste != 1) {
        etape([&] {
            if (code == 0) {
                c_.LblInfo1->setText(E.NomJ1);
                c_.LblInfo2->setText(S + S + QStringLiteral("Relancez") + S + QStringLiteral("le dé."));
            } else if (code == 1 || code == 2) {
                c_.LblInfo1->setText(code == 1 ? E.NomJ3 : E.NomJ2);
                c_.LblInfo2->setText(S + QStringLiteral("C'est à votre tour") + S + QStringLiteral("de lancer le dé."));
                c_.Img2Ora->setVisible(code == 1);
                c_.Img1Ora->setVisible(code == 2);
            }
        });
        etape([&] {
            camp.ReponsesFausses += 1;
            (camp.numero == 2 ? c_.LblQuesF2 : c_.LblQuesF1)->setText(texteNombre(camp.ReponsesFausses));
        });
        etape([&] {
            if (E.TypePartie == 2 && (code == 1 || code == 2))
                E.JoueurQuiJoue = code == 1 ? 2 : 1;
        });
    } else {
        bool gagne = false;
        etape([&] {
            if (nomConnu)
                c_.LblInfo1->setText(nom);
            c_.LblInfo2->setText(S + QStringLiteral("Vous avez répondu") + S + QStringLiteral("correctement à") + S +
                                 QStringLiteral("la question.") + S + QStringLiteral("Relancez") + S +
                                 QStringLiteral("le dé."));
        });
        etape([&] {
            camp.ReponsesJustes += 1;
            (camp.numero == 2 ? c_.LblQuesR2 : c_.LblQuesR1)->setText(texteNombre(camp.ReponsesJustes));
        });
        std::int16_t& nb = E.nbTriangles(camp.numero);
        etape([&] {
            if (E.TypeCase == QLatin1String("CasC") && nb == 6) {
                gagne = true;
                c_.CmdLance->setEnabled(false);
                PartieTerminee = 1;
                setEnabled(false);
                TimFrmFin.setInterval(1000);
            }
        });
        const int k = Categories::indexDuCode(E.Categorie);
        if (!gagne && (E.TypeCase == QLatin1String("CasQ") || E.TypeCase == QLatin1String("CasC")) && k >= 0 &&
            E.triangles(camp.numero)[static_cast<size_t>(k)] == 0) {
            etape([&] {
                E.triangles(camp.numero)[static_cast<size_t>(k)] = 1;
                TimImgCam.setInterval(1000);
                CodeTriangle = static_cast<std::uint8_t>(Suivi::codeTriangle(camp.numero, k));
                if (nb < 6)
                    ++nb;
            });
            etape([&] {
                E.TexteMessage = Suivi::messageTriangle(S, nom, k, nb);
                prog.BoiteMessage(ServiceMessages::BoutonOK + ServiceMessages::Information, E.TitreProgramme);
            });
        }
    }

    etape([&] { afficherComptes(); });
    etape([&] { c_.CmdOuvre->setEnabled(true); });
    afficherEtat();
    TimRetQuest.setInterval(0);
}

void FrmCJeu::afficherComptes()
{
    c_.LblQues1->setText(texteNombre(ReponsesJustes1 + ReponsesFausses1));
    c_.LblQues2->setText(texteNombre(ReponsesJustes2 + ReponsesFausses2));
    // A side without answers keeps its previous score caption.
    if (const auto s = Suivi::score(ReponsesJustes1, ReponsesFausses1))
        c_.LblScor1->setText(QString::number(*s));
    if (const auto s = Suivi::score(ReponsesJustes2, ReponsesFausses2))
        c_.LblScor2->setText(QString::number(*s));
}

void FrmCJeu::TimImgCam_Timer()
{
    TimImgCam.setInterval(0);
    const int cote = CodeTriangle / 10;
    const int k = CodeTriangle % 10 - 1;
    if ((cote == 1 || cote == 2) && k >= 0 && k < 6)
        c_.ImgCam[cote - 1][k]->show();
}

void FrmCJeu::TimFrmFin_Timer()
{
    TimFrmFin.setInterval(0);
    ouvrirEcranFin();
}
