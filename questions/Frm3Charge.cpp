#include "questions/Frm3Charge.h"

#include "board/FrmCJeu.h"
#include "core/Fichiers.h"
#include "platform/Controles.h"
#include "platform/ErreurExecution.h"
#include "platform/Palette.h"
#include "questions/modele/BasculeQuestions.h"
#include "quiz/FrmEntraine.h"
#include "shell/Frm2Dem.h"
#include "shell/Modale1.h"

#include <QFrame>
#include <QLabel>

namespace {
// A questionnaire number outside 1..6 can only come from a damaged options
// file; the game then plays the default questionnaire rather than stall.
constexpr std::uint8_t QuestionnaireParDefaut = 2;
constexpr float BordPicture1 = 30; // the track's sunken border, inside its 3675 x 315
} // namespace

Frm3Charge::Frm3Charge(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("Frm3Charge")),
      TimDeb(*this, [this] { TimDeb_Timer(); }, QStringLiteral("TimDeb")),
      TimGeo(*this, [this] { TimGeo_Timer(); }, QStringLiteral("TimGeo")),
      TimDiv(*this, [this] { TimDiv_Timer(); }, QStringLiteral("TimDiv")),
      TimHis(*this, [this] { TimHis_Timer(); }, QStringLiteral("TimHis")),
      TimArt(*this, [this] { TimArt_Timer(); }, QStringLiteral("TimArt")),
      TimSci(*this, [this] { TimSci_Timer(); }, QStringLiteral("TimSci")),
      TimSpo(*this, [this] { TimSpo_Timer(); }, QStringLiteral("TimSpo")),
      TimF(*this, [this] { TimF_Timer(); }, QStringLiteral("TimF"))
{
    codesPlace({{QStringLiteral("TimDeb_Timer"), 131}});
}

void Frm3Charge::creerControles()
{
    c_ = {};
    Move(Left(), Top(), LargeurDessin, HauteurChargee);
    setBackColor(Palette::bleuNuit());

    c_.Fra = Controle::Forme(client(), QStringLiteral("Fra"), Palette::bleuNuit(), 0, 0, LargeurDessin, HauteurChargee);
    c_.Fra->setFrameShape(QFrame::Box);
    c_.Fra->setStyleSheet(QStringLiteral("QFrame#Fra { background: %1; border: 2px solid %2; }")
                              .arg(Palette::bleuNuit().name(), Palette::sable().name()));

    c_.Lbl0 = Controle::Label(c_.Fra, Controle::tableau(QStringLiteral("Lbl"), 0),
                              QStringLiteral("Chargement  des questions . . ."), 240, 240, LargeurDessin - 480, 330);
    c_.Lbl0->setAlignment(Qt::AlignCenter);
    Controle::setFont(c_.Lbl0, 11, true);
    Controle::setForeColor(c_.Lbl0, Palette::creme());
    Controle::rendreTransparent(c_.Lbl0);

    c_.Picture1 = Controle::Forme(c_.Fra, QStringLiteral("Picture1"), Palette::boisFonce(),
                                  (LargeurDessin - LargeurPicture1) / 2, 720, LargeurPicture1, HauteurPicture1);
    // The gauge lives inside the track's border, from (0, 0).
    auto* interieur = Controle::Forme(c_.Picture1, QString(), Palette::creme(), BordPicture1, BordPicture1,
                                      LargeurPicture1 - 2 * BordPicture1, HauteurPicture1 - 2 * BordPicture1);
    c_.Sha = Controle::Forme(interieur, QStringLiteral("Sha"), Palette::categorieOrange(), 0, 0, LargeurShaDepart,
                             HauteurPicture1 - 2 * BordPicture1);
}

void Frm3Charge::Form_Load()
{
    setHeight(HauteurChargee);
    Modale1& cadre = prog.modale1();
    Move((cadre.Width() - Width()) / 2, (cadre.Height() - Height()) / 3);
    PasProgression = 570;
    dechiffreur_.table = FichierQuestions::TableDeCrypte();
    dechiffreur_.cle = QByteArray(FichierQuestions::CleDeCrypte);
    TimDeb.setInterval(90);
}

void Frm3Charge::TimDeb_Timer()
{
    try {
        prog.frm2Dem().Unload();
        setMousePointer(PointeurSablier);
        if (E.Questionnaire < 1 || E.Questionnaire > 6)
            E.Questionnaire = QuestionnaireParDefaut;
        // A build killed between its renames leaves old and new files side
        // by side: its switch is finished (or undone) before any is read.
        if (BasculeQuestions::enSuspens(E.DossierProgramme)) {
            BasculeQuestions::Compte compte;
            // The number says what the system refused (an I/O error, a
            // permission), the text what was left undone.
            if (!BasculeQuestions::reprendre(E.DossierProgramme, compte))
                throw ErreurExecution(compte.cause ? Fichiers::erreurSysteme(compte.cause).NumeroErreur()
                                                   : int(ErreurExecution::ErreurAccesChemin),
                                      QStringLiteral("Remplacement des questionnaires inachevé"));
        }
        fichier_.ouvrir(E.cheminProgramme(FichierQuestions::nomFichier(E.Questionnaire)));
        if (E.QuestionnaireCharge != E.Questionnaire) {
            setVisible(true);
            E.QuestionnaireCharge = E.Questionnaire;
            TimGeo.setInterval(20);
        } else {
            TimF.setInterval(1000);
        }
        TimDeb.setInterval(0);
    } catch (const ErreurExecution& erreur) {
        E.TexteMessage = QStringLiteral("Erreur interne 131 - %1").arg(erreur.NumeroErreur());
        const QString texte = erreur.TexteErreur() + QStringLiteral(".") + E.SautLigne + E.TexteMessage +
                              QStringLiteral(".") + QString(12, QLatin1Char(' '));
        E.ReponseErreur = static_cast<std::int16_t>(
            prog.services.messages->afficher(texte, ServiceMessages::Critique, QStringLiteral("Erreur programme.")));
        E.ErreurFatale = 1;
        prog.SignalementErreur(131, erreur);
        TimDeb.setInterval(0);
    }
}

void Frm3Charge::TimGeo_Timer() { chargerCategorie(0, TimGeo, TimDiv, 20, 132); }
void Frm3Charge::TimDiv_Timer() { chargerCategorie(1, TimDiv, TimHis, 20, 133); }
void Frm3Charge::TimHis_Timer() { chargerCategorie(2, TimHis, TimArt, 20, 134); }
void Frm3Charge::TimArt_Timer() { chargerCategorie(3, TimArt, TimSci, 20, 135); }
void Frm3Charge::TimSci_Timer() { chargerCategorie(4, TimSci, TimSpo, 20, 136); }
void Frm3Charge::TimSpo_Timer() { chargerCategorie(5, TimSpo, TimF, 1000, 137); }

void Frm3Charge::chargerCategorie(int k, Minuterie& propre, Minuterie& suivante, int delaiSuivante, int placeCode)
{
    try {
        BanqueQuestions& banque = E.banque(k);
        for (int n = 1; n <= FichierQuestions::LignesParCategorie; ++n)
            banque[n] = FichierQuestions::LigneQuestion(fichier_.ligneSuivanteVue(), dechiffreur_);
        suivante.setInterval(delaiSuivante);
        propre.setInterval(0);
        Controle::setWidth(c_.Sha, Controle::Width(c_.Sha) + PasProgression);
    } catch (const ErreurExecution& erreur) {
        // A damaged file: the game cannot go on with half a questionnaire.
        E.TexteMessage = QStringLiteral("Erreur interne %1 - %2").arg(placeCode).arg(erreur.NumeroErreur());
        if (erreur.NumeroErreur() == ErreurExecution::FinDeFichier)
            E.TexteMessage += QStringLiteral(".") + E.SautLigne +
                              QStringLiteral("Erreur de lecture du questionnaire, fichier endommagé.      ");
        else
            E.TexteMessage += QStringLiteral(". ") + E.SautLigne + erreur.TexteErreur() + QStringLiteral(".") +
                              QString(6, QLatin1Char(' '));
        E.ReponseErreur = static_cast<std::int16_t>(
            prog.services.messages->afficher(E.TexteMessage, ServiceMessages::Critique,
                                             QStringLiteral("Erreur programme")));
        fichier_.fermer();
        prog.terminer();
    }
}

void Frm3Charge::TimF_Timer()
{
    fichier_.fermer();
    TimF.setInterval(0);
    setMousePointer(PointeurFleche);
    E.NbChargements = static_cast<std::uint8_t>(E.NbChargements + 1); // an 8-bit count: 255 + 1 gives 0
    SubLanceJeu();
}

void Frm3Charge::SubLanceJeu()
{
    Unload();
    if (E.TypePartie == 3) {
        E.OuvertEntraine = 1;
        prog.frmEntraine().Load();
    } else if (E.OuvertCJeu == 1) {
        prog.frmCJeu().setEnabled(true);
    } else {
        prog.frmCJeu().Load();
    }
}
