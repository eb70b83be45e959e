#include "shell/FrmErr.h"

#include "board/FrmCJeu.h"
#include "play/FrmQuest.h"
#include "core/Contact.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/Garde.h"
#include "platform/Palette.h"
#include "play/FrmDetailScor.h"
#include "shell/FrmOp.h"

#include <QPlainTextEdit>
#include <cmath>

namespace {
template <typename Corps>
void sansEchec(Corps&& corps)
{
    try {
        corps();
    } catch (const FauteBanc&) {
        throw;
    } catch (...) {
    }
}

// Wide enough for "Copier le message d'erreur dans presse-papiers" on one
// line beside "Fermer".
constexpr float Largeur = 5700;
constexpr float Marge = 180;
} // namespace

FrmErr::FrmErr(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("FrmErr"), Genre::Principale),
      TimDeb(*this, [this] { TimDeb_Timer(); }, QStringLiteral("TimDeb"))
{
}

QString FrmErr::texteRapport(const EtatPartage& e)
{
    const double n = e.NumeroErreur;
    const QString numero = std::floor(n) == n ? QString::number(static_cast<qint64>(n)) : QString::number(n);
    return QStringLiteral("Erreur n° ") + numero + e.SautLigne + e.SautLigne + QStringLiteral("Interne: ") +
           QString::number(e.NumeroInterne) + e.SautLigne + e.SautLigne + QStringLiteral("Message d'erreur:") +
           e.SautLigne + e.TexteErreur;
}

void FrmErr::creerControles()
{
    using namespace Controle;
    setCaption(QStringLiteral("PROGRAM ERROR"));
    setBackColor(Palette::grisClair());
    Move(Left(), Top(), Largeur, 4305);
    QWidget* f = client();

    auto* logo = Cadre(f, QStringLiteral("FraLogo"), 0, 0, Largeur, 540);
    logo->setFrameShape(QFrame::NoFrame);
    Controle::setBackColor(logo, Palette::grisClair().darker(112));
    auto* lblLogo = Label(logo, QStringLiteral("LblLogo"), QStringLiteral("Tolvane"), 180, 90, 4000, 380);
    setForeColor(lblLogo, Palette::rougeSombre());
    setFont(lblLogo, 14, true, true);

    auto* titre = Label(f, tableau(QStringLiteral("Lbl"), 0), QStringLiteral("Erreur programme"), Marge, 630, 4000, 300);
    setForeColor(titre, QColor(0xC0, 0, 0));
    setFont(titre, 10, true);

    c.T1 = TexteMultiligne(f, QStringLiteral("T1"), Marge, 960, Largeur - 2 * Marge, 1380);
    c.T1->setReadOnly(true);
    setFont(c.T1, 8, true);
    setForeColor(c.T1, Palette::grisFonce());

    const struct {
        int index;
        const char* texte;
    } conseils[] = {
        {5, "Une erreur s'est produite dans le déroulement"},
        {6, "du  programme.  Si celle-ci se  renouvelle  trop"},
        {7, "fréquemment, et dans le but de faire évoluer le"},
        {8, "programme,  merci  de   nous  en  informer  en"},
        {1, "envoyant  un  email  à :"},
    };
    float y = 2430;
    for (const auto& conseil : conseils) {
        auto* l = Label(f, tableau(QStringLiteral("Lbl"), conseil.index), QString::fromUtf8(conseil.texte), Marge, y,
                        conseil.index == 1 ? 2040 : Largeur - 2 * Marge, 225);
        setForeColor(l, Palette::grisFonce());
        setFont(l, 8);
        y += 225;
    }
    auto* adresse = Label(f, tableau(QStringLiteral("Lbl"), 2), Contact::adresseMail(), Marge + 2100, y - 225,
                          Largeur - 2 * Marge - 2100, 225);
    setForeColor(adresse, QColor(0, 0, 0xC0));
    setFont(adresse, 8);

    c.CmdCopier = Bouton(f, QStringLiteral("CmdCopier"), QStringLiteral("Copier le message d'erreur dans presse-papiers"),
                         Marge, 3690, Largeur - 2 * Marge - 1035 - 90, 420);
    c.CmdFerme = Bouton(f, QStringLiteral("CmdFerme"), QStringLiteral("Fermer"), Largeur - Marge - 1035, 3690, 1035, 420);
    for (QPushButton* b : {c.CmdCopier, c.CmdFerme})
        setFont(b, 8);
    c.Foc = FocBouton(f, Largeur + 175, 3690);
    relier(c.CmdCopier, &QPushButton::clicked, QStringLiteral("CmdCopier_Click"), [this] { CmdCopier_Click(); });
    relier(c.CmdFerme, &QPushButton::clicked, QStringLiteral("CmdFerme_Click"), [this] { CmdFerme_Click(); });
    relier(c.Foc, &QPushButton::clicked, QStringLiteral("Foc_Click"), [this] { Foc_Click(); });
}

void FrmErr::Form_Load()
{
    // The window that shows failures must not report its own: each step
    // that fails is skipped and the next one runs.
    sansEchec([this] { setToujoursDessus(true); });
    sansEchec([this] { CentrageEcran(*this, *prog.services.ecran); });
    sansEchec([this] { TimDeb.setInterval(100); });
    sansEchec([this] { Show(); });
}

void FrmErr::noterRapport(bool attendu)
{
    if (!Charge())
        inattendu_ = comptee_ = false;
    if (!attendu)
        inattendu_ = true;
    // An unexpected failure reported while the window shows an expected one:
    // the opening counts from now.
    if (Charge() && inattendu_ && !comptee_ && !TimDeb.enMarche())
        compterOuverture();
}

bool FrmErr::compterOuverture()
{
    comptee_ = true;
    sansEchec([this] { ++E.NbFenetresErreur; });
    if (E.NbFenetresErreur != 3)
        return false;
    sansEchec([this] {
        E.TexteMessage = QStringLiteral("Arrêt du programme suite à une erreur récursive.");
        prog.BoiteMessage(ServiceMessages::Critique);
    });
    prog.terminer();
    return true;
}

void FrmErr::TimDeb_Timer()
{
    if (inattendu_ && compterOuverture())
        return;
    sansEchec([this] { c.T1->setPlainText(texteRapport(E)); });
    TimDeb.setInterval(0);
}

void FrmErr::CmdCopier_Click()
{
    sansEchec([this] { RenvoiFocus(*this); });
    sansEchec([this] { prog.services.pressePapiers->effacer(); });
    sansEchec([this] {
        // The text box shows lines; the clipboard gets them with the game's line breaks.
        QString texte = c.T1->toPlainText();
        texte.replace(QLatin1Char('\n'), E.SautLigne);
        prog.services.pressePapiers->mettreTexte(texte);
    });
}

void FrmErr::CmdFerme_Click() { Unload(); }

void FrmErr::Foc_Click() { Unload(); }

void FrmErr::Form_Unload(int&)
{
    // The follow-up of each place code lives here, in one place.
    switch (E.NumeroInterne) {
    case 105: // the best-scores window failed to load
        prog.frmDetailScor().Unload();
        prog.frmCJeu().setEnabled(true);
        break;
    case 128: // the question window failed to load
        // Its unload hands back to the board, which scores a wrong answer.
        if (prog.frmQuest().Charge())
            prog.frmQuest().Unload();
        else
            prog.frmCJeu().setEnabled(true);
        break;
    case 112: // the options window: shown all the same, unless it could not be built
        if (prog.frmOp().ChargementAbandonne() && !prog.frmOp().Charge())
            prog.frmCJeu().setEnabled(true);
        break;
    case 109: // home screen
    case 127: // board
        prog.terminer();
        return;
    default:
        break;
    }
    if (E.ErreurFatale == 1)
        prog.terminer();
}
