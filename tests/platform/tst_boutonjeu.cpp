#include "platform/ChameleonButton.h"
#include "platform/Palette.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// The skinned button shows where the keyboard focus is, in the game's look,
// but not where a click left it.
class TestBoutonJeu : public QObject {
    Q_OBJECT
private slots:
    void cadreDuFocus_data();
    void cadreDuFocus();
};

namespace {

// Pixels close to the colour of the focus frame.
int pixelsDeCouleur(const QImage& image, const QColor& couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - couleur.red()) + std::abs(c.green() - couleur.green()) +
                    std::abs(c.blue() - couleur.blue()) <
                60)
                ++n;
        }
    return n;
}

} // namespace

void TestBoutonJeu::cadreDuFocus_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("legende"); // no caption in the frame's colour
    QTest::newRow("game look") << int(chameleonButton::StyleBoutonJeu) << "";
    QTest::newRow("light look") << int(chameleonButton::StyleBoutonClair) << " Jouer";
}

void TestBoutonJeu::cadreDuFocus()
{
    QFETCH(int, style);
    QFETCH(QString, legende);
    QWidget fenetre;
    auto* parking = new QLineEdit(&fenetre); // the game's focus holder
    auto* b = new chameleonButton(&fenetre, chameleonButton::Style(style));
    b->setText(legende);
    auto* disposition = new QVBoxLayout(&fenetre);
    disposition->addWidget(parking);
    disposition->addWidget(b);
    b->setFixedSize(120, 30);
    fenetre.show();
    fenetre.activateWindow(); // window events are synchronous offscreen
    QVERIFY(fenetre.isActiveWindow());
    parking->setFocus(Qt::OtherFocusReason);
    const QImage sans = b->grab().toImage();
    const QColor trait = style == chameleonButton::StyleBoutonJeu ? Palette::jaune() : Palette::bleuNuit();
    const int fond = pixelsDeCouleur(sans, trait);

    // Tab: the frame shows, in the look's colour.
    QTest::keyClick(&fenetre, Qt::Key_Tab);
    QVERIFY(b->hasFocus());
    QVERIFY(b->cadreFocus());
    const QImage avecTab = b->grab().toImage();
    QVERIFY(avecTab != sans);
    QVERIFY2(pixelsDeCouleur(avecTab, trait) > fond + 40,
             qPrintable(QStringLiteral("%1 vs %2").arg(pixelsDeCouleur(avecTab, trait)).arg(fond)));

    // The game parks the focus: no frame left behind.
    parking->setFocus(Qt::OtherFocusReason);
    QVERIFY(!b->cadreFocus());
    QCOMPARE(b->grab().toImage(), sans);

    // A click gives the focus without a frame: the pointer shows the place.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(b->hasFocus());
    QVERIFY(!b->cadreFocus());
    QCOMPARE(b->grab().toImage(), sans);
    // A key reaching it then shows where the keyboard is.
    QTest::keyClick(b, Qt::Key_Shift);
    QVERIFY(b->cadreFocus());

    // Back and forth between windows keeps the frame as it was.
    QWidget autre;
    autre.show();
    autre.activateWindow();
    QVERIFY(autre.isActiveWindow());
    QVERIFY(!b->hasFocus());
    fenetre.activateWindow();
    QVERIFY(fenetre.isActiveWindow());
    QVERIFY(b->hasFocus());
    QVERIFY(b->cadreFocus());
}

QTEST_MAIN(TestBoutonJeu)
#include "tst_boutonjeu.moc"
