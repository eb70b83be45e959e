#include "play/FrmDetailScor.h"

#include "board/FrmCJeu.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/ErreurExecution.h"
#include "platform/Images.h"
#include "platform/Palette.h"
#include "play/modele/Scores.h"

#include <QFontMetricsF>
#include <QListWidget>

namespace {

// Layout in pixels of the client area (a pixel is 15 twips).
constexpr float px(float pixels) { return pixels * 15; }
constexpr float ListeLeft = 14, ListeTop = 34, ListeLargeur = 364, ListeHauteur = 246;
constexpr float EnteteTop = 12;
constexpr float FraTop = 292, FraLargeur = 222, FraHauteur = 96;
constexpr float BoutonLeft = 244, BoutonLargeur = 134, BoutonHauteur = 30;
// Hidden holders and the focus parking lie beyond the skin's right edge.
constexpr float HorsFenetre = 420;

// Columns of a ranked entry: rank, date and time, name, score.
constexpr int ColonneJoueurs = 22;
constexpr int ColonneScore = 35;

QFont policeListe()
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(9);
    return f;
}

} // namespace

FrmDetailScor::FrmDetailScor(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("FrmDetailScor")),
      TimDeb(*this, [this] { TimDeb_Timer(); }, QStringLiteral("TimDeb"))
{
    codesPlace({{QStringLiteral("Form_Load"), 105},
                {QStringLiteral("CmdEffacer_Click"), 107},
                {QStringLiteral("TimDeb_Timer"), 114},
                {QStringLiteral("Opt1_Click"), 115},
                {QStringLiteral("Opt2_Click"), 116},
                {QStringLiteral("Opt3_Click"), 117},
                {QStringLiteral("Opt4_Click"), 118}});
}

void FrmDetailScor::creerControles()
{
    c_ = Controles{};
    QWidget* w = client();
    using namespace Controle;
    setCaption(QStringLiteral("Les 30 meilleurs scores"));
    setBordure(Bordure::Titre);
    w = client();

    // First in the tab order: it has the focus when the window opens, and
    // Enter or Space on it closes the window.
    c_.Foc = FocBouton(w, px(HorsFenetre), 0);
    c_.Foc->setAutoDefault(true);
    relier(c_.Foc, &QPushButton::clicked, QStringLiteral("Foc_Click"), [this] { Unload(); });

    c_.ImgFond = Image(w, QStringLiteral("ImgFond"), QPixmap(), 0, 0);
    c_.ImgQuest = Image(w, QStringLiteral("ImgQuest"), Images::image(QStringLiteral("ScoresFond")), px(HorsFenetre),
                        px(40));
    c_.ImgQuest->hide();

    const QFont police = policeListe();
    const qreal chasse = QFontMetricsF(police).horizontalAdvance(QLatin1Char('0'));
    // The headings stand over their columns, in the list's own font.
    auto entete = [&](const QString& nom, const QString& texte, int colonne) {
        const float left = ListeLeft + 5 + float(colonne * chasse);
        QLabel* l = Label(w, nom, texte, px(left), px(EnteteTop), px(100), px(18));
        l->setFont(police);
        QFont gras = police;
        gras.setBold(true);
        l->setFont(gras);
        setForeColor(l, Palette::boisFonce());
        rendreTransparent(l);
        return l;
    };
    c_.Label1 = entete(QStringLiteral("Label1"), QStringLiteral("Classement"), 0);
    c_.Label2 = entete(QStringLiteral("Label2"), QStringLiteral("Joueurs"), ColonneJoueurs);
    c_.Lbl = entete(QStringLiteral("Lbl"), QStringLiteral("Score"), ColonneScore);

    c_.LST = new QListWidget(w);
    c_.LST->setObjectName(QStringLiteral("LST"));
    c_.LST->setFont(police);
    c_.LST->setSelectionMode(QAbstractItemView::SingleSelection);
    c_.LST->setFocusPolicy(Qt::ClickFocus);
    c_.LST->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: %2; border: 1px solid %3; }")
                              .arg(Palette::creme().name(), Palette::encre().name(), Palette::bois().name()));
    placer(c_.LST, px(ListeLeft), px(ListeTop), px(ListeLargeur), px(ListeHauteur));

    // Bars framing the list: above it, below it, and along its left side.
    c_.Pic[0] = Controle::Forme(w, tableau(QStringLiteral("Pic"), 0), Palette::bois(), px(ListeLeft), px(ListeTop - 4),
                      px(ListeLargeur), px(2));
    c_.Pic[1] = Controle::Forme(w, tableau(QStringLiteral("Pic"), 1), Palette::bois(), px(ListeLeft),
                      px(ListeTop + ListeHauteur + 2), px(ListeLargeur), px(2));
    c_.Pic[2] = Controle::Forme(w, tableau(QStringLiteral("Pic"), 2), Palette::bois(), px(ListeLeft - 4), px(ListeTop - 4),
                      px(2), px(ListeHauteur + 8));

    c_.Fra = Controle::Forme(w, QStringLiteral("Fra"), Palette::bleuNuit(), px(ListeLeft), px(FraTop), px(FraLargeur),
                   px(FraHauteur));
    QLabel* titreFra = Label(c_.Fra, QStringLiteral("FraCaption"), QStringLiteral("Questionnaires"), px(8), px(4),
                             px(FraLargeur - 16), px(18));
    setForeColor(titreFra, Palette::blanc());
    setFont(titreFra, 9, true);
    const char* const series[] = {"Junior", "Moyen", "Difficile", "Tous"};
    for (int n = 1; n <= 4; ++n) {
        const float left = n <= 2 ? 12 : 116;
        const float top = n % 2 == 1 ? 30 : 60;
        QRadioButton* o = Option(c_.Fra, QStringLiteral("Opt%1").arg(n), QString::fromLatin1(series[n - 1]),
                                 px(left), px(top), px(100), px(24));
        setForeColor(o, Palette::blanc());
        // Light rings on the navy frame.
        QPalette pal = o->palette();
        pal.setColor(QPalette::Base, Palette::creme());
        pal.setColor(QPalette::Window, Palette::bleuNuit());
        pal.setColor(QPalette::Text, Palette::encre()); // the dot of the chosen one
        // Disabled (no score to filter): dimmed captions and rings.
        pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x86, 0xA8));
        pal.setColor(QPalette::Disabled, QPalette::Base, QColor(0x4A, 0x50, 0x7A));
        pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x86, 0xA8));
        o->setPalette(pal);
        setFont(o, 9);
        o->setEnabled(false);
        relier(o, &QRadioButton::clicked, QStringLiteral("Opt%1_Click").arg(n), [this, n] { Opt_Click(n); });
        c_.Opt[n] = o;
    }
    c_.Opt[4]->setChecked(true);

    c_.CmdEffacer = BoutonJeu(w, QStringLiteral("CmdEffacer"), QStringLiteral("Effacer les scores"), px(BoutonLeft),
                              px(FraTop + 8), px(BoutonLargeur), px(BoutonHauteur));
    c_.CmdFerme = BoutonJeu(w, QStringLiteral("CmdFerme"), QStringLiteral("Fermer"), px(BoutonLeft),
                            px(FraTop + 58), px(BoutonLargeur), px(BoutonHauteur));
    for (chameleonButton* b : {c_.CmdEffacer, c_.CmdFerme})
        setFont(b, 9, true);
    relier(c_.CmdEffacer, &QAbstractButton::clicked, QStringLiteral("CmdEffacer_Click"),
           [this] { CmdEffacer_Click(); });
    relier(c_.CmdFerme, &QAbstractButton::clicked, QStringLiteral("CmdFerme_Click"), [this] { Unload(); });

    c_.glisser = new GlisserFenetre(*this, w);
    c_.glisser->suivre(c_.ImgFond);
    c_.glisser->suivre(c_.LST->viewport());
}

void FrmDetailScor::Form_Load()
{
    NbLignesScores = 0;
    LignesScores.clear();
    echecChargement_ = false;
    try {
        for (QFrame* bar : c_.Pic)
            Controle::setBackColor(bar, Palette::blanc());
        // A skin that cannot be found is a missing file.
        if (!Images::connue(QStringLiteral("ScoresFond")))
            throw ErreurExecution(ErreurExecution::FichierIntrouvable);
        HabillageFenetre(*this, c_.ImgFond, c_.ImgQuest->pixmap(), 90, 460);
        setBackColor(Palette::boisFonce());
        CentrageModale(*this);
        prog.frmCJeu().setEnabled(false);
    } catch (const ErreurExecution& e) {
        if (e.NumeroErreur() == ErreurExecution::FichierIntrouvable) {
            echecChargement_ = true;
            prog.frmCJeu().setEnabled(false);
            prog.SignalementErreur(105, e);
        }
    }
    TimDeb.setInterval(200);
}

void FrmDetailScor::TimDeb_Timer()
{
    TimDeb.setInterval(0);
    setMousePointer(11);
    // Whether the file was read to its end: only then may it be trimmed.
    bool complet = true;
    try {
        const auto lignes =
            Scores::LectureScores(E.cheminProgramme(QString::fromLatin1(Scores::NomFichier)), &complet);
        if (!lignes) {
            E.TexteMessage = QStringLiteral("Aucun score n'est actuellement enregistré.");
            prog.BoiteMessage(ServiceMessages::BoutonOK + ServiceMessages::Information, E.TitreProgramme);
            c_.CmdEffacer->setEnabled(false);
        } else {
            LignesScores = *lignes;
            NbLignesScores = static_cast<std::int16_t>(LignesScores.size());
        }
    } catch (const ErreurExecution& e) {
        prog.SignalementErreur(114, e, true);
    }
    if (!LignesScores.isEmpty()) {
        const QList<Scores::Entree> entrees = Scores::ClassementScores(LignesScores);
        for (qsizetype i = 0; i < entrees.size() && i < Scores::NbListes; ++i)
            c_.LST->addItem(entrees[i].texte);
        if (NbLignesScores > Scores::NbGardes) {
            try {
                if (!complet)
                    throw Scores::erreurTropGrand();
                Scores::ElagageScores(E.cheminProgramme(QString::fromLatin1(Scores::NomFichier)), entrees);
            } catch (const ErreurExecution& e) {
                prog.SignalementErreur(114, e, true);
            }
        }
    }
    if (c_.LST->count() > 0) {
        for (int n = 1; n <= 4; ++n)
            c_.Opt[n]->setEnabled(true);
        c_.CmdEffacer->setEnabled(true);
    }
    setMousePointer(1);
    if (!echecChargement_) {
        Show();
        RenvoiFocus(*this);
    }
}

void FrmDetailScor::Opt_Click(int n)
{
    setMousePointer(11);
    c_.LST->clear();
    const QChar serie = QChar(u'0' + n);
    QStringList gardees;
    for (qsizetype i = 0; i < LignesScores.size() && i < Scores::MaxLignes; ++i) {
        const QString& ligne = LignesScores[i];
        if (ligne.isEmpty())
            break;
        if (n == 4 || Scores::serieLigne(ligne) == serie) {
            gardees.append(ligne);
            if (gardees.size() >= Scores::MaxLignes)
                break;
        }
    }
    lister(gardees, static_cast<std::int16_t>(114 + n), n != 4);
    setMousePointer(1);
}

void FrmDetailScor::lister(const QStringList& lignes, std::int16_t placeCode, bool signalerNonNumeriques)
{
    std::function<void(const QString&)> nonNumerique;
    if (signalerNonNumeriques)
        nonNumerique = [this, placeCode](const QString&) {
            prog.SignalementErreur(placeCode, ErreurExecution(ErreurExecution::TypeIncompatible), true);
        };
    const QList<Scores::Entree> entrees = Scores::ClassementScores(lignes, nonNumerique);
    for (qsizetype i = 0; i < entrees.size() && i < Scores::NbListes; ++i)
        c_.LST->addItem(entrees[i].texte);
}

void FrmDetailScor::CmdEffacer_Click()
{
    E.TexteMessage = QStringLiteral("Voulez-vous vraiment effacer le tableau des scores ?            ");
    const int reponse = prog.BoiteMessage(ServiceMessages::OuiNon + ServiceMessages::Question +
                                              ServiceMessages::DeuxiemeParDefaut,
                                          E.TitreProgramme);
    if (reponse != ServiceMessages::Oui)
        return;
    try {
        // The list is emptied once the file is gone: after a failure it
        // still shows what the file holds.
        Scores::EffacementScores(E.cheminProgramme(QString::fromLatin1(Scores::NomFichier)));
        c_.LST->clear();
        for (int n = 1; n <= 4; ++n)
            c_.Opt[n]->setEnabled(false);
        c_.CmdEffacer->setEnabled(false);
        RenvoiFocus(*this);
    } catch (const ErreurExecution& e) {
        prog.SignalementErreur(107, e, true);
    }
}

void FrmDetailScor::Form_Unload(int&)
{
    setMousePointer(1);
    prog.frmCJeu().setEnabled(true);
}
