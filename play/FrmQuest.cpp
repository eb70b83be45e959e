// The question window: load, placement, the start sequence and the wedge
// notice. Judging, the recap, the countdown and the hand-back are in
// FrmQuest_Reponse.cpp.
#include "play/FrmQuest.h"

#include "board/FrmCJeu.h"
#include "core/Categories.h"
#include "core/Typographie.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/ErreurExecution.h"
#include "platform/EtiquetteSurFond.h"
#include "platform/Images.h"
#include "platform/Palette.h"
#include "play/DispositionQuestion.h"
#include "play/FrmQuestC.h"
#include "play/modele/SelectionQuestion.h"

#include <QLabel>
#include <QLineEdit>

namespace D = DispositionQuestion;

namespace {

constexpr float HorsFenetre = D::LargeurFond + 300;
// The window covers the half of the board away from the playing token.
constexpr float EcartVertical = 2200;

QLabel* texte(QWidget* parent, const QString& nom, const QString& caption, const QRectF& r, int points, bool gras,
              const QColor& couleur, Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignTop)
{
    QLabel* l = Controle::Label(parent, nom, caption, float(r.x()), float(r.y()), float(r.width()),
                                float(r.height()));
    Controle::setFont(l, points, gras);
    Controle::setForeColor(l, couleur);
    l->setAlignment(alignement);
    l->setWordWrap(true);
    Controle::rendreTransparent(l);
    return l;
}

EtiquetteSurFond* surFond(QWidget* parent, const QString& nom, const QString& caption, const QRectF& r, int points,
                          Qt::Alignment alignement)
{
    auto* l = new EtiquetteSurFond(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
    Controle::placer(l, float(r.x()), float(r.y()), float(r.width()), float(r.height()));
    l->setAlignment(alignement);
    Controle::setFont(l, points, true);
    Controle::setForeColor(l, Palette::brunOrange());
    return l;
}

} // namespace

FrmQuest::FrmQuest(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("FrmQuest")),
      TimDeb(*this, [this] { TimDeb_Timer(); }, QStringLiteral("TimDeb")),
      TimFrmQuestC(*this, [this] { TimFrmQuestC_Timer(); }, QStringLiteral("TimFrmQuestC")),
      TimVisible(*this, [this] { TimVisible_Timer(); }, QStringLiteral("TimVisible")),
      TimCligno(*this, [this] { TimCligno_Timer(); }, QStringLiteral("TimCligno")),
      TimTps1(*this, [this] { TimTps1_Timer(); }, QStringLiteral("TimTps1")),
      TimTps2(*this, [this] { TimTps2_Timer(); }, QStringLiteral("TimTps2"))
{
    codesPlace({{QStringLiteral("Form_Load"), 128}});
}

void FrmQuest::creerControles()
{
    c_ = Controles{};
    QWidget* w = client();
    using Controle::tableau;
    const QColor encre = Palette::encre();
    const QColor bleu = Palette::verdictBleu();

    // First in the tab order: it takes the focus when the window opens.
    c_.Foc = Controle::FocTexte(w, HorsFenetre, 0);

    c_.ImgFond = Controle::Image(w, QStringLiteral("ImgFond"), QPixmap(), 0, 0);
    c_.ImgMod = Controle::Image(w, QStringLiteral("ImgMod"), Images::image(QStringLiteral("FrmQuest.ImgMod")),
                                HorsFenetre, 0);
    c_.ImgMod->hide();

    // Category pictures: hidden holders, and the six shown ones all at the same place.
    static const char* const Noms[] = {"ImgBle", "ImgRos", "ImgJau", "ImgMar", "ImgVer", "ImgOra"};
    for (int k = 0; k < Categories::Nombre; ++k) {
        const QString suffixe = QString::fromLatin1(Categories::parIndex(k).suffixe);
        c_.ImgMod6[k] = Controle::Image(w, QStringLiteral("ImgMod") + suffixe,
                                        Images::image(QStringLiteral("Categorie") + suffixe), HorsFenetre, 600);
        c_.ImgMod6[k]->hide();
        c_.ImgCat[k] = Controle::Image(w, QString::fromLatin1(Noms[k]), QPixmap(), float(D::ImageCategorie.x()),
                                       float(D::ImageCategorie.y()));
        Controle::placer(c_.ImgCat[k], float(D::ImageCategorie.x()), float(D::ImageCategorie.y()),
                         float(D::ImageCategorie.width()), float(D::ImageCategorie.height()));
        c_.ImgCat[k]->hide();
    }
    c_.LblType = texte(w, QStringLiteral("LblType"), QString(), D::Titre, 9, true, encre, Qt::AlignHCenter | Qt::AlignTop);
    c_.LblType->hide();

    // The question and the four proposals, each beside its answer button.
    c_.LblQue = texte(w, QStringLiteral("LblQue"), QString(), D::Question, 10, true, encre,
                      Qt::AlignLeft | Qt::AlignVCenter);
    static const float Tops[] = {0, 1440, 1770, 2100, 2430};
    for (int i = 1; i <= 4; ++i) {
        c_.LblR[i] = texte(w, QStringLiteral("LblR%1").arg(i), QString(),
                           QRectF(D::LeftProposition, Tops[i] + 30, D::LargeurProposition, D::HauteurProposition), 9,
                           false, encre);
        c_.LblR[i]->setWordWrap(false);
        chameleonButton* b = Controle::BoutonJeu(w, tableau(QStringLiteral("CmdRep"), i), QStringLiteral(" %1").arg(i),
                                                 D::LeftBouton, Tops[i], D::LargeurBouton, D::HauteurBouton);
        Controle::setFont(b, 9, true);
        relier(b, &QAbstractButton::clicked, QStringLiteral("CmdRep_Click"), [this, i] { CmdRep_Click(i); });
        c_.CmdRep[i] = b;
    }

    // The wedge notice: a badge with its text over it.
    c_.ShaCam = Controle::Image(w, QStringLiteral("ShaCam"), Images::image(QStringLiteral("FrmQuest.ShaCam")),
                                float(D::Notice.x()), float(D::Notice.y()));
    c_.ShaCam->hide();
    c_.LblCam = texte(w, QStringLiteral("LblCam"), QString(), D::Notice.adjusted(60, 60, -60, -60), 8, true,
                      Palette::encre(), Qt::AlignHCenter | Qt::AlignVCenter);
    c_.LblCam->hide();

    // The verdict.
    c_.LblInd1 = texte(w, QStringLiteral("LblInd1"), QString(), D::Verdict, 14, true, bleu);
    c_.LblRep1 = texte(w, QStringLiteral("LblRep1"), QString(), D::ReponseEtait, 9, false, encre);
    c_.LblRep = texte(w, QStringLiteral("LblRep"), QString(), D::Reponse, 11, true, bleu);
    c_.LblInd2 = texte(w, QStringLiteral("LblInd2"), QString(), D::Detail, 9, false, encre);
    for (QLabel* l : {c_.LblInd1, c_.LblRep1, c_.LblRep, c_.LblInd2})
        l->hide();
    c_.CmdContinuer = Controle::BoutonJeu(w, QStringLiteral("CmdContinuer"), QStringLiteral("Continuer"),
                                          float(D::Continuer.x()), float(D::Continuer.y()),
                                          float(D::Continuer.width()), float(D::Continuer.height()));
    Controle::setFont(c_.CmdContinuer, 9, true);
    c_.CmdContinuer->hide();
    relier(c_.CmdContinuer, &QAbstractButton::clicked, QStringLiteral("CmdContinuer_Click"),
           [this] { CmdContinuer_Click(); });
    c_.LblLaQue = texte(w, QStringLiteral("LblLaQue"), QStringLiteral("Revoir la question"), D::Revoir, 8, false,
                        encre, Qt::AlignRight | Qt::AlignVCenter);
    c_.LblLaQue->hide();
    c_.CmdLaQue = Controle::BoutonJeu(w, QStringLiteral("CmdLaQue"), QStringLiteral("?"), float(D::BoutonRevoir.x()),
                                      float(D::BoutonRevoir.y()), float(D::BoutonRevoir.width()),
                                      float(D::BoutonRevoir.height()));
    Controle::setFont(c_.CmdLaQue, 8, true);
    c_.CmdLaQue->hide();
    relier(c_.CmdLaQue, &QAbstractButton::clicked, QStringLiteral("CmdLaQue_Click"), [this] { CmdLaQue_Click(); });

    // The countdown: it draws its piece of the skin itself, so that a new
    // second repaints its own label only.
    c_.LblTps = surFond(w, QStringLiteral("LblTps"), QStringLiteral("0"), D::Temps, 14,
                        Qt::AlignHCenter | Qt::AlignVCenter);
    c_.LbCli[0] = surFond(w, tableau(QStringLiteral("LbCli"), 0), QStringLiteral(">>>"), D::FlecheGauche, 10,
                          Qt::AlignRight | Qt::AlignVCenter);
    c_.LbCli[1] = surFond(w, tableau(QStringLiteral("LbCli"), 1), QStringLiteral("<<<"), D::FlecheDroite, 10,
                          Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* l : {c_.LblTps, c_.LbCli[0], c_.LbCli[1]})
        l->hide();

    c_.glisser = new GlisserFenetre(*this, w);
    for (QWidget* s : {static_cast<QWidget*>(c_.ImgFond), static_cast<QWidget*>(c_.LblQue),
                       static_cast<QWidget*>(c_.LblRep)})
        c_.glisser->suivre(s);
    for (int i = 1; i <= 4; ++i)
        c_.glisser->suivre(c_.LblR[i]);
}

void FrmQuest::Form_Load()
{
    // A new question: its fields start empty.
    NumeroQuestion = 0;
    TexteReponse.clear();
    NumeroBonneReponse = 0;
    TexteQuestion.clear();
    TexteR1.clear(), TexteR2.clear(), TexteR3.clear(), TexteR4.clear();
    ReponseChoisie.clear();
    SecondesEcoulees = 0;
    erreurAuChargement_ = false;
    attenteCategorie_ = false;

    CompteurClignotement = 0;
    TimDeb.setInterval(100);
    try {
        HabillageFenetre(*this, c_.ImgFond, c_.ImgMod->pixmap(), 0, 0);
        for (EtiquetteSurFond* l : {c_.LblTps, c_.LbCli[0], c_.LbCli[1]})
            l->setFond(c_.ImgMod->pixmap());

        const FrmCJeu& plateau = prog.frmCJeu();
        setLeft(plateau.Left() + (plateau.Width() - Width()) / 2);
        const float milieu = plateau.Top() + (plateau.Height() - Height()) / 2;
        if (E.JoueurQuiJoue <= 2) {
            const float pion = plateau.topPion(E.JoueurQuiJoue == 2 ? 2 : 1);
            setTop(pion > plateau.topCentre() ? milieu - EcartVertical : milieu + EcartVertical);
        }

        try {
            for (int k = 0; k < Categories::Nombre; ++k)
                c_.ImgCat[k]->setPixmap(c_.ImgMod6[k]->pixmap());
        } catch (...) {
        }
    } catch (const ErreurExecution& e) {
        if (e.NumeroErreur() == ErreurExecution::FichierIntrouvable) {
            erreurAuChargement_ = true;
            prog.SignalementErreur(128, e);
        }
    } catch (const std::exception&) {
    }
}

void FrmQuest::TimDeb_Timer()
{
    if (E.TypeCase == QLatin1String("CasN") || E.TypeCase == QLatin1String("CasQ")) {
        SubTypeQuestion();
    } else if (E.TypeCase == QLatin1String("CasC")) {
        // The players choose the category first; the sequence goes on when
        // the category-choice window closes (reprendreApresChoix), while
        // every timer and click keeps running.
        TimDeb.setInterval(0);
        attenteCategorie_ = true;
        TimFrmQuestC.setInterval(500);
        return;
    }
    suiteDuDemarrage();
}

void FrmQuest::TimFrmQuestC_Timer()
{
    TimFrmQuestC.setInterval(0);
    FrmQuestC& choix = prog.frmQuestC();
    choix.Load();
    choix.Show();
}

void FrmQuest::reprendreApresChoix()
{
    if (!Charge() || !attenteCategorie_ || E.CategorieChoisie != 1)
        return;
    attenteCategorie_ = false;
    E.CategorieChoisie = 0;
    SubTypeQuestion();
    suiteDuDemarrage();
}

void FrmQuest::suiteDuDemarrage()
{
    // The wedge notice, when a right answer is worth a wedge.
    const int camp = E.JoueurQuiJoue == 0 || E.JoueurQuiJoue == 1 ? 1 : 2;
    const int k = Categories::indexDuCode(E.Categorie);
    const bool acquis = k >= 0 && E.triangles(camp)[static_cast<size_t>(k)] != 0;
    if ((E.TypeCase == QLatin1String("CasQ") || E.TypeCase == QLatin1String("CasC")) && E.nbTriangles(camp) != 6 &&
        !acquis) {
        const QString& S = E.SautLigne;
        c_.LblCam->setText(QStringLiteral(" Attention !") + S + QStringLiteral("Question") + S +
                           QStringLiteral("valant pour") + S + QStringLiteral("un camembert"));
        montrerNotice(true);
        TimCligno.setInterval(500);
    }

    if (!erreurAuChargement_)
        TimVisible.setInterval(500);

    if (E.Minut == 1) {
        SecondesEcoulees = 0;
        debutDecompte_ = horloge().maintenant();
        c_.LblTps->setText(QString::number(E.Duree));
        c_.LblTps->show();
        TimTps1.setInterval(1000);
    }
    TimDeb.setInterval(0);
}

void FrmQuest::TimVisible_Timer()
{
    TimVisible.setInterval(0);
    Show();
    RenvoiFocus(*this);
}

void FrmQuest::montrerNotice(bool visible)
{
    c_.ShaCam->setVisible(visible);
    c_.LblCam->setVisible(visible);
    if (visible)
        c_.LblCam->raise();
}

void FrmQuest::TimCligno_Timer()
{
    ++CompteurClignotement;
    if (CompteurClignotement <= 10) {
        montrerNotice(c_.LblCam->isHidden());
    } else {
        TimCligno.setInterval(0);
        montrerNotice(false);
    }
}

void FrmQuest::SubTypeQuestion()
{
    const int prise = SelectionQuestion::prendre(E.PositionsQuestions, E.Questionnaire, E.Categorie);
    E.ReponseJuste = 0;
    if (prise > 0)
        NumeroQuestion = static_cast<std::int16_t>(prise);

    const int k = Categories::indexDuCode(E.Categorie);
    if (k >= 0) {
        c_.ImgCat[k]->show();
        c_.LblType->setText(QString::fromUtf8(Categories::parIndex(k).titreQuestion));
        c_.LblType->show();
        // A taken position is always 1..75; a bad questionnaire leaves the
        // number as it was, which may name no entry.
        if (NumeroQuestion >= 1 && NumeroQuestion <= BanqueQuestions::Taille) {
            const FicheQuestion& q = E.banque(k)[NumeroQuestion];
            TexteQuestion = q.Question;
            TexteR1 = q.Proposition1;
            TexteR2 = q.Proposition2;
            TexteR3 = q.Proposition3;
            TexteR4 = q.Proposition4;
            TexteReponse = q.Reponse;
            NumeroBonneReponse = q.NumeroReponse;
        }
    }
    // The bank's own texts are kept for the recap and the judging; the
    // captions only tie "?", "!", "«" and "»" to their words.
    c_.LblQue->setText(Typographie::espacesInsecables(TexteQuestion));
    const std::array<const QString*, 5> textes{nullptr, &TexteR1, &TexteR2, &TexteR3, &TexteR4};
    for (int i = 1; i <= 4; ++i)
        c_.LblR[i]->setText(Typographie::espacesInsecables(*textes[i]));
}
