#include "play/FrmFin.h"

#include "board/FrmCJeu.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/ErreurExecution.h"
#include "platform/Images.h"
#include "platform/Palette.h"
#include "play/modele/Scores.h"
#include "shell/Modale1.h"

#include <QDateTime>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr float px(float pixels) { return pixels * 15; }
// Text column, right of the ring.
constexpr float TexteLeft = 180, TexteLargeur = 466;
constexpr float AnneauX = 92, AnneauY = 184, AnneauRayon = 56, Part = 44;
constexpr float HorsFenetre = 700;

const char* const NomsParts[6] = {"AnneauBle", "AnneauJau", "AnneauMar", "AnneauRos", "AnneauVer", "AnneauOra"};
const char* const NomsModeles[6] = {"ImgModBle", "ImgModJau", "ImgModMar", "ImgModRos", "ImgModVer", "ImgModOra"};

} // namespace

FrmFin::FrmFin(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("FrmFin")),
      TimDeb(*this, [this] { TimDeb_Timer(); }, QStringLiteral("TimDeb")),
      TimAnime(*this, [this] { TimAnime_Timer(); }, QStringLiteral("TimAnime")),
      TimCligno(*this, [this] { TimCligno_Timer(); }, QStringLiteral("TimCligno")),
      TimQuitte(*this, [this] { TimQuitte_Timer(); }, QStringLiteral("TimQuitte"))
{
    codesPlace({{QStringLiteral("TimDeb_Timer"), 119}});
}

void FrmFin::creerControles()
{
    c_ = Controles{};
    QWidget* w = client();
    using namespace Controle;

    c_.ImgFond = Image(w, QStringLiteral("ImgFond"), QPixmap(), 0, 0);
    c_.ImgF = Image(w, QStringLiteral("ImgF"), Images::image(QStringLiteral("FinFond")), px(HorsFenetre), 0);
    c_.ImgF->hide();
    for (int c = 0; c < 6; ++c) {
        c_.ImgMod[c] = Image(w, QString::fromLatin1(NomsModeles[c]), Images::image(QString::fromLatin1(NomsParts[c])),
                             px(HorsFenetre), px(40 + 50 * c));
        c_.ImgMod[c]->hide();
    }
    // The six places of the ring, place 1 at the top, then clockwise.
    for (int i = 1; i <= 6; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + 60.0 * (i - 1));
        const float x = AnneauX + float(AnneauRayon * std::cos(a)) - Part / 2;
        const float y = AnneauY + float(AnneauRayon * std::sin(a)) - Part / 2;
        c_.Img[i] = Image(w, tableau(QStringLiteral("Img"), i), QPixmap(), px(x), px(y));
        placer(c_.Img[i], px(x), px(y), px(Part), px(Part));
    }

    auto ligne = [&](const QString& nom, float top, float hauteur, const QColor& couleur, int points, bool gras) {
        QLabel* l = Label(w, nom, QString(), px(TexteLeft), px(top), px(TexteLargeur), px(hauteur));
        setForeColor(l, couleur);
        setFont(l, points, gras);
        l->setAlignment(Qt::AlignCenter);
        rendreTransparent(l);
        return l;
    };
    c_.LblCligno = ligne(QStringLiteral("LblCligno"), 16, 22, Palette::categorieOrange(), 10, true);
    c_.LblCligno->setText(QStringLiteral("Vous avez réalisé un des meilleurs scores"));
    c_.LblCligno->hide();
    c_.Lin[1] = Controle::Forme(w, tableau(QStringLiteral("Lin"), 1), Palette::categorieOrange(), px(TexteLeft + 40), px(12),
                      px(TexteLargeur - 80), px(2));
    c_.Lin[0] = Controle::Forme(w, tableau(QStringLiteral("Lin"), 0), Palette::categorieOrange(), px(TexteLeft + 40), px(40),
                      px(TexteLargeur - 80), px(2));
    for (QFrame* l : c_.Lin)
        l->hide();

    c_.Lbl[0] = ligne(tableau(QStringLiteral("Lbl"), 0), 48, 36, Palette::jaune(), 15, true);
    c_.Lbl[0]->setText(QStringLiteral("Bravo !"));
    // Seven lines in three groups: the last answer, the score, the comment.
    const float tops[8] = {0, 92, 114, 144, 166, 198, 220, 242};
    for (int i = 1; i <= 7; ++i)
        c_.Lbl[i] = ligne(tableau(QStringLiteral("Lbl"), i), tops[i], 22, Palette::blanc(), 9, false);

    c_.CmdFerme = BoutonJeu(w, QStringLiteral("CmdFerme"), QStringLiteral("Fermer"),
                            px(TexteLeft + TexteLargeur / 2 - 60), px(306), px(120), px(32));
    setFont(c_.CmdFerme, 10, true);
    relier(c_.CmdFerme, &QAbstractButton::clicked, QStringLiteral("CmdFerme_Click"), [this] { CmdFerme_Click(); });
}

void FrmFin::Form_Load()
{
    NbClignotements = 0;
    Qualifie = 0;
    // Errors here are ignored one by one: each step stands alone.
    HabillageFenetre(*this, c_.ImgFond, c_.ImgF->pixmap(), 0, 0);
    // Centred in the frame, raised a little, never above its top.
    const Modale1& cadre = prog.modale1();
    Move((cadre.Width() - Width()) / 2, std::max(0.0f, (cadre.Height() - Height()) / 2 - 700));
    for (int c = 0; c < 6; ++c)
        c_.Img[c + 1]->setPixmap(c_.ImgMod[c]->pixmap());
    TimDeb.setInterval(250);
}

void FrmFin::TimDeb_Timer()
{
    try {
        resultat();
    } catch (const ErreurExecution& e) {
        prog.SignalementErreur(119, e, true);
    }
    TimAnime.setInterval(220);
}

void FrmFin::resultat()
{
    LigneScore.clear();
    prog.JouerSon(QStringLiteral("WSon06.wav"));
    Show();
    TimDeb.setInterval(0);

    int camp = 0;
    QString N;
    if (E.TypePartie == 1) {
        camp = 1, N = E.NomJ1;
    } else if (E.TypePartie == 2 && E.JoueurQuiJoue == 1) {
        camp = 1, N = E.NomJ2;
    } else if (E.TypePartie == 2 && E.JoueurQuiJoue == 2) {
        camp = 2, N = E.NomJ3;
    } else {
        return;
    }
    const FrmCJeu::Bilan bilan = prog.frmCJeu().bilan(camp);
    const QString& X = bilan.score;
    bool ok = false;
    const double valeur = X.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(valeur))
        throw ErreurExecution(ErreurExecution::TypeIncompatible);
    const long s = std::lround(std::fabs(valeur));

    c_.Lbl[0]->setText(QStringLiteral("Bravo ") + N + QStringLiteral(" !"));
    c_.Lbl[1]->setText(QStringLiteral("Vous avez répondu correctement"));
    c_.Lbl[2]->setText(QStringLiteral("à  la  dernière  question  de  la  partie."));
    c_.Lbl[3]->setText(QStringLiteral("Votre score, en pourcentage, est de ") + X + QStringLiteral(" %."));
    c_.Lbl[4]->setText(QStringLiteral("Soit ") + bilan.justes + QStringLiteral(" bonnes réponses pour ") +
                       bilan.posees + QStringLiteral(" questions posées."));
    if (s < 51) {
        c_.Lbl[5]->setText(QStringLiteral("Votre score de ") + X + QStringLiteral(" % reste cependant très moyen."));
        c_.Lbl[6]->setText(QStringLiteral("Je suis sur qu'avec un peu d'entraînement vous"));
        c_.Lbl[7]->setText(QStringLiteral("pourrez certainement faire mieux..."));
    } else if (s <= 74) {
        c_.Lbl[5]->setText(QStringLiteral("Votre score de ") + X + QStringLiteral(" % est tout à fait respectable,"));
        c_.Lbl[6]->setText(QStringLiteral("mais je suis sur qu'avec un peu d'entraînement"));
        c_.Lbl[7]->setText(QStringLiteral("vous pourrez certainement faire mieux..."));
    } else {
        c_.Lbl[5]->setText(QStringLiteral("Félicitations !  Votre résultat, qui est de ") + X +
                           QStringLiteral(" % , est tout"));
        c_.Lbl[6]->setText(QStringLiteral("à fait remarquable, mais insuffisant pour entrer dans la"));
        c_.Lbl[7]->setText(QStringLiteral("liste des meilleurs scores. Une prochaine fois peut-être."));
    }

    if (!Scores::QualificationScore(E.cheminProgramme(QString::fromLatin1(Scores::NomFichier)), std::fabs(valeur)))
        return;
    Qualifie = 1;
    for (QFrame* l : c_.Lin)
        l->show();
    if (s > 74) {
        c_.Lbl[5]->setText(QStringLiteral("Votre score de ") + X +
                           QStringLiteral(" % est tout à fait remarquable, et sera"));
        c_.Lbl[6]->setText(QStringLiteral("classé  parmi  les  meilleurs  résultats.  Félicitations !"));
        c_.Lbl[7]->setText(QStringLiteral("Vous  êtes  déclaré  maître  es  '' Savarix ''."));
    }
    TimCligno.setInterval(500);

    const QDateTime maintenant = QDateTime::currentDateTime();
    LigneScore = Scores::FicheScore(X, maintenant.toString(QStringLiteral("dd/MM/yy")),
                                    maintenant.toString(QStringLiteral("hh:mm")), N, E.Questionnaire);
}

void FrmFin::TimAnime_Timer()
{
    PositionAnneau = static_cast<std::int16_t>(PositionAnneau + 1);
    if (PositionAnneau > 6)
        PositionAnneau = 1;
    for (int c = 0; c < 6; ++c)
        c_.Img[(c + PositionAnneau) % 6 + 1]->setPixmap(c_.ImgMod[c]->pixmap());
    if (NbClignotements > 30) {
        NbClignotements = static_cast<std::int16_t>(NbClignotements + 1);
        if (NbClignotements > 40)
            TimAnime.setInterval(0);
    }
}

void FrmFin::TimCligno_Timer()
{
    NbClignotements = static_cast<std::int16_t>(NbClignotements + 1);
    if (NbClignotements < 31) {
        c_.LblCligno->setVisible(!c_.LblCligno->isVisible());
        return;
    }
    TimCligno.setInterval(0);
    c_.LblCligno->hide();
    for (QFrame* l : c_.Lin)
        l->hide();
}

void FrmFin::CmdFerme_Click()
{
    // One closing per screen: a second click while it closes would ask and record twice.
    c_.CmdFerme->setEnabled(false);
    if (Qualifie == 1) {
        const QString& S = E.SautLigne;
        E.TexteMessage = QStringLiteral("                                Bravo !") + S + S +
                         QStringLiteral("VOUS ENTREZ DANS LES 30 MEILLEURS SCORES              ") + S + S +
                         QStringLiteral("Voulez-vous inscrire ce résultat dans le tableau") + S +
                         QStringLiteral("           récapitulant les meilleurs scores ?") + S + S;
        if (prog.BoiteMessage(ServiceMessages::OuiNon + ServiceMessages::Exclamation,
                              QStringLiteral("Enregistrement...")) == ServiceMessages::Oui) {
            try {
                Scores::AjoutScore(E.cheminProgramme(QString::fromLatin1(Scores::NomFichier)), LigneScore);
                prog.frmCJeu().montrerScoresBientot();
            } catch (const ErreurExecution& e) {
                prog.SignalementErreur(119, e, true);
            }
        }
    }
    TimQuitte.setInterval(500);
}

void FrmFin::TimQuitte_Timer()
{
    TimQuitte.setInterval(0);
    Unload();
}

void FrmFin::Form_Unload(int&) { prog.frmCJeu().setEnabled(true); }
