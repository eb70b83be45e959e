#include "shell/FrmOp.h"

#include "board/FrmCJeu.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/ErreurExecution.h"
#include "platform/Images.h"
#include "platform/Palette.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The four thinking times, in the list's order.
struct Temps {
    const char* texte;
    int secondes;
};
constexpr Temps TempsReflexion[] = {{"1 mn", 60}, {"2 mn", 120}, {"3 mn", 180}, {"5 mn", 300}};

// Pages sit below the tab buttons; the other three take the first's place at load.
constexpr float PageLeft = 180, PageTop = 1170, PageLargeur = 6840, PageHauteur = 2580;

QLabel* titrePage(QWidget* page, int index, const char* texte, float top)
{
    QLabel* l = Controle::Label(page, Controle::tableau(QStringLiteral("Lbl"), index), QString::fromUtf8(texte), 120,
                                top, PageLargeur - 240, 270);
    Controle::setForeColor(l, Palette::jaune());
    Controle::setFont(l, 8, true);
    return l;
}

// Check boxes and option buttons on the navy pages: white text, a light box.
template <typename T>
T* surPage(T* w)
{
    Controle::setForeColor(w, Palette::blanc());
    Controle::setFont(w, 8);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Palette::creme());
    p.setColor(QPalette::Text, Palette::bleuNuit());
    w->setPalette(p);
    return w;
}

chameleonButton* bouton(QWidget* parent, const QString& nom, const char* caption, float left, float top, float largeur,
                        float hauteur = 360)
{
    chameleonButton* b = Controle::BoutonJeu(parent, nom, QString::fromUtf8(caption), left, top, largeur, hauteur);
    Controle::setFont(b, 8, true);
    return b;
}

// A click on the time display opens the list under it, as on the list itself.
class ClicOuvreListe : public QObject {
public:
    ClicOuvreListe(QLineEdit* affichage, QComboBox* liste) : QObject(affichage), liste_(liste)
    {
        affichage->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && liste_->isEnabled()) {
            liste_->showPopup();
            return true;
        }
        return QObject::eventFilter(objet, e);
    }

private:
    QComboBox* liste_;
};

} // namespace

FrmOp::FrmOp(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("FrmOp")),
      TimDeb(*this, [this] { TimDeb_Timer(); }, QStringLiteral("TimDeb")),
      TimFoc(*this, [this] { TimFoc_Timer(); }, QStringLiteral("TimFoc"))
{
    codesPlace({{QStringLiteral("Form_Load"), 112}});
}

int FrmOp::dureeDuTexte(const QString& texte)
{
    for (const Temps& t : TempsReflexion)
        if (texte == QLatin1String(t.texte))
            return t.secondes;
    return 0;
}

QString FrmOp::texteDeDuree(int secondes)
{
    for (const Temps& t : TempsReflexion)
        if (secondes == t.secondes)
            return QString::fromLatin1(t.texte);
    return {};
}

void FrmOp::ouvrirDepuisPlateau()
{
    Load();
    prog.frmCJeu().setEnabled(false);
}

void FrmOp::creerControles()
{
    using namespace Controle;
    c = Controles{};
    QWidget* f = client();

    c.ImagMod = Image(f, QStringLiteral("ImagMod"), Images::image(QStringLiteral("FrmOp.ImagMod")), 7800, 0);
    c.ImagMod->hide();
    c.ImgFond = Image(f, QStringLiteral("ImgFond"), QPixmap(), 0, 0);

    QLabel* titre = Label(f, tableau(QStringLiteral("Lbl"), 7), QStringLiteral("Paramètres du jeu Tolvane"), 0, 0,
                          7200, 570);
    titre->setAlignment(Qt::AlignCenter);
    setForeColor(titre, Palette::creme());
    setFont(titre, 11, true);

    const char* onglets[] = {" Général", "Pions", " Questions", " Système"};
    for (int n = 1; n <= 4; ++n) {
        c.CmdFra[n] = bouton(f, QStringLiteral("CmdFra%1").arg(n), onglets[n - 1], 180 + 1750 * float(n - 1), 720, 1590);
        relier(c.CmdFra[n], &chameleonButton::clicked, QStringLiteral("CmdFra%1_Click").arg(n),
               [this, n] { CmdFra_Click(n); });
    }
    c.CmdFra[1]->setEnabled(false);

    for (int n = 1; n <= 4; ++n) {
        // Pages 2 to 4 are laid aside at design and brought over the first at load.
        c.Fra[n] = Cadre(f, QStringLiteral("Fra0%1").arg(n), n == 1 ? PageLeft : 7800, PageTop, PageLargeur,
                         PageHauteur);
        c.Fra[n]->setFrameShape(QFrame::Box);
        c.Fra[n]->setFrameShadow(QFrame::Plain);
        Controle::setBackColor(c.Fra[n], Palette::bleuNuit());
        QPalette p = c.Fra[n]->palette();
        p.setColor(QPalette::WindowText, Palette::bois());
        c.Fra[n]->setPalette(p);
    }
    creerPageGeneral(c.Fra[1]);
    creerPagePions(c.Fra[2]);
    creerPageQuestions(c.Fra[3]);
    creerPageSysteme(c.Fra[4]);

    c.CmdInit = bouton(f, QStringLiteral("CmdInit"), "Défaut", 180, 3930, 1425, 390);
    c.CmdInit->setToolTip(QStringLiteral("Options par défaut"));
    c.CmdFerme = bouton(f, QStringLiteral("CmdFerme"), " Fermer", 5595, 3930, 1425, 390);
    c.CmdFerme->setToolTip(QStringLiteral("Quitter ''Options du programme''"));
    relier(c.CmdInit, &chameleonButton::clicked, QStringLiteral("CmdInit_Click"), [this] { CmdInit_Click(); });
    relier(c.CmdFerme, &chameleonButton::clicked, QStringLiteral("CmdFerme_Click"), [this] { CmdFerme_Click(); });

    c.Foc = FocBouton(f, 7500, 3930);
}

void FrmOp::creerPageGeneral(QFrame* page)
{
    using namespace Controle;
    titrePage(page, 2, " Définir le temps alloué aux joueurs pour répondre aux questions", 150);
    c.ChkTps = surPage(Case(page, QStringLiteral("ChkTps"), QString(), 300, 480, 5700, 285));

    QLabel* duree = Label(page, tableau(QStringLiteral("Lbl"), 1), QStringLiteral("Durée du temps de réflexion"), 300,
                          915, 2700, 270);
    setForeColor(duree, Palette::blanc());
    setFont(duree, 8);
    c.Cbo = Liste(page, QStringLiteral("Cbo"), 3060, 870, 1500, 330);
    for (const Temps& t : TempsReflexion)
        c.Cbo->addItem(QString::fromLatin1(t.texte));
    c.Cbo->setCurrentIndex(-1);
    setFont(c.Cbo, 8);
    {
        // Its own light colours: the navy page's would leave black text on
        // navy once a pick uncovers the list's own box.
        QPalette p = c.Cbo->palette();
        for (QPalette::ColorRole fond : {QPalette::Button, QPalette::Base, QPalette::Window})
            p.setColor(fond, Palette::blanc());
        for (QPalette::ColorRole texte : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            p.setColor(texte, Palette::encre());
        p.setColor(QPalette::Highlight, Palette::bleuNuit());
        p.setColor(QPalette::HighlightedText, Palette::blanc());
        for (QPalette::ColorRole texte : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            p.setColor(QPalette::Disabled, texte, Palette::grisClair());
        c.Cbo->setPalette(p);
        c.Cbo->view()->setPalette(p);
    }
    // Over the list's text part only: the list's arrow stays visible.
    c.TxtCbo = Texte(page, QStringLiteral("TxtCbo"), QStringLiteral("2 mn"), 3090, 900, 1140, 270);
    c.TxtCbo->setReadOnly(true);
    c.TxtCbo->setFrame(false);
    c.TxtCbo->setFocusPolicy(Qt::NoFocus);
    c.TxtCbo->setCursor(Qt::ArrowCursor);
    setFont(c.TxtCbo, 8);
    {
        QPalette p = c.TxtCbo->palette();
        p.setColor(QPalette::Base, Palette::blanc());
        c.TxtCbo->setPalette(p);
    }
    new ClicOuvreListe(c.TxtCbo, c.Cbo);
    relier(c.Cbo, &QComboBox::activated, QStringLiteral("Cbo_Click"), [this] { Cbo_Click(); });

    titrePage(page, 0, " Effets sonores", 1440);
    c.ChkSon = surPage(Case(page, QStringLiteral("ChkSon"), QStringLiteral("En/hors service"), 300, 1770, 5700, 285));

    for (QCheckBox* b : {c.ChkTps, c.ChkSon})
        relier(b, &QCheckBox::toggled, b->objectName() + QStringLiteral("_Click"), [this] { Case_Click(); });
}

void FrmOp::creerPagePions(QFrame* page)
{
    using namespace Controle;
    titrePage(page, 4, " Cases de quartier général", 150);
    c.ChkArretQG = surPage(Case(page, QStringLiteral("ChkArretQG"), QString(), 300, 480, 5760, 285));
    relier(c.ChkArretQG, &QCheckBox::toggled, QStringLiteral("ChkArretQG_Click"), [this] { Case_Click(); });
    chameleonButton* info = bouton(page, QStringLiteral("CmdInfo1"), " ?", 6180, 465, 480, 330);
    relier(info, &chameleonButton::clicked, QStringLiteral("CmdInfo1_Click"), [this] { CmdInfo1_Click(); });

    titrePage(page, 5, " Vitesse de déplacement des pions", 1080);
    c.Opt11 = surPage(Option(page, QStringLiteral("Opt11"), QStringLiteral("Rapide"), 300, 1410, 1800, 285));
    c.Opt12 = surPage(Option(page, QStringLiteral("Opt12"), QStringLiteral("Lente"), 2280, 1410, 1800, 285));
    relier(c.Opt11, &QRadioButton::toggled, QStringLiteral("Opt11_Click"), [this](bool choisi) {
        if (choisi)
            Opt11_Click();
    });
    relier(c.Opt12, &QRadioButton::toggled, QStringLiteral("Opt12_Click"), [this](bool choisi) {
        if (choisi)
            Opt12_Click();
    });
}

void FrmOp::creerPageQuestions(QFrame* page)
{
    using namespace Controle;
    titrePage(page, 6, " Au prochain lancement du programme, charger le questionnaire", 150);
    const char* niveaux[] = {"Facile", "Moyen", "Difficile", "Panaché"};
    for (int n = 1; n <= 4; ++n) {
        c.Opt[n] = surPage(Option(page, QStringLiteral("Opt%1").arg(n), QString::fromUtf8(niveaux[n - 1]),
                                  300 + 1440 * float(n - 1), 510, 1380, 285));
        relier(c.Opt[n], &QRadioButton::toggled, QStringLiteral("Opt%1_Click").arg(n), [this, n](bool choisi) {
            if (choisi)
                Opt_Click(n);
        });
    }
    chameleonButton* info3 = bouton(page, QStringLiteral("CmdInfo3"), " ?", 6180, 495, 480, 330);
    relier(info3, &chameleonButton::clicked, QStringLiteral("CmdInfo3_Click"), [this] { CmdInfo3_Click(); });

    titrePage(page, 3, " Initialiser les questionnaires", 1080);
    c.CmdInitQust = bouton(page, QStringLiteral("CmdInitQust"), "Initialiser ...", 300, 1410, 1800, 360);
    relier(c.CmdInitQust, &chameleonButton::clicked, QStringLiteral("CmdInitQust_Click"),
           [this] { CmdInitQust_Click(); });
    chameleonButton* info2 = bouton(page, QStringLiteral("CmdInfo2"), " ?", 2220, 1425, 480, 330);
    relier(info2, &chameleonButton::clicked, QStringLiteral("CmdInfo2_Click"), [this] { CmdInfo2_Click(); });
}

void FrmOp::creerPageSysteme(QFrame* page)
{
    const char* captions[] = {"Propriété de l'affichage", "Propriété de la souris", "Sons et périphériques audio",
                              "Options d'accessibilités"};
    for (int n = 1; n <= 4; ++n) {
        chameleonButton* b = bouton(page, QStringLiteral("CmdSys%1").arg(n), captions[n - 1], 1470,
                                    300 + 540 * float(n - 1), 3900, 390);
        relier(b, &chameleonButton::clicked, QStringLiteral("CmdSys%1_Click").arg(n), [this, n] { CmdSys_Click(n); });
    }
}

void FrmOp::Form_Load()
{
    try {
        const QPixmap peau = c.ImagMod->pixmap();
        if (peau.isNull())
            throw ErreurExecution(ErreurExecution::FichierIntrouvable);
        HabillageFenetre(*this, c.ImgFond, peau, 0, 0);
        // Centred in the frame that holds it: centred on a larger screen, a
        // child window would fall partly outside the frame and be cut off.
        CentrageModale(*this);
        for (int n = 2; n <= 4; ++n)
            Controle::Move(c.Fra[n], Controle::Left(c.Fra[1]), Controle::Top(c.Fra[1]));
        for (int n = 1; n <= 4; ++n) {
            c.Fra[n]->setVisible(n == 1);
            c.Fra[n]->setEnabled(n == 1);
        }
        if (E.Minut == 1)
            c.ChkTps->setChecked(true);
        else
            c.Cbo->setEnabled(false);
        const QString temps = texteDeDuree(E.Duree);
        if (!temps.isEmpty())
            c.TxtCbo->setText(temps);
        c.ChkSon->setChecked(E.SonYN == 1);
        if (E.Questionnaire >= 1 && E.Questionnaire <= 4)
            c.Opt[E.Questionnaire]->setChecked(true);
        if (E.ArretQG == 1)
            c.ChkArretQG->setChecked(true);
        if (E.DelaiPion == 250)
            c.Opt11->setChecked(true);
        else if (E.DelaiPion == 350)
            c.Opt12->setChecked(true);
    } catch (const ErreurExecution& erreur) {
        prog.SignalementErreur(112, erreur);
    }
    TimDeb.setInterval(200);
}

void FrmOp::TimDeb_Timer()
{
    const bool minute = c.ChkTps->isChecked();
    c.ChkTps->setText(minute ? QStringLiteral("Minutage des questions en service")
                             : QStringLiteral("Minutage des questions hors service"));
    c.Cbo->setEnabled(minute);
    Controle::setForeColor(c.TxtCbo, minute ? QPalette().color(QPalette::WindowText)
                                            : Palette::grisClair());
    c.ChkSon->setText(c.ChkSon->isChecked() ? QStringLiteral("Sons en service") : QStringLiteral("Sons hors service"));
    setVisible(true);
    c.ChkArretQG->setText(c.ChkArretQG->isChecked()
                              ? QStringLiteral("Arrêt systématique sur les cases de quartier général.")
                              : QStringLiteral("Arrêt non systématique sur les cases de quartier général."));
    setVisible(true);
    TimFoc.setInterval(50);
    TimDeb.setInterval(0);
}

void FrmOp::TimFoc_Timer()
{
    TimFoc.setInterval(0);
    RenvoiFocus(*this);
}

void FrmOp::Form_Unload(int&)
{
    const QString temps = c.TxtCbo->isHidden() ? c.Cbo->currentText() : c.TxtCbo->text();
    if (const int secondes = dureeDuTexte(temps))
        E.Duree = static_cast<std::int16_t>(secondes);
    E.SonYN = c.ChkSon->isChecked() ? 1 : 0;
    E.Minut = c.ChkTps->isChecked() ? 1 : 0;
    E.ArretQG = c.ChkArretQG->isChecked() ? 1 : 0;
    prog.frmCJeu().setEnabled(true);
}
