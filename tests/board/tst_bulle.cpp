#include "support/Banc.h"
#include "support/PlateauAide.h"

#include <QFontMetrics>
#include <QLineF>

using namespace PlateauAide;

// Every text of the info bubble stays on the wood of its corner: it fits
// its label, and no line runs onto the plate's rim.
class TestBulle : public QObject {
    Q_OBJECT
private slots:
    void textes_data();
    void textes();
};

namespace {

const QString S = QStringLiteral("\r\n");

// The rim's outer edge lies this far outside the ring squares' centres.
constexpr float BordAnneau = 31 * 15;

// How far the rim reaches from the board's centre in the direction of p:
// the ring squares nearest in angle, plus the rim.
float rayonBord(QPointF p)
{
    const QPointF o(Plateau::CentreX(0), Plateau::CentreY(0));
    const qreal angle = QLineF(o, p).angle();
    qreal meilleur = 360;
    float rayon = 0;
    for (int i = 6; i < Plateau::NbSegments; ++i)
        for (int c : Plateau::marche(Plateau::segments()[i].parcours)) {
            const QLineF l(o, QPointF(Plateau::CentreX(c), Plateau::CentreY(c)));
            qreal ecart = std::abs(l.angle() - angle);
            ecart = std::min(ecart, 360 - ecart);
            if (ecart < meilleur) {
                meilleur = ecart;
                rayon = float(l.length());
            }
        }
    return rayon + BordAnneau;
}

} // namespace

void TestBulle::textes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("start, one player") << "Pour commencer la" + S + "partie, cliquez sur:" + S + S + "'' Lancer le dé ''";
    QTest::newRow("start, two players")
        << S + "C'est vous qui débutez" + S + "la partie, cliquez sur" + S + S + "'' Lancer le dé ''";
    QTest::newRow("first fork") << S + "Cliquez sur la flèche qui" + S + "correspond au parcours" + S + "que vous voulez" +
                                       S + "emprunter.";
    QTest::newRow("later fork") << S + "Quelle  direction" + S + "voulez - vous" + S + "prendre ?";
    QTest::newRow("halt") << QStringLiteral("Choisissez la direction à prendre.");
    QTest::newRow("white square") << QStringLiteral("Vous tombez sur une case blanche, relancez le dé.");
    QTest::newRow("right answer") << S + "Vous avez répondu" + S + "correctement à" + S + "la question." + S +
                                         "Relancez" + S + "le dé.";
    QTest::newRow("wrong answer") << S + S + "Relancez" + S + "le dé.";
    QTest::newRow("turn passes") << S + "C'est à votre tour" + S + "de lancer le dé.";
}

void TestBulle::textes()
{
    QFETCH(QString, texte);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    auto* l = p.controle<QLabel>("LblInfo2");
    l->setText(texte);
    QCOMPARE(l->alignment() & Qt::AlignVertical_Mask, Qt::AlignBottom);
    QVERIFY2(l->heightForWidth(l->width()) <= l->height(), "the text is taller than its label");

    // Line by line from the bottom, where the label puts the text.
    const QFontMetrics fm(l->font());
    qreal bas = Controle::Top(l) + Controle::Height(l);
    const QStringList lignes = texte.split(S);
    for (auto it = lignes.crbegin(); it != lignes.crend(); ++it) {
        const QRect r = fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, it->isEmpty() ? " " : *it);
        QVERIFY2(r.width() <= l->width(), qPrintable(*it + " is wider than the label"));
        const qreal haut = bas - r.height() * 15.0;
        const QPointF coin(Controle::Left(l) + r.width() * 15.0, haut);
        const QPointF o(Plateau::CentreX(0), Plateau::CentreY(0));
        QVERIFY2(QLineF(o, coin).length() > rayonBord(coin), qPrintable(*it + " runs onto the rim"));
        bas = haut;
    }
}

QTEST_MAIN(TestBulle)
#include "tst_bulle.moc"
