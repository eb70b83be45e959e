#include "quiz/FrmEntraine.h"
#include "quiz/EtiquettesQuizz.h"

#include "core/Categories.h"
#include "core/Typographie.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/ErreurExecution.h"
#include "platform/Images.h"
#include "platform/Palette.h"
#include "quiz/DispositionQuizz.h"
#include "quiz/FrmEponse.h"
#include "shell/Frm2Dem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

namespace D = DispositionQuizz;

QColor orange() { return Palette::bgr(0x0080FF); }
QColor gris() { return Palette::bgr(0x808080); }
QColor eteint() { return Palette::grisClair(); }

// Runs a handler when its control takes the focus.
class SurFocus : public QObject {
public:
    SurFocus(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            f_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> f_;
};

} // namespace

FrmEntraine::FrmEntraine(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("FrmEntraine")),
      TimScore(*this, [this] { TimScore_Timer(); }, QStringLiteral("TimScore")),
      TimQuest(*this, [this] { TimQuest_Timer(); }, QStringLiteral("TimQuest")),
      TimDeb(*this, [this] { TimDeb_Timer(); }, QStringLiteral("TimDeb")),
      TimA1(*this, [this] { TimA_Timer(1); }, QStringLiteral("TimA1")),
      TimA2(*this, [this] { TimA_Timer(2); }, QStringLiteral("TimA2")),
      TimA3(*this, [this] { TimA_Timer(3); }, QStringLiteral("TimA3")),
      TimA4(*this, [this] { TimA_Timer(4); }, QStringLiteral("TimA4")),
      TimChrono(*this, [this] { TimChrono_Timer(); }, QStringLiteral("TimChrono")),
      TimLoadReponse(*this, [this] { TimLoadReponse_Timer(); }, QStringLiteral("TimLoadReponse")),
      TimFin(*this, [this] { TimFin_Timer(); }, QStringLiteral("TimFin")),
      TimFinBis(*this, [this] { TimFinBis_Timer(); }, QStringLiteral("TimFinBis"))
{
    codesPlace({{QStringLiteral("Form_Load"), 113}});
}

// ------------------------------------------------------------------ controls

void FrmEntraine::creerControles()
{
    c = Controles{};
    setBordure(Bordure::Titre);
    setCaption(QStringLiteral("   "));
    // The thin strip the border leaves beside the picture takes its edge colour.
    setBackColor(Palette::boisFonce());
    QWidget* w = client();
    using namespace Controle;

    // The focus holder first, beyond the right edge.
    c.Foc = FocBouton(w, D::LargeurFond + 300, 120);

    c.ImgFond = Image(w, QStringLiteral("ImgFond"), QPixmap(), 0, 0);
    c.ImgF = Image(w, QStringLiteral("ImgF"), Images::image(QStringLiteral("FrmEntraine.ImgF")), D::LargeurFond + 300,
                   600);
    c.ImgF->hide();

    for (int k = 0; k < Categories::Nombre; ++k) {
        c.Images[static_cast<size_t>(k)] =
            Image(w, Categories::controleImageQuizz(k), QPixmap(), float(D::ImageCategorie.x()),
                  float(D::ImageCategorie.y()));
        placer(c.Images[static_cast<size_t>(k)], float(D::ImageCategorie.x()), float(D::ImageCategorie.y()),
               float(D::ImageCategorie.width()), float(D::ImageCategorie.height()));
        c.Images[static_cast<size_t>(k)]->hide();
    }

    c.LblQue = texteTransparent(w, QStringLiteral("LblQue"), QString(), D::Question,
                                Qt::AlignHCenter | Qt::AlignTop, 12, Palette::creme());
    for (int i = 1; i <= 4; ++i) {
        const QRectF r(D::LeftReponse, D::topReponse(i), D::LargeurReponse, D::HauteurReponse);
        c.LblR[static_cast<size_t>(i)] = texteTransparent(w, QStringLiteral("LblR%1").arg(i), QString(), r,
                                                          Qt::AlignCenter, 11, Palette::creme());
        auto* b = BoutonJeu(w, tableau(QStringLiteral("CmdRep"), i), QStringLiteral(" %1").arg(i),
                            D::LeftBoutonReponse,
                            D::topReponse(i) + (D::HauteurReponse - D::HauteurBoutonReponse) / 2,
                            D::LargeurBoutonReponse, D::HauteurBoutonReponse);
        setFont(b, 11, true);
        b->hide();
        c.CmdRep[static_cast<size_t>(i)] = b;
        relier(b, &QAbstractButton::clicked, QStringLiteral("CmdRep_Click"), [this, i] { CmdRep_Click(i); });
    }

    // Score panel.
    const float x0 = float(D::PanneauScore.x()) + 180;
    auto libelle = [&](int index, const QString& caption, float left, float top, float width,
                       Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter) {
        QLabel* l = texteTransparent(w, tableau(QStringLiteral("Lbl"), index), caption, QRectF(left, top, width, 300),
                                     alignement, 10, eteint());
        c.Lbl[static_cast<size_t>(index)] = l;
        return l;
    };
    libelle(5, QStringLiteral("Question"), x0, 330, 1020);
    c.LblQ = texteTransparent(w, QStringLiteral("LblQ"), QString(), QRectF(x0 + 960, 330, 1140, 300),
                              Qt::AlignRight | Qt::AlignVCenter, 10, eteint());
    libelle(0, QStringLiteral("Exactes :"), x0, 960, 1200);
    c.LblExacte = texteTransparent(w, QStringLiteral("LblExacte"), QStringLiteral("0"),
                                   QRectF(x0 + 1200, 960, 900, 300), Qt::AlignRight | Qt::AlignVCenter, 10, eteint());
    libelle(2, QStringLiteral("Fausses :"), x0, 1320, 1200);
    c.LblFausse = texteTransparent(w, QStringLiteral("LblFausse"), QStringLiteral("0"),
                                   QRectF(x0 + 1200, 1320, 900, 300), Qt::AlignRight | Qt::AlignVCenter, 10, eteint());
    libelle(3, QStringLiteral("SCORE :"), x0, 1710, 1080);
    c.LblScore = texteTransparent(w, QStringLiteral("LblScore"), QStringLiteral("0"), QRectF(x0 + 1080, 1680, 720, 360),
                                  Qt::AlignRight | Qt::AlignVCenter, 13, eteint());
    libelle(4, QStringLiteral("%"), x0 + 1830, 1710, 270);

    c.LblBas = Label(w, QStringLiteral("LblBas"), QString(), float(D::Jauge.x()), float(D::Jauge.y()),
                     float(D::Jauge.width()), float(D::Jauge.height()));
    c.LblBas->setFrameStyle(QFrame::Box | QFrame::Plain);
    c.LblBas->setLineWidth(1);
    Controle::setBackColor(c.LblBas, Palette::encre());
    setForeColor(c.LblBas, Palette::sable());
    c.ImgSCO = Image(w, QStringLiteral("ImgSCO"), Images::image(QStringLiteral("FrmEntraine.ImgSCO")),
                     float(D::Jauge.x()) + 30, float(D::Jauge.y()));
    c.ImgSCO->setScaledContents(true);
    placer(c.ImgSCO, float(D::Jauge.x()) + 30, float(D::Jauge.y()), float(D::Jauge.width()) - 60, 0);
    c.ImgSCO->hide();
    // Scale marks beside the gauge, each on its level.
    const std::pair<int, int> marques[] = {{7, 25}, {8, 0}, {9, 50}, {10, 75}};
    for (auto [index, niveau] : marques) {
        const float y = float(D::Jauge.y() + D::Jauge.height() * (1.0 - niveau / 100.0)) - 120;
        QLabel* l = libelle(index, QString::number(niveau), float(D::Jauge.x()) - 660, y, 540,
                            Qt::AlignRight | Qt::AlignVCenter);
        Controle::placer(l, float(D::Jauge.x()) - 660, y, 540, 240);
        setFont(l, 8, true);
        setForeColor(l, Palette::sable());
    }

    // Countdown display.
    const float yc = float(D::Chrono.y()) + 60;
    c.LblMN = texteSurFond(w, QStringLiteral("LblMN"), QStringLiteral("30"),
                           QRectF(D::Chrono.x() + 60, yc, 780, 600), Qt::AlignRight | Qt::AlignVCenter, 22,
                           Palette::jaune());
    c.LblPoint = texteSurFond(w, QStringLiteral("LblPoint"), QStringLiteral(":"),
                              QRectF(D::Chrono.x() + 840, yc, 300, 600), Qt::AlignCenter, 22, Palette::jaune());
    c.LblSe = texteSurFond(w, QStringLiteral("LblSe"), QStringLiteral("00"),
                           QRectF(D::Chrono.x() + 1140, yc, 780, 600), Qt::AlignLeft | Qt::AlignVCenter, 22,
                           Palette::jaune());

    // Set-up band.
    const float yb1 = float(D::Bandeau.y()) + 150, yb2 = float(D::Bandeau.y()) + 510;
    auto caseACocher = [&](const QString& nom, const QString& caption, float left, float top, float width,
                           bool coche, const QString& bulle) {
        QCheckBox* k = Case(w, nom, caption, left, top, width, 300);
        k->setChecked(coche);
        k->setToolTip(bulle);
        setFont(k, 10, true);
        // Only the caption is light: the tick keeps its dark ink on the white box.
        QPalette pal = k->palette();
        pal.setColor(QPalette::WindowText, Palette::creme());
        k->setPalette(pal);
        rendreTransparent(k);
        return k;
    };
    c.ChkChrono = caseACocher(QStringLiteral("ChkChrono"), QString(), 360, yb1, 300, false,
                              QStringLiteral("Minutage des questions"));
    c.Lbl[6] = texteTransparent(w, tableau(QStringLiteral("Lbl"), 6), QStringLiteral("Chronométrer le jeu"),
                                QRectF(690, yb1, 2340, 300), Qt::AlignLeft | Qt::AlignVCenter, 10, Palette::creme());
    c.Cbo = Liste(w, QStringLiteral("Cbo"), 360, yb2, 1560, 345);
    c.Cbo->addItems({QStringLiteral("10 sec"), QStringLiteral("20 sec"), QStringLiteral("30 sec"),
                     QStringLiteral("60 sec")});
    c.Cbo->setCurrentIndex(-1);
    setFont(c.Cbo, 10);
    c.TxtCbo = Texte(w, QStringLiteral("TxtCbo"), QStringLiteral("30 sec"), 390, yb2 + 30, 1170, 285);
    c.TxtCbo->setFrame(false);
    setFont(c.TxtCbo, 10);
    // A click on the overlay reaches the list beneath it.
    c.TxtCbo->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    c.TxtCbo->installEventFilter(new SurFocus(c.TxtCbo, [this] {
        executer(QStringLiteral("TxtCbo_GotFocus"), [this] { TxtCbo_GotFocus(); });
    }));

    c.ChkAlea = caseACocher(QStringLiteral("ChkAlea"), QString(), 3300, yb1, 300, true,
                            QStringLiteral("Choix du tirage des questions"));
    c.LblAlea = texteTransparent(w, QStringLiteral("LblAlea"), QStringLiteral("Tirage  en  liste"),
                                 QRectF(3630, yb1, 2400, 300), Qt::AlignLeft | Qt::AlignVCenter, 10, Palette::creme());
    c.ChkSon = caseACocher(QStringLiteral("ChkSon"), QStringLiteral("Sons"), 3300, yb2 + 15, 960, true,
                           QStringLiteral("Sons en/hors service"));

    c.CmdInfo1 = BoutonJeu(w, QStringLiteral("CmdInfo1"), QStringLiteral("Info"), float(D::Info.x()),
                           float(D::Info.y()), float(D::Info.width()), float(D::Info.height()),
                           chameleonButton::StyleBoutonClair);
    c.CmdInfo1->setToolTip(QStringLiteral("Aide"));
    c.CmdJouer = BoutonJeu(w, QStringLiteral("CmdJouer"), QStringLiteral("Jouer"), float(D::Jouer.x()),
                           float(D::Jouer.y()), float(D::Jouer.width()), float(D::Jouer.height()));
    c.CmdJouer->setToolTip(QStringLiteral("Commencer la partie"));
    c.CmdFerme = BoutonJeu(w, QStringLiteral("CmdFerme"), QStringLiteral("Fermer"), float(D::Fermer.x()),
                           float(D::Fermer.y()), float(D::Fermer.width()), float(D::Fermer.height()));
    c.CmdFerme->setToolTip(QStringLiteral("Quitter le jeu"));
    for (chameleonButton* b : {c.CmdInfo1, c.CmdJouer, c.CmdFerme})
        setFont(b, 10, true);

    relier(c.Cbo, &QComboBox::activated, QStringLiteral("Cbo_Click"), [this] { Cbo_Click(); });
    relier(c.ChkChrono, &QCheckBox::clicked, QStringLiteral("ChkChrono_Click"), [this] { ChkChrono_Click(); });
    relier(c.ChkAlea, &QCheckBox::clicked, QStringLiteral("ChkAlea_Click"), [this] { ChkAlea_Click(); });
    relier(c.CmdInfo1, &QAbstractButton::clicked, QStringLiteral("CmdInfo1_Click"), [this] { CmdInfo1_Click(); });
    relier(c.CmdJouer, &QAbstractButton::clicked, QStringLiteral("CmdJouer_Click"), [this] { CmdJouer_Click(); });
    relier(c.CmdFerme, &QAbstractButton::clicked, QStringLiteral("CmdFerme_Click"), [this] { CmdFerme_Click(); });

    c.glisser = new GlisserFenetre(*this, w);
    c.glisser->suivre(c.ImgFond);
    c.glisser->suivre(c.LblQue);
    for (int i = 1; i <= 4; ++i)
        c.glisser->suivre(c.LblR[static_cast<size_t>(i)]);
}

// ------------------------------------------------------------------- loading

void FrmEntraine::Form_Load()
{
    QuestionCourante = 0;
    QuizzFini = 0;
    PositionTirage = 0;
    ImageCligno = 0;
    ChronoArme = 0;
    FinChrono = 0;
    enFermeture_ = false;
    NumeroBonneReponse = 0;
    TitreCategorie.clear();
    TexteR.fill(QString());
    OrdreTirage.effacer();
    try {
        const QPixmap fond = c.ImgF->pixmap();
        if (fond.isNull())
            throw ErreurExecution(481, QStringLiteral("Image incorrecte"));
        HabillageFenetre(*this, c.ImgFond, fond, 90, 460);
        for (EtiquetteSurFond* l : {c.LblMN, c.LblPoint, c.LblSe})
            l->setFond(fond);
        CentrageModale(*this);
    } catch (const ErreurExecution& e) {
        prog.SignalementErreur(113, e);
    }
    TimDeb.setInterval(200);
    // A missing picture leaves its place empty.
    for (int k = 0; k < Categories::Nombre; ++k) {
        const QString nom = Categories::imageQuizz(k);
        if (Images::connue(nom))
            c.Images[static_cast<size_t>(k)]->setPixmap(Images::image(nom));
    }
    Controle::rendreTransparent(c.LblQue);
    for (int i = 1; i <= 4; ++i)
        Controle::rendreTransparent(c.LblR[static_cast<size_t>(i)]);
}

void FrmEntraine::TimDeb_Timer()
{
    prog.JouerSon(QStringLiteral("WSon04.wav"));
    const Quizz::TitresCategorie t = Quizz::titresCategorie(E.Categorie);
    if (!t.titre.isEmpty()) {
        TitreCategorie = t.titre;
        imageCategorie(t.image)->show();
        setCaption(QString::number(E.NbQuestionsQuizz) + t.legende);
    }
    c.LblQue->setText(Quizz::texteIntroduction(E.SautLigne, E.NbQuestionsQuizz, TitreCategorie));
    c.LblR[1]->setText(QStringLiteral("Répondez aux questions  "));
    c.LblR[2]->setText(QStringLiteral("et essayez de faire le  "));
    c.LblR[3]->setText(QStringLiteral("meilleur score  "));
    c.LblR[4]->setText(QStringLiteral("possible.  "));
    Show();
    TimDeb.setInterval(0);
}

// ------------------------------------------------------------------- set-up

void FrmEntraine::Cbo_Click()
{
    if (auto m = Quizz::minutesDeLaListe(c.Cbo->currentText())) {
        LblMN_Change(*m);
        LblSe_Change(QStringLiteral("00"));
        // The countdown is what it shows: a running one starts again from
        // the new time.
        if (TimChrono.enMarche())
            lancerChrono();
    }
    c.TxtCbo->hide();
    RenvoiFocus(*this);
}

void FrmEntraine::TxtCbo_GotFocus() { RenvoiFocus(*this); }

bool FrmEntraine::questionSansVerdict() const
{
    return QuestionCourante > 0 && QuizzFini == 0 && c.CmdRep[1]->isEnabled();
}

void FrmEntraine::ChkAlea_Click()
{
    if (!c.ChkAlea->isChecked()) {
        c.LblAlea->setText(QStringLiteral("Tirage aléatoire"));
        OrdreTirage.tirer(*prog.services.hasard, E.NbQuestionsQuizz, E.NbQuestionsCategorie);
    } else {
        c.LblAlea->setText(QStringLiteral("Tirage  en  liste"));
    }
    RenvoiFocus(*this);
}

void FrmEntraine::CmdInfo1_Click()
{
    RenvoiFocus(*this);
    E.TexteMessage = Quizz::texteAide(E.SautLigne);
    boiteDuQuizz(ServiceMessages::Information);
}

void FrmEntraine::CmdJouer_Click()
{
    c.CmdJouer->hide();
    Controle::setForeColor(c.LblR[1], Palette::jaune());
    for (int i = 1; i <= 4; ++i) {
        c.LblR[static_cast<size_t>(i)]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        c.LblR[static_cast<size_t>(i)]->clear();
    }
    Controle::setForeColor(c.LblAlea, gris());
    c.ChkAlea->setEnabled(false);
    Controle::setLeft(c.CmdFerme, D::LeftFermerEnJeu);
    RenvoiFocus(*this);
    TimQuest.setInterval(100);
}

// ------------------------------------------------------------ question cycle

void FrmEntraine::TimQuest_Timer()
{
    if (QuizzFini == 1) {
        TimQuest.setInterval(0);
        return;
    }
    ++QuestionCourante;
    c.LblQ->setText(QStringLiteral("%1 de %2").arg(QuestionCourante).arg(E.NbQuestionsQuizz));
    for (QLabel* l : {c.Lbl[0], c.Lbl[2], c.Lbl[3], c.Lbl[5], c.LblQ})
        Controle::setForeColor(l, Palette::blanc());
    for (QLabel* l : {c.Lbl[4], c.LblScore})
        Controle::setForeColor(l, orange());
    for (QLabel* l : {c.LblExacte, c.LblFausse})
        Controle::setForeColor(l, Palette::jaune());

    NumeroBonneReponse = 0;
    for (int i = 1; i <= 4; ++i) {
        c.CmdRep[static_cast<size_t>(i)]->setEnabled(true);
        Controle::setForeColor(c.LblR[static_cast<size_t>(i)], Palette::jaune());
    }
    if (c.ChkChrono->isChecked()) {
        afficherTempsDeLaListe();
        ChronoArme = 1;
        lancerChrono();
    }

    int entree = QuestionCourante;
    if (!Quizz::modeListe(c.LblAlea->text())) {
        ++PositionTirage;
        entree = PositionTirage <= Quizz::OrdreTirage::Taille ? OrdreTirage[PositionTirage] : 0;
    }
    const int k = Categories::indexDuCode(E.Categorie);
    if (k >= 0 && entree >= 1 && entree <= BanqueQuestions::Taille) {
        const FicheQuestion& fiche = E.banque(k)[entree];
        c.LblQue->setText(fiche.Question);
        TexteR = {QString(), fiche.Proposition1, fiche.Proposition2, fiche.Proposition3, fiche.Proposition4};
        E.BonneReponse = fiche.Reponse;
        NumeroBonneReponse = fiche.NumeroReponse;
    }
    c.LblQue->setText(Typographie::espacesInsecables(Quizz::placerQuestion(c.LblQue->text(), E.SautLigne)));
    TimA1.setInterval(150);
    TimQuest.setInterval(0);
}

void FrmEntraine::TimA_Timer(int i)
{
    MinuterieForme* chaine[] = {nullptr, &TimA1, &TimA2, &TimA3, &TimA4};
    jouerSonQuizz(QStringLiteral("WSon00.wav"));
    c.CmdRep[static_cast<size_t>(i)]->show();
    c.LblR[static_cast<size_t>(i)]->setText(Typographie::espacesInsecables(TexteR[static_cast<size_t>(i)]));
    chaine[i]->setInterval(0);
    if (i < 4)
        chaine[i + 1]->setInterval(150);
}

void FrmEntraine::CmdRep_Click(int Index)
{
    jouerSonQuizz(QStringLiteral("WSon01.wav"));
    RenvoiFocus(*this);
    for (int i = 1; i <= 4; ++i)
        c.CmdRep[static_cast<size_t>(i)]->setEnabled(false);
    if (Index != NumeroBonneReponse) {
        E.VerdictQuizz = 0;
        // The proposal as the bank holds it; its label only dresses it for display.
        E.ReponseDonnee = TexteR[static_cast<size_t>(Index)];
        c.LblFausse->setText(QString::number(valeur(c.LblFausse) + 1));
    } else {
        E.VerdictQuizz = 1;
        c.LblExacte->setText(QString::number(valeur(c.LblExacte) + 1));
    }
    TimChrono.setEnabled(false);
    TimLoadReponse.setInterval(400);
}

void FrmEntraine::TimLoadReponse_Timer()
{
    TimLoadReponse.setInterval(0);
    setEnabled(false);
    prog.frmEponse().Load();
}

void FrmEntraine::TimScore_Timer()
{
    try {
        const int s = Quizz::score(valeur(c.LblExacte), QuestionCourante);
        c.LblScore->setText(QString::number(s));
        const float hauteurBas = Controle::Height(c.LblBas);
        const float hauteur = float(s) * hauteurBas / 100.0f;
        Controle::setHeight(c.ImgSCO, hauteur);
        Controle::setTop(c.ImgSCO, hauteurBas - hauteur + Controle::Top(c.LblBas));
        c.ImgSCO->show();
        if (QuestionCourante == E.NbQuestionsQuizz) {
            QuizzFini = 1;
            LblMN_Change(QStringLiteral("00"));
            LblSe_Change(QStringLiteral("00"));
            c.ChkAlea->setEnabled(false);
            c.ChkSon->setEnabled(false);
            c.ChkChrono->setEnabled(false);
            c.Cbo->setEnabled(false);
            TimFin.setInterval(1000);
        }
    } catch (const ErreurExecution& e) {
        if (e.NumeroErreur() != ErreurExecution::DepassementCapacite) {
            const QString texte = QStringLiteral("Interne 114 - ") + QString::number(e.NumeroErreur()) +
                                  E.SautLigne + E.SautLigne + e.TexteErreur() + QStringLiteral(".");
            E.ReponseErreur = static_cast<std::int16_t>(
                prog.services.messages->afficher(texte, ServiceMessages::Critique, QStringLiteral("Erreur programme")));
        }
    }
    TimScore.setInterval(0);
}

void FrmEntraine::TimFin_Timer()
{
    if (E.VerdictQuizz == 2) {
        TimFin.setInterval(0);
        return;
    }
    jouerSonQuizz(QStringLiteral("WSon06.wav"));
    E.TexteMessage = QStringLiteral("Fin du questionnaire.            ");
    prog.BoiteMessage(ServiceMessages::Information);
    TimFinBis.setInterval(500);
    for (int i = 1; i <= 4; ++i)
        c.LblR[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
    for (int i : {1, 3, 4})
        Controle::setForeColor(c.LblR[static_cast<size_t>(i)], Palette::jaune());
    Controle::setForeColor(c.LblR[2], orange());
    c.LblQue->setText(Quizz::texteFin(E.SautLigne, TitreCategorie));
    c.LblR[1]->setText(QStringLiteral("Vous avez répondu juste à :    "));
    c.LblR[2]->setText(Quizz::texteResume(c.LblExacte->text(), E.NbQuestionsQuizz));
    c.LblR[3]->setText(Quizz::texteScore(E.SautLigne, c.LblScore->text()));
    c.LblR[4]->setText(Quizz::verdict(valeur(c.LblScore)));
    TimFin.setInterval(0);
}

void FrmEntraine::TimFinBis_Timer()
{
    for (QLabel* image : c.Images)
        image->hide();
    const int k = Categories::indexDansOrdre(Categories::OrdreClignotement, ImageCligno);
    c.Images[static_cast<size_t>(k)]->show();
    ImageCligno = static_cast<std::int16_t>(ImageCligno + 1);
    if (ImageCligno > 5)
        ImageCligno = 0;
}

// ------------------------------------------------------------------- closing

void FrmEntraine::CmdFerme_Click()
{
    if (QuizzFini != 1) {
        E.TexteMessage = QStringLiteral("Voulez-vous vraiment quitter le quizz ?      ");
        if (boiteDuQuizz(ServiceMessages::OuiNon + ServiceMessages::Question) == ServiceMessages::Non)
            return;
    }
    Unload();
}

bool FrmEntraine::Form_FermetureBureau()
{
    if (!c.CmdFerme || !c.CmdFerme->isEnabled() || !c.CmdFerme->isVisible() || !Enabled())
        return false;
    CmdFerme_Click();
    return true;
}

void FrmEntraine::Form_Unload(int& Cancel)
{
    (void)Cancel;
    // An answer window opened behind the closing box goes with the quiz.
    enFermeture_ = true;
    prog.frmEponse().Unload();
    E.OuvertEntraine = 0;
    prog.frm2Dem().Load();
}

void FrmEntraine::reprendreApresVerdict()
{
    if (!Charge() || enFermeture_)
        return;
    setEnabled(true);
    for (QLabel* l : {c.LblR[1], c.LblR[2], c.LblR[3], c.LblR[4], c.LblQue})
        l->clear();
    if (E.VerdictQuizz == 2)
        E.VerdictQuizz = 0;
    for (int i = 1; i <= 4; ++i)
        c.CmdRep[static_cast<size_t>(i)]->hide();
    TimScore.setInterval(10);
    TimQuest.setInterval(500);
}

bool FrmEntraine::sonsActifs() const { return c.ChkSon && c.ChkSon->isChecked(); }

// ------------------------------------------------------------------- helpers

void FrmEntraine::jouerSonQuizz(const QString& fichier)
{
    if (sonsActifs())
        prog.services.son->jouer(E.cheminProgramme(fichier));
}

QLabel* FrmEntraine::imageCategorie(const QString& nom) const
{
    for (int k = 0; k < Categories::Nombre; ++k)
        if (nom == Categories::controleImageQuizz(k))
            return c.Images[static_cast<size_t>(k)];
    return nullptr;
}

int FrmEntraine::valeur(const QLabel* label) { return label->text().toInt(); }
