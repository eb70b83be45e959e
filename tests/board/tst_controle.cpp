#include "board/FrmCJeu.h"
#include "board/FrmControle.h"
#include "core/Categories.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"

#include <QComboBox>
#include <QLineEdit>

using namespace PlateauAide;

// The developer control window: shown at each game start with the switch
// on, the question browser and its check, the first and last questions, the
// forced die.
class TestControle : public QObject {
    Q_OBJECT
private slots:
    void ouvertAuDebutDePartie_data();
    void ouvertAuDebutDePartie();
    void parcours1a75();
    void avertissement_data();
    void avertissement();
    void allerA_data();
    void allerA();
    void numeroHorsLimites();
    void premiereEtDerniere();
    void deForce();
    void deHorsDesFaces_data();
    void deHorsDesFaces();
    void espaceInsecableCommeUnBlanc();
    void quitter();
    void fermetureDuBureau();
    void bordureRedimensionnable();
    void etatGardeAuDebutDePartie();
};

namespace {

const QString Titre = QStringLiteral("ATTENTION ! Erreur entre l'option de réponse et la réponse.");

// Banks whose texts tell category and entry; entry 7 of every bank has an
// answer that differs from its right proposal by one trailing blank.
void remplirBanques(EtatPartage& E)
{
    for (int k = 0; k < 6; ++k)
        for (int n = 1; n <= 75; ++n) {
            FicheQuestion& f = E.banque(k)[n];
            const QString code = Categories::code(k);
            f.Question = QStringLiteral("%1 question %2").arg(code).arg(n);
            f.Proposition1 = QStringLiteral("%1-%2 a").arg(code).arg(n);
            f.Proposition2 = QStringLiteral("%1-%2 b").arg(code).arg(n);
            f.Proposition3 = QStringLiteral("%1-%2 c").arg(code).arg(n);
            f.Proposition4 = QStringLiteral("%1-%2 d").arg(code).arg(n);
            f.NumeroReponse = static_cast<std::int16_t>(n % 4 + 1);
            f.Reponse = f.proposition(f.NumeroReponse) + (n == 7 ? QStringLiteral(" ") : QString());
        }
}

FrmControle& ouvrirControle(Banc& banc)
{
    banc.demarrer();
    remplirBanques(banc.E());
    FrmControle& fc = banc.prog->frmControle();
    fc.afficherAuDebutDePartie();
    return fc;
}

void choisirGenre(FrmControle& fc, const QString& libelle)
{
    auto* cbo = fc.controle<QComboBox>(QStringLiteral("CboGenre"));
    cbo->setFocus();
    QTest::keyClick(cbo, Qt::Key_Home);
    for (int garde = 0; cbo->currentText() != libelle && garde < 8; ++garde)
        QTest::keyClick(cbo, Qt::Key_Down);
    QCOMPARE(cbo->currentText(), libelle);
}

bool enRouge(const FrmControle& fc, int p)
{
    auto* t = fc.controle<QLineEdit>(Controle::tableau(QStringLiteral("TxtP"), p));
    return t->palette().color(QPalette::Text) == QColor(255, 0, 0);
}

void taper(FrmControle& fc, const QString& nom, const QString& texte)
{
    auto* t = fc.controle<QLineEdit>(nom);
    t->setFocus();
    t->selectAll();
    if (texte.isEmpty())
        QTest::keyClick(t, Qt::Key_Delete);
    else
        QTest::keyClicks(t, texte);
}

} // namespace

void TestControle::ouvertAuDebutDePartie_data()
{
    QTest::addColumn<int>("interrupteur");
    QTest::newRow("switch on") << 255;
    QTest::newRow("switch off") << 0;
}

void TestControle::ouvertAuDebutDePartie()
{
    QFETCH(int, interrupteur);
    Banc banc;
    banc.demarrer();
    // The home screen's hidden switch, then the launch of a one-player game.
    banc.E().FenetreControle = static_cast<std::uint8_t>(interrupteur);
    banc.E().TypePartie = 1;
    banc.E().NomJ1 = QStringLiteral("Solène");
    banc.prog->frm2Dem().Unload();
    banc.prog->frmCJeu().Load();
    banc.horloge->advance(250);
    FrmControle& fc = banc.prog->frmControle();
    QCOMPARE(fc.Visible(), interrupteur == 255);
    if (interrupteur != 255)
        return;
    QVERIFY(fc.cadre() == nullptr); // beside the board, not inside the frame
    QCOMPARE(fc.Caption(), QStringLiteral("Fenêtre de contrôle"));
    QCOMPARE(fc.Left() + fc.Width(), banc.d.ecran->largeur);
    QCOMPARE(fc.Top(), 0.0f);
    QCOMPARE(Banc::texte(fc, "CmdQ"), QStringLiteral(">>"));
    QVERIFY(!actif(fc, "CmdQ"));
    QVERIFY(!actif(fc, "CmdAllerA"));
    QVERIFY(!visible(fc, "CmdRetour"));
    QCOMPARE(Banc::texte(fc, "TxtAllerA"), QStringLiteral("1"));

    // The forced die drives the board's next throw.
    clic(fc, "CmdDé");
    taper(fc, "TxtCoups", "4");
    QCOMPARE(int(banc.E().ValeurDeForcee), 4);
    clic(banc.prog->frmCJeu(), "CmdLance");
    banc.horloge->advance(1000);
    QCOMPARE(Banc::texte(banc.prog->frmCJeu(), "LblCoup"), QStringLiteral("4"));
}

void TestControle::parcours1a75()
{
    Banc banc;
    FrmControle& fc = ouvrirControle(banc);
    choisirGenre(fc, QStringLiteral("Histoire"));
    QCOMPARE(banc.E().Categorie, QStringLiteral("QueJ"));
    QCOMPARE(Banc::texte(fc, "CmdQ"), QStringLiteral("0"));
    QVERIFY(actif(fc, "CmdQ") && actif(fc, "CmdAllerA"));
    QVERIFY(fc.controle("CmdQ")->hasFocus());

    banc.d.messages->prevoir(ServiceMessages::OK, Titre); // entry 7 on the way
    for (int n = 1; n <= 75; ++n) {
        clic(fc, "CmdQ");
        QCOMPARE(Banc::texte(fc, "CmdQ"), QString::number(n));
        QCOMPARE(Banc::texte(fc, "TxtQ"), QStringLiteral("QueJ question %1").arg(n));
        QCOMPARE(Banc::texte(fc, "TxtC"), QString::number(n % 4 + 1));
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(enRouge(fc, p), p == n % 4 + 1);
        QCOMPARE(visible(fc, "CmdRetour"), n >= 2);
        QCOMPARE(actif(fc, "CmdQ"), n < 75);
    }
    clic(fc, "CmdRetour");
    QVERIFY(actif(fc, "CmdQ"));
    QCOMPARE(Banc::texte(fc, "CmdQ"), QStringLiteral("74"));
    QCOMPARE(Banc::texte(fc, "TxtQ"), QStringLiteral("QueJ question 74"));
    for (int n = 73; n >= 1; --n) {
        clic(fc, "CmdRetour");
        QCOMPARE(Banc::texte(fc, "TxtQ"), QStringLiteral("QueJ question %1").arg(n));
    }
    QVERIFY(!visible(fc, "CmdRetour"));
    QCOMPARE(Banc::texte(fc, "CmdQ"), QStringLiteral("1"));
    clic(fc, "CmdQ");
    QCOMPARE(Banc::texte(fc, "TxtQ"), QStringLiteral("QueJ question 2"));
    // A new category starts over.
    choisirGenre(fc, QStringLiteral("Sports et loisirs"));
    QCOMPARE(Banc::texte(fc, "CmdQ"), QStringLiteral("0"));
    QCOMPARE(Banc::texte(fc, "TxtQ"), QString());
    QVERIFY(!visible(fc, "CmdRetour"));
    clic(fc, "CmdQ");
    QCOMPARE(Banc::texte(fc, "TxtQ"), QStringLiteral("QueO question 1"));
    QVERIFY(banc.messagesEnOrdre());
}

void TestControle::avertissement_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<bool>("averti");
    QTest::newRow(">> warns") << "CmdQ" << true;
    QTest::newRow("go to warns") << "CmdAllerA" << true;
    QTest::newRow("<< does not") << "CmdRetour" << false;
}

void TestControle::avertissement()
{
    QFETCH(QString, bouton);
    QFETCH(bool, averti);
    Banc banc;
    FrmControle& fc = ouvrirControle(banc);
    choisirGenre(fc, QStringLiteral("Géographie"));
    if (bouton == "CmdQ") {
        for (int n = 1; n <= 6; ++n)
            clic(fc, "CmdQ");
    } else if (bouton == "CmdRetour") {
        for (int n = 1; n <= 8; ++n) {
            if (n == 7)
                banc.d.messages->prevoir(ServiceMessages::OK, Titre);
            clic(fc, "CmdQ");
        }
        banc.d.messages->effacer();
    } else {
        taper(fc, "TxtAllerA", "7");
    }
    QCOMPARE(banc.d.messages->boites().size(), 0);
    if (averti)
        banc.d.messages->prevoir(ServiceMessages::OK, Titre);
    clic(fc, bouton);
    QCOMPARE(Banc::texte(fc, "TxtQ"), QStringLiteral("QueB question 7"));
    QCOMPARE(banc.d.messages->boites().size(), averti ? 1 : 0);
    if (averti) {
        const auto& b = banc.d.messages->boites().first();
        QCOMPARE(b.style, 0);
        QCOMPARE(b.titre, QStringLiteral("Tolvane"));
        QCOMPARE(b.texte, Titre + QStringLiteral("\r\nQueB-7 d \r\nQueB-7 d"));
    }
    QVERIFY(banc.messagesEnOrdre());
}

void TestControle::allerA_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("montre"); // empty: nothing changes
    QTest::newRow("40") << "40" << "QueV question 40";
    QTest::newRow("75") << "75" << "QueV question 75";
    QTest::newRow("0 ignored") << "0" << "";
    QTest::newRow("76 ignored") << "76" << "";
    QTest::newRow("not a number") << "dix" << "";
    QTest::newRow("empty") << "" << "";
}

void TestControle::allerA()
{
    QFETCH(QString, saisie);
    QFETCH(QString, montre);
    Banc banc;
    FrmControle& fc = ouvrirControle(banc);
    choisirGenre(fc, QStringLiteral("Sciences et nature"));
    clic(fc, "CmdQ");
    clic(fc, "CmdQ");
    taper(fc, "TxtAllerA", saisie);
    clic(fc, "CmdAllerA");
    QCOMPARE(Banc::texte(fc, "TxtQ"), montre.isEmpty() ? QStringLiteral("QueV question 2") : montre);
    // The browse buttons keep their place.
    QCOMPARE(Banc::texte(fc, "CmdQ"), QStringLiteral("2"));
    clic(fc, "CmdQ");
    QCOMPARE(Banc::texte(fc, "TxtQ"), QStringLiteral("QueV question 3"));
    QVERIFY(banc.messagesEnOrdre());
}

void TestControle::numeroHorsLimites()
{
    Banc banc;
    FrmControle& fc = ouvrirControle(banc);
    banc.E().BanqueR[1].NumeroReponse = 9;
    choisirGenre(fc, QStringLiteral("Divertissement"));
    clic(fc, "CmdQ"); // no warning, no red proposal
    QCOMPARE(Banc::texte(fc, "TxtC"), QStringLiteral("9"));
    for (int p = 1; p <= 4; ++p)
        QVERIFY(!enRouge(fc, p));
    QVERIFY(banc.messagesEnOrdre());
}

void TestControle::premiereEtDerniere()
{
    Banc banc;
    FrmControle& fc = ouvrirControle(banc);
    banc.E().Categorie = QStringLiteral("QueM");
    clic(fc, "CmdDebutFin");
    const char* lettres = "GDHASO";
    for (int k = 0; k < 6; ++k) {
        const QString code = Categories::code(k);
        QCOMPARE(Banc::texte(fc, QStringLiteral("TxtQ%11").arg(QChar::fromLatin1(lettres[k]))),
                 code + QStringLiteral(" question 1"));
        QCOMPARE(Banc::texte(fc, QStringLiteral("TxtQ%175").arg(QChar::fromLatin1(lettres[k]))),
                 code + QStringLiteral(" question 75"));
    }
    QCOMPARE(banc.E().Categorie, QStringLiteral("QueM"));
}

void TestControle::deForce()
{
    Banc banc;
    FrmControle& fc = ouvrirControle(banc);
    QVERIFY(left(fc, "Fra1") >= fc.Width()); // beyond the right edge at first
    clic(fc, "CmdDé");
    QCOMPARE(left(fc, "Fra1"), 0.0f);
    QCOMPARE(top(fc, "Fra1"), 0.0f);
    QVERIFY(visible(fc, "Fra1"));
    const struct {
        const char* texte;
        int valeur;
    } saisies[] = {{"4", 4}, {"", 4}, {"-", 4}, {"x", 4}, {"0", 0}, {"6", 6}, {"99999", 9999}}; // typed key by key: "9999", then a text beyond 16 bits
    for (const auto& s : saisies) {
        taper(fc, "TxtCoups", QString::fromLatin1(s.texte));
        QCOMPARE(int(banc.E().ValeurDeForcee), s.valeur);
    }
    clic(fc, "CmdCacher");
    QVERIFY(!visible(fc, "Fra1"));
    // Closing the window keeps the value; the new window shows 0.
    clic(fc, "CmdFerme");
    QVERIFY(!fc.Charge());
    fc.afficherAuDebutDePartie();
    QCOMPARE(Banc::texte(fc, "TxtCoups"), QStringLiteral("0"));
    QCOMPARE(int(banc.E().ValeurDeForcee), 9999);
}

void TestControle::deHorsDesFaces_data()
{
    QTest::addColumn<int>("valeur");
    QTest::newRow("-1") << -1;
    QTest::newRow("-40") << -40;
}

// A forced value below 1, rolled on the centre: the arrows show, the click on
// one ends the move at once, and no arrow stays to be clicked without a roll.
void TestControle::deHorsDesFaces()
{
    QFETCH(int, valeur);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    Questions questions(p);
    lancer(banc, valeur);
    const QList<int> fleches = flechesVisibles(p);
    QVERIFY(!fleches.isEmpty());
    clic(p, fleche(fleches.first()));
    banc.horloge->advance(banc.E().DelaiPion);
    QVERIFY(!p.minuterieCoup().enMarche());
    QCOMPARE(questions.ouvertures, 1);
    QCOMPARE(flechesVisibles(p), QList<int>());
    retourDeQuestion(banc);
    QCOMPARE(flechesVisibles(p), QList<int>());
}

// The check compares what the developer reads: a no-break space in the
// answer matches a blank in the proposal, and the other way round.
void TestControle::espaceInsecableCommeUnBlanc()
{
    Banc banc;
    FrmControle& fc = ouvrirControle(banc);
    const QChar nbsp(0x00A0);
    FicheQuestion& a = banc.E().banque(2)[1];
    a.NumeroReponse = 1;
    a.Proposition1 = QStringLiteral("Victor Hugo");
    a.Reponse = QStringLiteral("Victor") + nbsp + QStringLiteral("Hugo");
    FicheQuestion& b = banc.E().banque(2)[2];
    b.NumeroReponse = 3;
    b.Proposition3 = QStringLiteral("Quel âge") + nbsp + QStringLiteral("?");
    b.Reponse = QStringLiteral("Quel âge ?");
    choisirGenre(fc, QStringLiteral("Histoire"));
    clic(fc, "CmdQ");
    clic(fc, "CmdQ");
    QCOMPARE(banc.d.messages->boites().size(), 0);
    QVERIFY(banc.messagesEnOrdre());
}

void TestControle::quitter()
{
    Banc banc;
    FrmControle& fc = ouvrirControle(banc);
    clic(fc, "CmdQuitte");
    QCOMPARE(banc.d.fin->fins, 1);
    QCOMPARE(banc.d.reglages->ecritures, 0);
}

// The window manager's close button and Alt+F4 close the window as
// "Fermer" does; the forced value stays, as it does after "Fermer".
void TestControle::fermetureDuBureau()
{
    Banc banc;
    FrmControle& fc = ouvrirControle(banc);
    clic(fc, "CmdDé");
    taper(fc, "TxtCoups", "5");
    fc.fenetre()->close();
    QVERIFY(!fc.Charge());
    QCOMPARE(int(banc.E().ValeurDeForcee), 5);
    QCOMPARE(banc.d.fin->fins, 0);
}

// A sizing border: the developer widens the window to read long questions.
void TestControle::bordureRedimensionnable()
{
    Banc banc;
    FrmControle& fc = ouvrirControle(banc);
    QWidget* w = fc.fenetre();
    QVERIFY(w->isWindow());
    QVERIFY(w->minimumSize() != w->maximumSize());
    const QSize design = w->size();
    w->resize(design + QSize(200, 100));
    QCOMPARE(w->size(), design + QSize(200, 100));
    QCOMPARE(fc.Width(), float(design.width() + 200) * 15);
    QCOMPARE(fc.Height(), float(design.height() + 100) * 15);
    // Never so small that its controls pile up out of sight.
    w->resize(10, 10);
    QVERIFY(w->width() >= design.width() / 2 && w->height() >= design.height() / 2);
}

// A game started while the window is open brings it forward as it is: the
// entry browsed, the die frame and the value typed stay.
void TestControle::etatGardeAuDebutDePartie()
{
    Banc banc;
    banc.demarrer();
    remplirBanques(banc.E());
    banc.E().FenetreControle = 255;
    banc.E().TypePartie = 1;
    banc.E().NomJ1 = QStringLiteral("Solène");
    banc.prog->frm2Dem().Unload();
    FrmCJeu& p = banc.prog->frmCJeu();
    p.Load();
    banc.horloge->advance(250);
    FrmControle& fc = banc.prog->frmControle();
    QVERIFY(fc.Visible());
    choisirGenre(fc, QStringLiteral("Histoire"));
    clic(fc, "CmdQ");
    clic(fc, "CmdQ");
    clic(fc, "CmdDé");
    taper(fc, "TxtCoups", "5");
    const QString question = Banc::texte(fc, "TxtQ");
    QCOMPARE(question, QStringLiteral("QueJ question 2"));

    // "Nouvelle partie", then the home screen starts the next game.
    clic(p, "CmdNew");
    QVERIFY(!p.Charge());
    banc.prog->frm2Dem().Unload();
    banc.E().TypePartie = 1;
    p.Load();
    banc.horloge->advance(250);
    QVERIFY(fc.Visible());
    QCOMPARE(fc.QuestionAffichee, 2);
    QCOMPARE(Banc::texte(fc, "CmdQ"), QStringLiteral("2"));
    QVERIFY(visible(fc, "CmdRetour"));
    QCOMPARE(Banc::texte(fc, "TxtQ"), question);
    QCOMPARE(fc.controle<QComboBox>("CboGenre")->currentText(), QStringLiteral("Histoire"));
    QVERIFY(visible(fc, "Fra1"));
    QCOMPARE(Banc::texte(fc, "TxtCoups"), QStringLiteral("5"));
    QCOMPARE(int(banc.E().ValeurDeForcee), 5);
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestControle)
#include "tst_controle.moc"
