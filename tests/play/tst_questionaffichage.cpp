#include "core/Typographie.h"
#include "support/Banc.h"
#include "support/PartieAide.h"

#include <QHash>
#include <QTextLayout>

using namespace PartieAide;

// The board's question window as the player reads it: French signs kept
// with their words, and a countdown that lasts what it shows and repaints
// only itself.
class TestQuestionAffichage : public QObject {
    Q_OBJECT
private slots:
    void signesAvecLeursMots();
    void pointDInterrogationJamaisSeul();
    void consigneSurSaLigne();
    void decompteAvecTicsEnRetard_data();
    void decompteAvecTicsEnRetard();
    void decompteNeRepeintQueSonTexte();
};

namespace {

const QChar Nbsp(0x00A0);

// A board whose every question is this one, right answer 1.
FrmCJeu& plateau(Banc& banc, const QString& question, const QStringList& propositions)
{
    FrmCJeu& p = ouvrir(banc, 1);
    EtatPartage& E = banc.E();
    E.Questionnaire = 2;
    E.Minut = 0;
    for (auto& ligne : E.PositionsQuestions)
        ligne.fill(1);
    for (int k = 0; k < Categories::Nombre; ++k)
        for (int n = 1; n <= BanqueQuestions::Taille; ++n) {
            FicheQuestion& f = E.banque(k)[n];
            f.Question = question;
            f.Proposition1 = propositions[0];
            f.Proposition2 = propositions[1];
            f.Proposition3 = propositions[2];
            f.Proposition4 = propositions[3];
            f.NumeroReponse = 1;
            f.Reponse = f.Proposition1;
        }
    return p;
}

FrmQuest& poser(Banc& banc)
{
    banc.E().TypeCase = QStringLiteral("CasN");
    banc.E().Categorie = QStringLiteral("QueV");
    banc.prog->frmCJeu().setEnabled(false);
    banc.prog->frmCJeu().ouvrirFenetreQuestion();
    banc.horloge->runUntil([&] { return question(banc).Visible(); }, 2000);
    return question(banc);
}

// The lines a label lays its caption out in, at its own width and font.
QStringList lignesAffichees(const QLabel* l)
{
    QTextLayout mise(l->text(), l->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    mise.setTextOption(option);
    QStringList lignes;
    mise.beginLayout();
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
        ligne.setLineWidth(l->contentsRect().width());
        lignes << l->text().mid(ligne.textStart(), ligne.textLength()).trimmed();
    }
    mise.endLayout();
    return lignes;
}

// Counts the paint events of every widget of a window.
struct Peintures : QObject {
    QHash<QString, int> compte;
    explicit Peintures(QWidget* racine)
    {
        racine->installEventFilter(this);
        for (QWidget* w : racine->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++compte[o->objectName().isEmpty() ? QStringLiteral("(window)") : o->objectName()];
        return false;
    }
};

} // namespace

// The captions tie "?", "!" and « » to their words; the recap and the
// judging keep the bank's own text.
void TestQuestionAffichage::signesAvecLeursMots()
{
    Banc banc;
    plateau(banc, QStringLiteral("Quel peintre a signé « Impression, soleil levant » ?"),
            {QStringLiteral("Claude Monet !"), QStringLiteral("Édouard Manet"), QStringLiteral("« Personne »"),
             QStringLiteral("Berthe Morisot")});
    FrmQuest& q = poser(banc);
    QCOMPARE(Banc::texte(q, "LblQue"), QStringLiteral("Quel peintre a signé «%1Impression, soleil levant%1»%1?").arg(Nbsp));
    QCOMPARE(Banc::texte(q, "LblR1"), QStringLiteral("Claude Monet%1!").arg(Nbsp));
    QCOMPARE(Banc::texte(q, "LblR3"), QStringLiteral("«%1Personne%1»").arg(Nbsp));
    QCOMPARE(q.TexteQuestion, QStringLiteral("Quel peintre a signé « Impression, soleil levant » ?"));
    clic(q, bouton(3));
    QCOMPARE(int(banc.E().ReponseJuste), 0);
    QCOMPARE(q.ReponseChoisie, QStringLiteral("« Personne »"));
    QCOMPARE(Banc::texte(q, "LblRep"), QStringLiteral("Claude Monet%1!").arg(Nbsp));
    banc.d.messages->prevoir(ServiceMessages::OK);
    clic(q, "CmdLaQue");
    const QString recap = banc.d.messages->boites().last().texte;
    QVERIFY(recap.contains(QStringLiteral("La bonne réponse était '' Claude Monet ! ''.")));
    QVERIFY(recap.contains(QStringLiteral("répondu '' « Personne » ''.")));
    QVERIFY(!recap.contains(Nbsp));
}

// A question whose last word just fills a line: with a plain blank the "?"
// would start the next line alone; on screen it stays with its word.
void TestQuestionAffichage::pointDInterrogationJamaisSeul()
{
    Banc banc;
    plateau(banc, QStringLiteral("Q ?"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                          QStringLiteral("d")});
    FrmQuest& essai = poser(banc);
    const QLabel* lbl = essai.controle<QLabel>(QStringLiteral("LblQue"));
    const QFontMetrics fm(lbl->font());
    const int largeur = lbl->contentsRect().width();
    retourDeQuestion(banc);

    // Words until the next one would not fit, then as many letters as fit
    // without the " ?".
    QString question = QStringLiteral("Quel est le nom de ce fleuve");
    while (fm.horizontalAdvance(question + QStringLiteral(" fleuve ?")) < largeur)
        question += QStringLiteral(" fleuve");
    QString mot = QStringLiteral(" a");
    while (fm.horizontalAdvance(question + mot + QLatin1Char('a')) <= largeur)
        mot += QLatin1Char('a');
    question += mot + QStringLiteral(" ?");
    QVERIFY(fm.horizontalAdvance(question) > largeur);
    for (int k = 0; k < Categories::Nombre; ++k)
        for (int n = 1; n <= BanqueQuestions::Taille; ++n)
            banc.E().banque(k)[n].Question = question;

    FrmQuest& q = poser(banc);
    const QLabel* l = q.controle<QLabel>(QStringLiteral("LblQue"));
    const QStringList lignes = lignesAffichees(l);
    QVERIFY2(lignes.size() >= 2, qPrintable(lignes.join(QLatin1Char('|'))));
    for (const QString& ligne : lignes)
        QVERIFY2(!ligne.startsWith(QLatin1Char('?')), qPrintable(lignes.join(QLatin1Char('|'))));
    QVERIFY(lignes.last().endsWith(mot.trimmed() + Nbsp + QLatin1Char('?')));
}

// After a right answer the instruction reads whole on its own line, not
// split before "Continuer ''".
void TestQuestionAffichage::consigneSurSaLigne()
{
    Banc banc;
    plateau(banc, QStringLiteral("Une question ?"),
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    FrmQuest& q = poser(banc);
    clic(q, bouton(1));
    QCOMPARE(int(banc.E().ReponseJuste), 1);
    const QStringList lignes = lignesAffichees(q.controle<QLabel>(QStringLiteral("LblInd2")));
    QCOMPARE(lignes.size(), 2);
    QCOMPARE(lignes.last(), QStringLiteral("Cliquez sur '' Continuer ''").replace(QLatin1Char(' '), Nbsp));
}

void TestQuestionAffichage::decompteAvecTicsEnRetard_data()
{
    QTest::addColumn<int>("duree");
    QTest::addColumn<int>("retard"); // of every tick, in ms
    QTest::newRow("20 s, on time") << 20 << 0;
    QTest::newRow("20 s, 3 ms late") << 20 << 3;
    QTest::newRow("30 s, 12 ms late") << 30 << 12;
    QTest::newRow("60 s, 40 ms late") << 60 << 40;
}

// "N sec" reaches 0 within a tenth of a second of N seconds however late the
// ticks come, and the time-out one second after, as on time.
void TestQuestionAffichage::decompteAvecTicsEnRetard()
{
    QFETCH(int, duree);
    QFETCH(int, retard);
    Banc banc;
    plateau(banc, QStringLiteral("Une question ?"),
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    banc.E().Minut = 1;
    banc.E().Duree = static_cast<std::int16_t>(duree);
    banc.horloge->retard = retard;
    banc.E().TypeCase = QStringLiteral("CasN");
    banc.E().Categorie = QStringLiteral("QueV");
    banc.prog->frmCJeu().setEnabled(false);
    banc.prog->frmCJeu().ouvrirFenetreQuestion();
    FrmQuest& q = question(banc);
    QWidget* tps = q.controle<QWidget>(QStringLiteral("LblTps"));
    banc.horloge->runUntil([&] { return !tps->isHidden(); }, 2000);
    const qint64 t0 = banc.horloge->maintenant();
    QCOMPARE(Banc::texte(q, "LblTps"), QString::number(duree));

    banc.horloge->runUntil([&] { return Banc::texte(q, "LblTps") == QLatin1String("0"); }, 200000);
    const qint64 zero = banc.horloge->maintenant() - t0;
    QVERIFY2(zero >= duree * 1000 && zero <= duree * 1000 + 100, qPrintable(QString::number(zero)));
    QVERIFY(visible(q, bouton(1)));

    banc.horloge->runUntil([&] { return visible(q, "CmdContinuer"); }, 5000);
    const qint64 fin = banc.horloge->maintenant() - t0;
    QVERIFY2(fin >= (duree + 1) * 1000 && fin <= (duree + 1) * 1000 + 100, qPrintable(QString::number(fin)));
    QCOMPARE(Banc::texte(q, "LblInd1"), QStringLiteral("Désolé !"));
    QCOMPARE(int(banc.E().ReponseJuste), 0);
}

// A new second repaints the countdown's own label, not the window's skin
// nor the question beneath.
void TestQuestionAffichage::decompteNeRepeintQueSonTexte()
{
    Banc banc;
    plateau(banc, QStringLiteral("Une question ?"),
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    banc.E().Minut = 1;
    banc.E().Duree = 60;
    FrmQuest& q = poser(banc);
    banc.horloge->advance(1000);
    Peintures peintures(q.fenetre());
    banc.horloge->advance(5000);
    QCOMPARE(Banc::texte(q, "LblTps"), QStringLiteral("54"));
    QVERIFY2(peintures.compte.value(QStringLiteral("LblTps")) >= 5,
             qPrintable(QString::number(peintures.compte.value(QStringLiteral("LblTps")))));
    peintures.compte.remove(QStringLiteral("LblTps"));
    QVERIFY2(peintures.compte.isEmpty(), qPrintable(QStringList(peintures.compte.keys()).join(QStringLiteral(", "))));
}

QTEST_MAIN(TestQuestionAffichage)
#include "tst_questionaffichage.moc"
