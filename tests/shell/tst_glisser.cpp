#include "play/FrmDetailScor.h"
#include "play/FrmQuestC.h"
#include "quiz/FrmEntraine.h"
#include "shell/Frm2Dem.h"
#include "support/Banc.h"
#include "support/PartieAide.h"

#include <QMouseEvent>

using namespace PartieAide;

// Every window a player can drag, dragged as far as the pointer goes each
// way: it stays where it can be taken again, its buttons in reach. A
// disabled window does not move at all.
class TestGlisser : public QObject {
    Q_OBJECT
private slots:
    void jusquAuBord_data();
    void jusquAuBord();
    void plateauBloque();
};

namespace {

// Presses on the control, moves the pointer by (dx, dy) pixels with the
// button held, releases: the pointer's place is relative to the control,
// which moves with its window.
void tirer(QWidget* w, QPoint delta)
{
    const QPoint prise(w->width() / 2, std::min(w->height() / 2, 12));
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, prise);
    QMouseEvent move(QEvent::MouseMove, QPointF(prise + delta), w->mapToGlobal(QPointF(prise + delta)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, prise + delta);
}

// Opens the window named and returns it with the control to drag it by.
std::pair<Forme*, QWidget*> ouvrirFenetre(Banc& banc, const QString& fenetre, const QString& prise)
{
    Forme* f = nullptr;
    if (fenetre == "Frm2Dem") {
        banc.demarrer();
        banc.horloge->advance(200);
        f = &banc.prog->frm2Dem();
    } else if (fenetre == "FrmCJeu") {
        f = &ouvrir(banc, 1);
    } else if (fenetre == "FrmQuest") {
        plateauAvecQuestions(banc);
        f = &poserQuestion(banc, QStringLiteral("CasN"), QStringLiteral("QueB"));
        attendreQuestion(banc);
    } else if (fenetre == "FrmQuestC") {
        plateauAvecQuestions(banc);
        poserQuestion(banc, QStringLiteral("CasC"), QStringLiteral("QueB"));
        f = &banc.prog->frmQuestC();
        banc.horloge->runUntil([f] { return f->Visible(); }, 2000);
    } else if (fenetre == "FrmEntraine") {
        banc.demarrer();
        banc.prog->frm2Dem().Unload();
        EtatPartage& E = banc.E();
        for (int k = 0; k < 6; ++k)
            for (int n = 1; n <= BanqueQuestions::Taille; ++n) {
                FicheQuestion& q = E.banque(k)[n];
                q.Question = QStringLiteral("Question %1 ?").arg(n);
                q.Proposition1 = q.Proposition2 = q.Proposition3 = q.Proposition4 = QStringLiteral("Choix");
                q.NumeroReponse = 1;
                q.Reponse = QStringLiteral("Choix");
            }
        E.TypePartie = 3;
        E.Categorie = QStringLiteral("QueM");
        E.NbQuestionsQuizz = 1;
        E.OuvertEntraine = 1;
        f = &banc.prog->frmEntraine();
        f->Load();
        banc.horloge->runUntil([f] { return f->Visible(); }, 1000);
    } else if (fenetre == "FrmDetailScor") {
        ouvrir(banc, 1);
        banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Aucun score"));
        clic(banc.prog->frmCJeu(), QStringLiteral("CmdScore"));
        banc.horloge->advance(200);
        f = &banc.prog->frmDetailScor();
    }
    if (!f || !f->Visible())
        return {nullptr, nullptr};
    return {f, f->fenetre()->findChild<QWidget*>(prise)};
}

} // namespace

void TestGlisser::jusquAuBord_data()
{
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("prise"); // the control taken
    QTest::addColumn<QPoint>("delta");
    const struct {
        const char* fenetre;
        const char* prise;
    } fenetres[] = {
        {"FrmCJeu", "ImgFond"},       {"FrmCJeu", "LblInfo2"},   {"FrmQuest", "ImgFond"},
        {"FrmQuest", "LblQue"},       {"FrmQuestC", "ImgFond"},  {"FrmDetailScor", "BarreTitre"},
        {"FrmDetailScor", "ImgFond"}, {"Frm2Dem", "BarreTitre"},   {"FrmEntraine", "BarreTitre"},
    };
    const struct {
        const char* nom;
        QPoint delta;
    } sens[] = {
        {"far left", QPoint(-5000, 0)}, {"far right", QPoint(5000, 0)},       {"far up", QPoint(0, -5000)},
        {"far down", QPoint(0, 5000)},  {"far down right", QPoint(5000, 5000)}, {"far up left", QPoint(-5000, -5000)},
    };
    for (const auto& f : fenetres)
        for (const auto& s : sens)
            QTest::addRow("%s by %s, %s", f.fenetre, f.prise, s.nom)
                << QString::fromLatin1(f.fenetre) << QString::fromLatin1(f.prise) << s.delta;
}

void TestGlisser::jusquAuBord()
{
    QFETCH(QString, fenetre);
    QFETCH(QString, prise);
    QFETCH(QPoint, delta);
    Banc banc;
    const auto [f, w] = ouvrirFenetre(banc, fenetre, prise);
    QVERIFY2(f && w, "the window or its control is not on screen");
    const QRect cadre = f->fenetre()->parentWidget()->rect();
    const QRect avant = f->fenetre()->geometry();

    tirer(w, delta);
    const QRect g = f->fenetre()->geometry();
    const QString ou = QStringLiteral("%1,%2 %3x%4 in %5x%6")
                           .arg(g.x())
                           .arg(g.y())
                           .arg(g.width())
                           .arg(g.height())
                           .arg(cadre.width())
                           .arg(cadre.height());
    // The whole width and the bottom (its buttons) inside; the top inside
    // too, unless the window was placed above the frame's top and stays there.
    QVERIFY2(g.left() >= cadre.left() && g.right() <= cadre.right(), qPrintable(ou));
    QVERIFY2(g.bottom() <= cadre.bottom(), qPrintable(ou));
    QVERIFY2(g.top() >= std::min(cadre.top(), avant.top()), qPrintable(ou));
    // The grip: its top strip and more than a third of its width.
    const QRect bande(g.left(), std::max(g.top(), cadre.top()), g.width(), 28);
    QVERIFY2(cadre.contains(bande), qPrintable(ou));
    // "Continuer" (shown once answered) stays in reach.
    if (QWidget* continuer = f->controle<QWidget>(QStringLiteral("CmdContinuer")))
        QVERIFY2(cadre.contains(QRect(continuer->mapTo(f->fenetre()->parentWidget(), QPoint(0, 0)),
                                      continuer->size())),
                 qPrintable(ou));

    // And back by the same control: the window follows the pointer again.
    auto vers = [](int d) { return d > 0 ? -5 : d < 0 ? 5 : 0; };
    const QPoint retour(vers(delta.x()), vers(delta.y()));
    const float left = f->Left(), top = f->Top();
    tirer(w, retour);
    QCOMPARE(f->Left(), left + 15.0f * float(retour.x()));
    QCOMPARE(f->Top(), top + 15.0f * float(retour.y()));
    QVERIFY(banc.messagesEnOrdre());
}

// Under the best scores the board is disabled: a drag of its background
// leaves it where it is, and its close image does not light up.
void TestGlisser::plateauBloque()
{
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Aucun score"));
    clic(p, QStringLiteral("CmdScore"));
    banc.horloge->advance(200);
    QVERIFY(banc.prog->frmDetailScor().Visible());
    QVERIFY(!p.Enabled());

    const QRect avant = p.fenetre()->geometry();
    for (const char* nom : {"ImgFond", "LblInfo2"})
        tirer(p.controle<QWidget>(QString::fromLatin1(nom)), QPoint(60, 40));
    QCOMPARE(p.fenetre()->geometry(), avant);

    QWidget* fermer = p.controle<QWidget>(QStringLiteral("But22"));
    QVERIFY(visible(p, "But22"));
    QTest::mouseMove(fermer, QPoint(5, 5));
    QMouseEvent survol(QEvent::MouseMove, QPointF(5, 5), fermer->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fermer, &survol);
    QVERIFY(visible(p, "But22"));

    // Once the best scores close, the board moves and lights again.
    clic(banc.prog->frmDetailScor(), QStringLiteral("CmdFerme"));
    QVERIFY(p.Enabled());
    const float left = p.Left(), top = p.Top();
    // The board fits the frame with a few pixels above and below: a short drag down.
    tirer(p.controle<QWidget>(QStringLiteral("ImgFond")), QPoint(30, 5));
    QCOMPARE(p.Left(), left + 450);
    QCOMPARE(p.Top(), top + 75);
    QCoreApplication::sendEvent(fermer, &survol);
    QVERIFY(!visible(p, "But22"));
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestGlisser)
#include "tst_glisser.moc"
