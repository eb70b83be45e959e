#include "platform/EtiquetteSansDebord.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"
#include "support/TextesCoupes.h"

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
    void titreLong_data();
    void titreLong();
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

void TestBulle::titreLong_data()
{
    QTest::addColumn<QString>("titre");
    QTest::newRow("many words") << "Notre grande partie du dimanche après-midi chez les voisins.par";
    QTest::newRow("one long word") << "Tournoi_du_samedi_soir_entre_cousins_2026.par";
    QTest::newRow("short") << "Duo.par";
}

// A game reopened from a file with a long title: the bubble keeps the turn
// text whole on its first lines, and no line leaves the bubble.
void TestBulle::titreLong()
{
    QFETCH(QString, titre);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 2);
    // Two players, player 2 to play, tokens on squares 13 and 40.
    auto n = [](float v) { return QByteArray::number(int(v)); };
    QByteArray fichier;
    for (const QByteArray& l : QList<QByteArray>{
             "2", "2", "0", "2", "Ilan", "Zo\xE9", "14", "5", "4", "1", "80", "6", "3", "3", "50",
             "===================================================1", n(Plateau::PionTop(13)),
             n(Plateau::PionLeft(13)), n(Plateau::PionTop(40)), n(Plateau::PionLeft(40)),
             "===================================================2", "14-15", "38-39", "13", "40", "N110000N",
             "N000101N"})
        fichier += l + "\r\n";
    banc.ecrireFichier(titre, fichier);
    banc.d.dialogues->prevoir(banc.chemin(titre));
    clic(p, QStringLiteral("CmdOuvre"));
    QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Reprise"));
    const QString texte = Banc::texte(p, "LblInfo2");
    QVERIFY2(texte.startsWith("C' est Zoé qui" + S + "lance le dé." + S + S + titre.chopped(4) + S), qPrintable(texte));

    QStringList fautes = textesCoupes(p).filter(QStringLiteral("LblInfo2"));
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("; "))));
    const auto* l = p.controle<EtiquetteSansDebord>("LblInfo2");
    QVERIFY(l);
    const QStringList lignes = l->lignesAffichees();
    QVERIFY2(lignes.size() >= 7, qPrintable(lignes.join(QStringLiteral(" | "))));
    QCOMPARE(lignes.mid(0, 2), QStringList({"C' est Zoé qui", "lance le dé."}));
    // The date and the time of the save, whole, at the bottom.
    QCOMPARE(lignes.mid(lignes.size() - 3), texte.split(S).mid(4));

    // Each line clear of the plate's rim, from the bottom up.
    const QFontMetrics fm(l->font());
    qreal bas = Controle::Top(l) + Controle::Height(l);
    for (auto it = lignes.crbegin(); it != lignes.crend(); ++it) {
        const qreal haut = bas - fm.lineSpacing() * 15.0;
        const QPointF coin(Controle::Left(l) + fm.horizontalAdvance(*it) * 15.0, haut);
        const QPointF o(Plateau::CentreX(0), Plateau::CentreY(0));
        QVERIFY2(QLineF(o, coin).length() > rayonBord(coin), qPrintable(*it + " runs onto the rim"));
        bas = haut;
    }
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestBulle)
#include "tst_bulle.moc"
