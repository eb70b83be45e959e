#include "shell/Frm2Dem.h"

#include "core/Categories.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/ErreurExecution.h"
#include "platform/Images.h"
#include "platform/Palette.h"
#include "questions/Frm3Charge.h"
#include "shell/Frm1Dem.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

constexpr int LongueurNom = 8;

// Runs the box's GotFocus handler when it takes the focus. A mouse click that
// gives the focus would put the caret where it lands and drop the selection:
// the first release after such a click selects again.
class SuiviFocus : public QObject {
public:
    SuiviFocus(QLineEdit* boite, std::function<void()> gotFocus)
        : QObject(boite), gotFocus_(std::move(gotFocus))
    {
        boite->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            gotFocus_();
            apresClic_ = true;
        } else if (e->type() == QEvent::MouseButtonRelease && apresClic_) {
            apresClic_ = false;
            const bool traite = QObject::eventFilter(objet, e);
            gotFocus_();
            return traite;
        } else if (e->type() == QEvent::FocusOut || e->type() == QEvent::KeyPress) {
            apresClic_ = false;
        }
        return QObject::eventFilter(objet, e);
    }

private:
    std::function<void()> gotFocus_;
    bool apresClic_ = false;
};

// Option buttons choose within their own set only: left to themselves, those
// of a frame would also exclude the ones of the frames inside it.
template <size_t N>
void groupe(QObject* parent, const std::array<QRadioButton*, N>& options)
{
    auto* g = new QButtonGroup(parent);
    for (QRadioButton* o : options)
        if (o)
            g->addButton(o);
}

// Text over the skin's cream ground.
void surFond(QWidget* w, bool gras = false)
{
    Controle::setForeColor(w, Palette::encre());
    Controle::setFont(w, 8, gras);
}

// Text inside a dark blue frame.
void dansCadre(QWidget* w, bool gras = false)
{
    Controle::setForeColor(w, Palette::creme());
    Controle::setFont(w, 8, gras);
}

// An option button inside a dark blue frame: a light dial with a dark dot.
void optionDansCadre(QRadioButton* o, bool gras = false)
{
    dansCadre(o, gras);
    QPalette p = o->palette();
    p.setColor(QPalette::Base, Palette::creme());
    p.setColor(QPalette::Text, Palette::bleuNuit());
    o->setPalette(p);
}

// The title band at the top of a frame, inside its border.
QLabel* bandeau(QWidget* cadre, const QString& nom, const QString& texte, float largeur, float hauteur)
{
    QLabel* l = Controle::Label(cadre, nom, texte, 15, 15, largeur - 30, hauteur);
    Controle::setBackColor(l, Palette::titreHaut());
    dansCadre(l, true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// A set-up frame: its ground colour comes at load, its thin warm border now.
QFrame* cadreReglage(QWidget* parent, const QString& nom, float left, float top, float width, float height)
{
    QFrame* f = Controle::Cadre(parent, nom, left, top, width, height);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    QPalette p = f->palette();
    p.setColor(QPalette::WindowText, Palette::sable().darker(115));
    f->setPalette(p);
    return f;
}

QLineEdit* boiteNom(QWidget* cadre, const QString& nom, float left, float top)
{
    QLineEdit* t = Controle::Texte(cadre, nom, QString(), left, top, 1800, 360);
    // The name goes to the options file and the saved games as it shows here.
    Controle::texteDeFichier(t, LongueurNom);
    Controle::setFont(t, 9, true);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, Palette::blanc());
    p.setColor(QPalette::Text, Palette::encre());
    t->setPalette(p);
    return t;
}

} // namespace

Frm2Dem::Frm2Dem(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("Frm2Dem")),
      TimDeb(*this, [this] { TimDeb_Timer(); }, QStringLiteral("TimDeb"))
{
    codesPlace({{QStringLiteral("Form_Load"), 109}});
}

void Frm2Dem::creerControles()
{
    using namespace Controle;
    c = Controles{};
    setCaption(QStringLiteral(" Tolvane"));
    setBordure(Bordure::Titre);
    Move(Left(), Top(), 6270, 4630);
    QWidget* f = client();

    // The skin's holder sits beyond the window's right edge.
    c.ImgF = Image(f, QStringLiteral("ImgF"), Images::image(QStringLiteral("ImgF2Dem")), 6600, 0);
    c.ImgF->hide();
    c.ImgFond = Image(f, QStringLiteral("ImgFond"), QPixmap(), 0, 0);

    auto* titre = Label(f, tableau(QStringLiteral("Lbl"), 5), QStringLiteral("Sélectionnez un type de partie à jouer"),
                        180, 690, 4500, 240);
    surFond(titre, true);

    const char* typesPartie[] = {"Un joueur", "Deux joueurs", "Quizz"};
    const float gaucheType[] = {210, 1710, 3510};
    const float largeurType[] = {1380, 1680, 960};
    for (int n = 1; n <= 3; ++n) {
        c.Opt[n] = Option(f, QStringLiteral("Opt%1").arg(n), QString::fromUtf8(typesPartie[n - 1]), gaucheType[n - 1],
                          945, largeurType[n - 1], 270);
        surFond(c.Opt[n], true);
    }
    groupe(f, c.Opt);
    c.Opt[1]->setChecked(true);
    for (int n = 1; n <= 3; ++n)
        relier(c.Opt[n], &QRadioButton::toggled, QStringLiteral("Opt_Click"), [this, n](bool choisi) {
            if (choisi)
                Opt_Click(n);
        });

    // The three set-up frames share one place; one shows at a time.
    constexpr float GaucheReglage = 2160, HautReglage = 1290, LargeurReglage = 3870, HauteurReglage = 2340;
    constexpr float GaucheJouer = 2790, HautJouer = 1860, LargeurJouer = 960, HauteurJouer = 420;
    for (int n = 1; n <= 3; ++n) {
        c.Fra[n] = cadreReglage(f, QStringLiteral("Fra%1").arg(n), GaucheReglage, HautReglage, LargeurReglage,
                                HauteurReglage);
        c.CmdJouer[n] = BoutonJeu(c.Fra[n], tableau(QStringLiteral("CmdJouer"), n), QStringLiteral("Jouer"),
                                  GaucheJouer, HautJouer, LargeurJouer, HauteurJouer);
        setFont(c.CmdJouer[n], 9, true);
        relier(c.CmdJouer[n], &chameleonButton::clicked, QStringLiteral("CmdJouer_Click"), [this, n] { CmdJouer_Click(n); });
    }
    c.Fra[2]->hide();
    c.Fra[3]->hide();

    // One player.
    bandeau(c.Fra[1], tableau(QStringLiteral("Lbl"), 7), QStringLiteral("  Partie simple, un seul joueur"),
            LargeurReglage, 300);
    dansCadre(Label(c.Fra[1], tableau(QStringLiteral("Lbl"), 2), QStringLiteral("Quel est votre nom ?"), 240, 690,
                    3000, 240));
    c.TxtJ1 = boiteNom(c.Fra[1], QStringLiteral("TxtJ1"), 240, 960);

    // Two players or teams.
    bandeau(c.Fra[2], tableau(QStringLiteral("Lbl"), 8), QStringLiteral("  A deux joueurs ou par équipes"),
            LargeurReglage, 300);
    dansCadre(Label(c.Fra[2], tableau(QStringLiteral("Lbl"), 0), QStringLiteral("Nom du 1er joueur"), 240, 450, 3000,
                    240));
    c.TxtJ2 = boiteNom(c.Fra[2], QStringLiteral("TxtJ2"), 240, 720);
    dansCadre(Label(c.Fra[2], tableau(QStringLiteral("Lbl"), 1), QStringLiteral("Nom du 2e joueur"), 240, 1200, 3000,
                    240));
    c.TxtJ3 = boiteNom(c.Fra[2], QStringLiteral("TxtJ3"), 240, 1470);

    for (QLineEdit* boite : {c.TxtJ1, c.TxtJ2, c.TxtJ3})
        new SuiviFocus(boite, [this, boite] {
            executer(boite->objectName() + QStringLiteral("_GotFocus"), [this, boite] { TxtJ_GotFocus(boite); });
        });

    // Training quiz: category, then length.
    bandeau(c.Fra[3], tableau(QStringLiteral("Lbl"), 9), QStringLiteral("  Jeu de questions/réponses"), LargeurReglage,
            300);
    for (int n = 1; n <= 6; ++n) {
        const int k = Categories::indexDansOrdre(Categories::OrdreAccueil, n - 1);
        c.Optio[n] = Option(c.Fra[3], QStringLiteral("Optio%1").arg(n),
                            QString::fromUtf8(Categories::parIndex(k).boutonAccueil), 150,
                            390 + 300 * float(n - 1), 1830, 270);
        optionDansCadre(c.Optio[n]);
    }
    groupe(c.Fra[3], c.Optio);
    c.Optio[1]->setChecked(true);

    c.Frame2 = cadreReglage(c.Fra[3], QStringLiteral("Frame2"), 2100, 375, 1650, 1440);
    Controle::setBackColor(c.Frame2, Palette::bleuNuit().lighter(135));
    dansCadre(Label(c.Frame2, tableau(QStringLiteral("Lbl"), 3), QStringLiteral("Questionnaire de"), 90, 75, 1500,
                    240));
    const char* longueurs[] = {"20", "30", "50"};
    for (int n = 1; n <= 3; ++n) {
        c.Op[n] = Option(c.Frame2, QStringLiteral("Op%1").arg(n), QString::fromLatin1(longueurs[n - 1]),
                         180, 345 + 270 * float(n - 1), 900, 270);
        optionDansCadre(c.Op[n], true);
    }
    groupe(c.Frame2, c.Op);
    c.Op[1]->setChecked(true);
    dansCadre(Label(c.Frame2, tableau(QStringLiteral("Lbl"), 4), QStringLiteral("questions."), 90, 1170, 1500, 240));

    // Questionnaire.
    c.Fra[4] = cadreReglage(f, QStringLiteral("Fra4"), 150, 1290, 1920, 2340);
    QLabel* titreQuestionnaire = bandeau(c.Fra[4], tableau(QStringLiteral("Lbl"), 6),
                                         QStringLiteral("Choix de la difficulté du  questionnaire"), 1920, 600);
    titreQuestionnaire->setWordWrap(true);
    titreQuestionnaire->setAlignment(Qt::AlignCenter);
    const char* infobulles[] = {"Questionnaire pour juniors", "Questionnaire de difficulté moyenne",
                                "Questionnaire plutôt difficile", "Questionnaire panaché 1",
                                "Questionnaire panaché 2"};
    const char* niveaux[] = {"Junior", "Moyen", "Difficile", "Panaché"};
    for (int n = 1; n <= 3; ++n) {
        const float haut = 720 + 300 * float(n - 1);
        c.Option[n] = Option(c.Fra[4], QStringLiteral("Option%1").arg(n), QString(), 150, haut, 300, 270);
        optionDansCadre(c.Option[n]);
        QLabel* l = Label(c.Fra[4], tableau(QStringLiteral("Lbl"), 9 + n), QString::fromUtf8(niveaux[n - 1]), 480,
                          haut + 15, 1350, 240);
        dansCadre(l);
        l->setToolTip(QString::fromUtf8(infobulles[n - 1]));
    }
    QLabel* panache = Label(c.Fra[4], tableau(QStringLiteral("Lbl"), 13), QString::fromUtf8(niveaux[3]), 480, 1665,
                            1350, 240);
    dansCadre(panache);
    panache->setToolTip(QStringLiteral("Questionnaires panachés"));
    for (int n = 4; n <= 6; ++n) {
        const float gauche = 420 + 480 * float(n - 4);
        c.Option[n] = Option(c.Fra[4], QStringLiteral("Option%1").arg(n), QString(), gauche, 1965, 300, 270);
        optionDansCadre(c.Option[n]);
        dansCadre(Label(c.Fra[4], tableau(QStringLiteral("Lbl"), 10 + n), QString::number(n - 3), gauche + 300,
                        1980, 150, 240),
                  true);
    }
    for (int n = 1; n <= 5; ++n)
        c.Option[n]->setToolTip(QString::fromUtf8(infobulles[n - 1]));
    groupe(c.Fra[4], c.Option);
    c.Option[6]->hide();
    controle<QLabel>(tableau(QStringLiteral("Lbl"), 16))->hide();
    for (int n = 1; n <= 6; ++n)
        relier(c.Option[n], &QRadioButton::toggled, QStringLiteral("Option_Click"), [this, n](bool choisi) {
            if (choisi)
                Option_Click(n);
        });

    c.CmdInfo = BoutonJeu(f, QStringLiteral("CmdInfo"), QStringLiteral(" Info"), 150, 3750, 1050, 360);
    c.CmdInfo->setSurvolColore(false);
    c.CmdQuitter = BoutonJeu(f, QStringLiteral("CmdQuitter"), QStringLiteral("Quitter"), 4980, 3750, 1050, 360);
    for (chameleonButton* b : {c.CmdInfo, c.CmdQuitter})
        setFont(b, 8, true);
    c.CmdVerrou = Bouton(f, QStringLiteral("CmdVerrou"), QStringLiteral("Fenêtre de contrôle oui/non"), 1320, 3750,
                         2640, 360);
    setFont(c.CmdVerrou, 8);
    c.CmdVerrou->hide();
    relier(c.CmdInfo, &chameleonButton::clicked, QStringLiteral("CmdInfo_Click"), [this] { CmdInfo_Click(); });
    relier(c.CmdQuitter, &chameleonButton::clicked, QStringLiteral("CmdQuitter_Click"), [this] { CmdQuitter_Click(); });
    relier(c.CmdVerrou, &QPushButton::clicked, QStringLiteral("CmdVerrou_Click"), [this] { CmdVerrou_Click(); });

    c.Foc = FocTexte(f, 6300, 3750);
}

void Frm2Dem::Form_Load()
{
    try {
        prog.frm1Dem().Unload();
        E.NbQuestionsCategorie = 75;
        E.Ouvert2Dem = 1;
        Controle::Move(c.ImgFond, 0, 0);
        Move(Left(), Top(), 6270, 4630);
        CentrageModale(*this);
        Controle::setTop(c.Fra[2], Controle::Top(c.Fra[1]));
        Controle::setTop(c.Fra[3], Controle::Top(c.Fra[1]));
        const QPixmap peau = c.ImgF->pixmap();
        if (peau.isNull())
            throw ErreurExecution(ErreurExecution::FichierIntrouvable);
        HabillageFenetre(*this, c.ImgFond, peau, MargeTitreLargeur, MargeTitreHauteur);
        if (E.Questionnaire >= 1 && E.Questionnaire <= 6)
            c.Option[E.Questionnaire]->setChecked(true);
        c.TxtJ1->setText(E.NomJ1);
        c.TxtJ2->setText(E.NomJ2);
        c.TxtJ3->setText(E.NomJ3);
        for (int n = 1; n <= 4; ++n)
            Controle::setBackColor(c.Fra[n], Palette::bleuNuit());
    } catch (const ErreurExecution& erreur) {
        prog.SignalementErreur(109, erreur);
    }
    TimDeb.setInterval(200);
}

void Frm2Dem::TimDeb_Timer()
{
    setVisible(true);
    TimDeb.setInterval(0);
    if (posteDeveloppeur())
        c.CmdVerrou->show();
}

bool Frm2Dem::posteDeveloppeur() const
{
    // The developer's computer and session are named in the settings store,
    // not in the program.
    MagasinReglages& reglages = *prog.services.reglages;
    const QString ordinateur = reglages.lire(QStringLiteral("Developpeur"), QStringLiteral("Ordinateur"),
                                             QStringLiteral("KEVX"));
    const QString nom = prog.services.systeme->nomOrdinateur();
    if (nom.isEmpty() || nom != ordinateur)
        return false;
    const QString utilisateur = reglages.lire(QStringLiteral("Developpeur"), QStringLiteral("Utilisateur"),
                                              QStringLiteral("Wib"));
    const QString session = prog.services.systeme->nomUtilisateur();
    return !session.isEmpty() && session == utilisateur;
}

void Frm2Dem::Opt_Click(int n)
{
    for (int i = 1; i <= 3; ++i)
        c.Fra[i]->setVisible(i == n);
}

void Frm2Dem::Option_Click(int n) { E.Questionnaire = static_cast<std::uint8_t>(n); }

void Frm2Dem::TxtJ_GotFocus(QLineEdit* boite) { boite->setSelection(0, static_cast<int>(boite->text().length())); }

void Frm2Dem::CmdJouer_Click(int Index)
{
    // A name of blanks only is no name.
    auto vide = [](QLineEdit* boite) {
        if (!boite->text().trimmed().isEmpty())
            return false;
        boite->setFocus(Qt::OtherFocusReason);
        return true;
    };
    switch (Index) {
    case 1:
        if (vide(c.TxtJ1))
            return;
        E.TypePartie = 1;
        E.NomJ1 = c.TxtJ1->text().left(LongueurNom);
        break;
    case 2:
        if (vide(c.TxtJ2) || vide(c.TxtJ3))
            return;
        E.TypePartie = 2;
        E.NomJ1 = c.TxtJ1->text().left(LongueurNom);
        E.NomJ2 = c.TxtJ2->text().left(LongueurNom);
        E.NomJ3 = c.TxtJ3->text().left(LongueurNom);
        break;
    case 3: {
        E.TypePartie = 3;
        for (int n = 1; n <= 6; ++n)
            if (c.Optio[n]->isChecked())
                E.Categorie = Categories::code(Categories::indexDansOrdre(Categories::OrdreAccueil, n - 1));
        if (c.Op[1]->isChecked())
            E.NbQuestionsQuizz = 20;
        else if (c.Op[2]->isChecked())
            E.NbQuestionsQuizz = 30;
        else if (c.Op[3]->isChecked())
            E.NbQuestionsQuizz = 50;
        break;
    }
    default:
        return;
    }
    setMousePointer(PointeurSablier);
    prog.frm3Charge().Load();
}

void Frm2Dem::CmdInfo_Click()
{
    const QString& s = E.SautLigne;
    E.TexteMessage =
        s + QStringLiteral("Retrouvez  ou  découvrez  le  célèbre jeu  Savarix sur  votre ordinateur.            ") +
        s + QStringLiteral("Faites  appel à  votre culture  générale en  répondant à différentes  questions") + s +
        QStringLiteral("classées  en six  catégories de sujets: géographie, histoire, arts & littérature,") + s +
        QStringLiteral("sciences & nature ,  sports & loisirs  et  divertissements. Votre  objectif  est  d'") + s +
        QStringLiteral("obtenir six portions de camembert correspondant aux six catégories.") + s + s +
        QStringLiteral("Vous  pouvez  jouer  seul  ou  à  deux  ( éventuellement  en  équipes )  ou") + s +
        QStringLiteral("vous  entraîner  en  répondant  aux  questions du Quizz.") + s + s +
        QStringLiteral("Voulez-vous plus d'informations à propos de la règle du jeu ?") + s;
    if (prog.BoiteMessage(ServiceMessages::OuiNon + ServiceMessages::Information) == ServiceMessages::Oui)
        prog.services.shell->ouvrir(E.cheminProgramme(QStringLiteral("Reglejeu.htm")));
    RenvoiFocus(*this);
}

void Frm2Dem::CmdQuitter_Click() { prog.terminer(); }

bool Frm2Dem::Form_FermetureBureau()
{
    if (!c.CmdQuitter || !c.CmdQuitter->isEnabled() || !Enabled())
        return false;
    CmdQuitter_Click();
    return true;
}

void Frm2Dem::CmdVerrou_Click()
{
    E.FenetreControle = 255;
    RenvoiFocus(*this);
    c.CmdVerrou->hide();
}

void Frm2Dem::Form_Unload(int&) { E.Ouvert2Dem = 0; }
