// Saved games: saving the board to a ".par" file and opening one again.
#include "board/FrmCJeu.h"

#include "board/ImagePlateau.h"
#include "board/modele/Partie.h"
#include "core/Fichiers.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/ErreurExecution.h"
#include "platform/Garde.h"
#include "questions/Frm3Charge.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>

namespace {

const QString Filtre = QStringLiteral("Tolvane (*.par)");
const QString Extension = QStringLiteral(".par");

// The game's name as the board shows it: the file's name without ".par".
QString titreAffiche(const QString& titre)
{
    return titre.endsWith(Extension, Qt::CaseInsensitive) ? titre.left(titre.size() - Extension.size()) : titre;
}

// The folder of a chosen file, with its trailing separator.
QString dossierDe(const QString& chemin)
{
    return chemin.left(chemin.size() - QFileInfo(chemin).fileName().size());
}

ErreurExecution erreurLecture(Fichiers::Lecture lecture)
{
    switch (lecture) {
    case Fichiers::Lecture::Absent:
        return ErreurExecution(ErreurExecution::FichierIntrouvable);
    case Fichiers::Lecture::TropGrand:
        return ErreurExecution(ErreurExecution::ArgumentIncorrect,
                               QStringLiteral("Fichier trop grand pour une partie enregistrée"));
    default:
        return ErreurExecution(75, QStringLiteral("Erreur d'accès au chemin ou au fichier"));
    }
}

} // namespace

// ---- Saving -----------------------------------------------------------------

FichePartie FrmCJeu::fichePartie() const
{
    FichePartie f;
    f.TypePartie = E.TypePartie;
    f.Questionnaire = E.Questionnaire;
    f.PartieTerminee = PartieTerminee;
    f.JoueurQuiJoue = E.JoueurQuiJoue;
    f.Nom1 = c_.LblJ1->text();
    f.Nom2 = c_.LblJ2->text();
    // The turn state from its typed fields (their captions show "- -" before a first roll).
    f.Tours = QString::number(NbTours);
    struct Compte {
        QLabel *ques, *justes, *fausses, *score;
        const std::array<std::uint8_t, 6>& triangles;
    };
    const Compte comptes[2] = {
        {c_.LblQues1, c_.LblQuesR1, c_.LblQuesF1, c_.LblScor1, E.Triangles1},
        {c_.LblQues2, c_.LblQuesR2, c_.LblQuesF2, c_.LblScor2, E.Triangles2},
    };
    for (int i = 0; i < 2; ++i) {
        const Compte& s = comptes[i];
        const CampJoueur& camp = camps_[i];
        FichePartie::Camp& c = f.camps[i];
        c.Questions = s.ques->text();
        c.Justes = s.justes->text();
        c.Fausses = s.fausses->text();
        c.Score = s.score->text();
        c.Top = texteNombre(camp.Top);
        c.Left = texteNombre(camp.Left);
        c.Parcours = camp.Parcours;
        c.Case = QString::number(camp.Case);
        c.Triangles = s.triangles;
    }
    return f;
}

void FrmCJeu::CmdEnregistre_Click() { enregistrerPartie(); }

FrmCJeu::Enregistrement FrmCJeu::enregistrerPartie()
{
    RenvoiFocus(*this);
    try {
        // The proposal carries the extension, so that the open dialog's
        // filter lists the file; a name typed without it is kept as typed.
        const QString propose = FichierPartie.isEmpty()
                                    ? QStringLiteral("Partie ") + QString::number(E.NbChargements) + Extension
                                    : FichierPartie;
        const std::optional<QString> choix = prog.services.dialogues->enregistrer(
            QStringLiteral("Enregistrer la partie sous ..."), E.DossierParties, propose, Filtre);
        // A cancelled dialog saved nothing: the game stays marked as changed,
        // so that closing it still asks.
        if (!choix)
            return Enregistrement::Annule;
        E.DossierParties = dossierDe(*choix);
        const QByteArray octets = fichePartie().composer();
        FichierPartie = *choix;
        // Written beside and renamed over: a failed save keeps the old file whole.
        Fichiers::ecrireAtomique(*choix, octets);
        c_.CmdEnregistre->setEnabled(false);
        PartieModifiee = 0;
        return Enregistrement::Ecrit;
    } catch (...) {
        // Reported, and the game stays marked as changed: it is not on disk.
        // The player's folder or disk, not a fault that repeats itself.
        prog.SignalementErreur(103, Garde::erreurEnCours(), true);
        return Enregistrement::Echec;
    }
}

// ---- Opening ------------------------------------------------------------------

FrmCJeu::InstantanePartie FrmCJeu::prendreInstantane() const
{
    InstantanePartie i;
    i.TypePartie = E.TypePartie;
    i.JoueurQuiJoue = E.JoueurQuiJoue;
    i.PartieTerminee = PartieTerminee;
    i.NomJ1 = E.NomJ1, i.NomJ2 = E.NomJ2, i.NomJ3 = E.NomJ3;
    i.NbTours = NbTours;
    i.camps = camps_;
    i.NbJoueurs = NbJoueurs;
    i.Triangles1 = E.Triangles1, i.Triangles2 = E.Triangles2;
    i.NbTriangles1 = E.NbTriangles1, i.NbTriangles2 = E.NbTriangles2;

    // The state captions are not kept: they are written again from the typed fields.
    std::vector<QWidget*> controles = {
        c_.LblInfo1, c_.LblInfo2, c_.LblJ1, c_.LblJ2, c_.LblQues1, c_.LblQuesR1, c_.LblQuesF1, c_.LblScor1,
        c_.LblQues2, c_.LblQuesR2, c_.LblQuesF2, c_.LblScor2, c_.CamR, c_.CamB, c_.Img1Ora, c_.Img2Ora,
        c_.Img1Gris, c_.Img2Gris, c_.ImgCam2, c_.CmdLance};
    for (int n = 54; n <= 58; ++n)
        controles.push_back(c_.Lbl[n - 50]);
    for (const auto& cote : c_.ImgCam)
        for (QLabel* img : cote)
            controles.push_back(img);
    for (QWidget* w : controles) {
        InstantanePartie::Vue v;
        v.controle = w;
        // Pictures are labels too: only captions have a text to keep.
        if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull())
            v.texte = l->text();
        v.infobulle = w->toolTip();
        v.left = Controle::Left(w);
        v.top = Controle::Top(w);
        v.cache = w->isHidden();
        v.actif = !w->testAttribute(Qt::WA_Disabled);
        i.vues.push_back(v);
    }
    return i;
}

void FrmCJeu::remettreInstantane(const InstantanePartie& i)
{
    E.TypePartie = i.TypePartie;
    E.JoueurQuiJoue = i.JoueurQuiJoue;
    PartieTerminee = i.PartieTerminee;
    E.NomJ1 = i.NomJ1, E.NomJ2 = i.NomJ2, E.NomJ3 = i.NomJ3;
    NbTours = i.NbTours;
    camps_ = i.camps;
    NbJoueurs = i.NbJoueurs;
    E.Triangles1 = i.Triangles1, E.Triangles2 = i.Triangles2;
    E.NbTriangles1 = i.NbTriangles1, E.NbTriangles2 = i.NbTriangles2;
    for (const InstantanePartie::Vue& v : i.vues) {
        QWidget* w = v.controle;
        if (!w)
            continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull())
            l->setText(v.texte);
        w->setToolTip(v.infobulle);
        Controle::Move(w, v.left, v.top);
        w->setHidden(v.cache);
        w->setEnabled(v.actif);
    }
    afficherEtat();

    // The restored game drawn as an open draws it: a two-player game in
    // progress is taken up again ("Reprise", whose turn it is).
    const bool finie = PartieTerminee == 1;
    if (E.TypePartie == 2) {
        for (QWidget* w : panneauCamp2())
            w->show();
        c_.CamB->show();
        if (finie)
            montrerPartieFinieADeux();
        else
            montrerReprise();
    } else {
        Controle::setLeft(c_.CamB, 10000);
        c_.Img1Ora->show();
        for (QWidget* w : {c_.Img2Ora, c_.Img1Gris, c_.Img2Gris})
            w->hide();
        for (QWidget* w : panneauCamp2())
            w->hide();
        c_.CmdLance->setEnabled(!finie);
    }
    montrerTrianglesTenus();
}

QList<QWidget*> FrmCJeu::panneauCamp2() const
{
    return {c_.ImgCam2, c_.Lbl[4], c_.Lbl[5], c_.Lbl[6], c_.Lbl[7], c_.Lbl[8],
            c_.LblJ2, c_.LblQues2, c_.LblQuesR2, c_.LblQuesF2, c_.LblScor2};
}

void FrmCJeu::montrerReprise()
{
    const QString& S = E.SautLigne;
    c_.CmdLance->setEnabled(true);
    c_.LblInfo1->setText(QStringLiteral("Reprise"));
    const QString& nom = E.JoueurQuiJoue == 1 ? E.NomJ2 : E.NomJ3;
    c_.LblInfo2->setText(QStringLiteral("C' est ") + nom + QStringLiteral(" qui") + S + QStringLiteral("lance le dé.") +
                         S);
    const bool premier = E.JoueurQuiJoue == 1;
    c_.Img1Ora->setVisible(premier);
    c_.Img2Gris->setVisible(premier);
    c_.Img2Ora->setVisible(!premier);
    c_.Img1Gris->setVisible(!premier);
}

void FrmCJeu::montrerPartieFinieADeux()
{
    c_.Img1Ora->show();
    c_.Img2Ora->show();
    c_.Img1Gris->hide();
    c_.Img2Gris->hide();
    c_.CmdLance->setEnabled(false);
}

void FrmCJeu::montrerTrianglesTenus()
{
    // Each held wedge on its side's holder.
    const int nbCamps = E.TypePartie == 2 ? 2 : 1;
    for (int cote = 1; cote <= nbCamps; ++cote) {
        QLabel* support = cote == 1 ? c_.ImgCam1 : c_.ImgCam2;
        for (int k = 0; k < 6; ++k)
            if (E.triangles(cote)[k] == 1) {
                QLabel* img = c_.ImgCam[cote - 1][k];
                Controle::Move(img, Controle::Left(support), Controle::Top(support));
                img->show();
                img->raise();
            }
    }
}

void FrmCJeu::poserPartie(const FichePartie& f, const QString& titre, const QString& date, const QString& heure)
{
    const QString& S = E.SautLigne;
    const QString texteFini = S + QStringLiteral("Partie finie le:") + S + S + date + S + QStringLiteral("  à  ") +
                              S + heure;
    c_.LblInfo1->setText(QString());
    c_.LblInfo2->setText(QString());

    PartieTerminee = 0;
    E.TypePartie = f.TypePartie;
    E.Triangles1.fill(0);
    E.Triangles2.fill(0);
    for (const auto& cote : c_.ImgCam)
        for (QLabel* img : cote)
            img->hide();
    PartieTerminee = f.PartieTerminee;
    const bool finie = PartieTerminee == 1;

    // The sides, as the file holds them.
    struct Compte {
        QLabel *ques, *justes, *fausses, *score;
    };
    const Compte comptes[2] = {
        {c_.LblQues1, c_.LblQuesR1, c_.LblQuesF1, c_.LblScor1},
        {c_.LblQues2, c_.LblQuesR2, c_.LblQuesF2, c_.LblScor2},
    };
    const int nbCamps = f.TypePartie == 2 ? 2 : 1;
    for (int n = 0; n < nbCamps; ++n) {
        const Compte& c = comptes[n];
        const FichePartie::Camp& s = f.camps[n];
        CampJoueur& camp = camps_[n];
        c.ques->setText(s.Questions);
        c.justes->setText(s.Justes);
        c.fausses->setText(s.Fausses);
        c.score->setText(s.Score);
        camp.ReponsesJustes = s.ReponsesJustes;
        camp.ReponsesFausses = s.ReponsesFausses;
        camp.Top = s.TopPion;
        camp.Left = s.LeftPion;
        Controle::Move(pion(camp), camp.Left, camp.Top);
        camp.Parcours = s.Parcours;
        camp.Case = s.NumeroCase;
        E.triangles(n + 1) = s.Triangles;
        E.nbTriangles(n + 1) = s.NbTriangles;
    }
    NbTours = f.NbTours;

    if (f.TypePartie == 1) {
        NbJoueurs = 1;
        Controle::setLeft(c_.CamB, 10000);
        E.JoueurQuiJoue = 0;
        c_.Img1Ora->show();
        c_.Img2Ora->hide();
        c_.Img1Gris->hide();
        c_.Img2Gris->hide();
        for (QWidget* w : panneauCamp2())
            w->hide();
        if (finie)
            c_.LblInfo2->setText(texteFini);
        c_.CmdLance->setEnabled(!finie);
        E.NomJ1 = f.Nom1;
        c_.LblJ1->setText(f.Nom1);
    } else {
        NbJoueurs = 2;
        for (QWidget* w : panneauCamp2())
            w->show();
        E.JoueurQuiJoue = f.JoueurQuiJoue;
        E.NomJ2 = f.Nom1;
        E.NomJ3 = f.Nom2;
        c_.LblJ1->setText(f.Nom1);
        c_.LblJ2->setText(f.Nom2);
        c_.CamB->show();
        // The tokens name their players, as at the start of a game. A tooltip
        // would take a name such as "<b>x" for markup: the name is escaped.
        for (auto [cam, nom] : {std::pair{c_.CamR, &E.NomJ2}, std::pair{c_.CamB, &E.NomJ3}})
            cam->setToolTip(QStringLiteral("<qt>") +
                            (QStringLiteral(" Camemberg de ") + *nom + QStringLiteral(" ")).toHtmlEscaped() +
                            QStringLiteral("</qt>"));
        if (!finie) {
            montrerReprise();
        } else {
            c_.LblInfo2->setText(texteFini);
            montrerPartieFinieADeux();
        }
    }
    afficherEtat();

    PartieModifiee = 0;
    montrerTrianglesTenus();

    if (PartieTerminee == 0)
        c_.LblInfo2->setText(c_.LblInfo2->text() + S + titreAffiche(titre) + S +
                             QStringLiteral("enregistré le:") + S + date + S + heure);
}

bool FrmCJeu::ouvrirPartie()
{
    if (PartieModifiee == 1) {
        E.TexteMessage = QStringLiteral("Enregistrer les modifications apportées à la partie ?");
        const int reponse =
            prog.BoiteMessage(ServiceMessages::OuiNonAnnuler + ServiceMessages::Question, E.TitreProgramme);
        if (reponse == ServiceMessages::Annuler)
            return true;
        // A game that is not on disk after a "Yes" is not replaced: the
        // board stays as it was.
        if (reponse == ServiceMessages::Oui && enregistrerPartie() != Enregistrement::Ecrit)
            return false;
    }
    const std::optional<QString> choix = prog.services.dialogues->ouvrir(
        QStringLiteral("Ouvrir une partie enregistrée ..."), E.DossierParties, Filtre);
    if (!choix)
        return true;
    const QString titre = QFileInfo(*choix).fileName();
    E.DossierParties = dossierDe(*choix);

    QByteArray octets;
    const Fichiers::Lecture lecture = Fichiers::lire(*choix, Partie::TailleMaximale, octets);
    if (lecture == Fichiers::Lecture::Ok || lecture == Fichiers::Lecture::TropGrand)
        FichierPartie = titre;
    if (lecture != Fichiers::Lecture::Ok)
        throw erreurLecture(lecture);
    const LecturePartie lu = Partie::lire(octets);
    if (!lu.fiche)
        throw ErreurExecution(lu.NumeroErreur, lu.TexteErreur);
    // The saved text drops the four characters of the extension.
    if (lu.fiche->PartieTerminee == 0 && titre.size() < 4)
        throw ErreurExecution(ErreurExecution::ArgumentIncorrect);

    // Every check is done: from here the board takes the file whole.
    const QDateTime modifie = QFileInfo(*choix).lastModified();
    poserPartie(*lu.fiche, titre, modifie.toString(QStringLiteral("dd/MM/yyyy")),
                modifie.toString(QStringLiteral("hh:mm:ss")));

    if (lu.fiche->Questionnaire != E.Questionnaire) {
        // The loader enables the board again when the questions are in.
        setEnabled(false);
        E.Questionnaire = lu.fiche->Questionnaire;
        prog.frm3Charge().Load();
    }
    return true;
}

void FrmCJeu::finOuverture()
{
    c_.CmdEnregistre->setEnabled(false);
    if (PartieTerminee == 1) {
        c_.CamR->setEnabled(false);
        c_.CamB->setEnabled(false);
    }
    cacherToutesLesFleches();
}

void FrmCJeu::CmdOuvre_Click()
{
    RenvoiFocus(*this);
    const InstantanePartie avant = prendreInstantane();
    try {
        if (!ouvrirPartie())
            return;
    } catch (const FauteBanc&) {
        throw;
    } catch (...) {
        const QString& S = E.SautLigne;
        E.TexteMessage = QStringLiteral("Fichier erroné.") + S + S + QStringLiteral("Impossible de charger") +
                         QString(12, QLatin1Char(' ')) + S + QStringLiteral("la partie enregistrée.");
        prog.BoiteMessage(ServiceMessages::BoutonOK + ServiceMessages::Critique, E.TitreProgramme);
        const ErreurExecution erreur = Garde::erreurEnCours();
        remettreInstantane(avant);
        // A file that is no saved game: the player's choice, no fault of ours.
        prog.SignalementErreur(104, erreur, true);
    }
    finOuverture();
}
