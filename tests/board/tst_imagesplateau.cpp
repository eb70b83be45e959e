#include "board/modele/Plateau.h"
#include "pictures/Dessins.h"
#include "platform/Images.h"
#include "platform/Palette.h"

#include <QImage>
#include <QtTest>

#include <cmath>

// The board's pictures against the board model: sizes, where the squares
// are drawn, which way the fork arrows point.
class TstImagesPlateau : public QObject {
    Q_OBJECT

    static QImage image(const QString& nom) { return Images::image(nom).toImage(); }

    // The nearest of the board's colours: a category index 0..5, or 6 for a white square.
    static int teinte(QRgb px)
    {
        int meilleure = -1;
        double distance = 1e18;
        for (int k = 0; k <= 6; ++k) {
            const QColor c = k < 6 ? Palette::categorie(k) : Palette::creme();
            const double d = std::pow(qRed(px) - c.red(), 2) + std::pow(qGreen(px) - c.green(), 2)
                             + std::pow(qBlue(px) - c.blue(), 2);
            if (d < distance)
                distance = d, meilleure = k;
        }
        return meilleure;
    }

private slots:
    void initTestCase() { Dessins::enregistrerImagesPlateau(); }

    void tailles_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QSize>("taille");
        QTest::newRow("Plateau") << "Plateau" << QSize(628, 586);
        for (const char* n : {"PionRouge", "PionBleu"})
            QTest::newRow(n) << n << QSize(49, 39);
        for (const char* n : {"CamVide1", "CamVide2", "CamB1", "CamR1", "CamJ1", "CamM1", "CamV1", "CamO1", "CamB2",
                              "CamR2", "CamJ2", "CamM2", "CamV2", "CamO2"})
            QTest::newRow(n) << n << QSize(64, 64);
        for (int v = 1; v <= 6; ++v)
            QTest::addRow("De%d", v) << QStringLiteral("De%1").arg(v) << QSize(32, 32);
        for (int i = 0; i < Plateau::NbFleches; ++i)
            QTest::addRow("FlecheGO%d", i) << QStringLiteral("FlecheGO%1").arg(i) << QSize(30, 30);
        for (const char* n : {"MarqueGrise", "MarqueOrange"})
            QTest::newRow(n) << n << QSize(20, 20);
        for (const char* n : {"FermeNormal", "FermeSurvol"})
            QTest::newRow(n) << n << QSize(22, 22);
        QTest::newRow("PanneauJoueur") << "PanneauJoueur" << QSize(150, 104);
        QTest::newRow("BulleInfo") << "BulleInfo" << QSize(168, 112);
        QTest::newRow("DirFond") << "DirFond" << QSize(250, 147);
        for (const char* n : {"DirHaut", "DirBas", "DirDroite", "DirGauche"})
            QTest::newRow(n) << n << QSize(32, 32);
    }
    void tailles()
    {
        QFETCH(QString, nom);
        QFETCH(QSize, taille);
        QVERIFY(Images::connue(nom));
        QCOMPARE(Images::image(nom).size(), taille);
    }

    // Each square is drawn in its colour on its marker: the squares round
    // the marker's centre are of the square's category (or white).
    void casesSurLeursMarques()
    {
        const QImage plateau = image(QStringLiteral("Plateau"));
        for (int c = 1; c < Plateau::NbCases; ++c) {
            const int attendue = Plateau::caseBlanche(c) ? 6 : Plateau::indexCategorie(c);
            // Headquarters carry an emblem in their middle: look below it.
            const double x = Plateau::CentreX(c) / 15, y = Plateau::CentreY(c) / 15 + (Plateau::quartierGeneral(c) ? 15 : 0);
            int justes = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    justes += teinte(plateau.pixel(int(x + 7 * dx), int(y + 7 * dy))) == attendue;
            QVERIFY2(justes >= 6, qPrintable(QStringLiteral("square %1: %2 of 9").arg(c).arg(justes)));
        }
    }

    // A token at Lab + (17, 37) covers its square's centre with its disc.
    void pionCentreSurLaCase()
    {
        for (const char* nom : {"PionRouge", "PionBleu"}) {
            const QImage pion = image(QString::fromLatin1(nom));
            const int x = qRound(Plateau::LargeurMarque / 2 / 15 - Plateau::DecalagePionLeft / 15);
            const int y = qRound(Plateau::HauteurMarque / 2 / 15 - Plateau::DecalagePionTop / 15);
            for (auto [dx, dy] : {std::pair{0, 0}, {-13, 0}, {13, 0}, {0, -13}, {0, 13}})
                QCOMPARE(qAlpha(pion.pixel(x + dx, y + dy)), 255);
            QCOMPARE(qAlpha(pion.pixel(0, 0)), 0);
        }
    }

    // Each fork arrow points towards its first square: its head, wider than
    // the shaft, lies on that side of the picture's middle.
    void flechesDansLeurSens()
    {
        for (int i = 0; i < Plateau::NbFleches; ++i) {
            const QImage f = image(QStringLiteral("FlecheGO%1").arg(i));
            const int fourche = Plateau::EmbranchementFleche(i), premiere = Plateau::CaseFleche(i);
            const double vx = Plateau::CentreX(premiere) - Plateau::CentreX(fourche);
            const double vy = Plateau::CentreY(premiere) - Plateau::CentreY(fourche);
            const double l = std::hypot(vx, vy), ux = vx / l, uy = vy / l;
            int devant = 0, derriere = 0;
            for (int y = 0; y < f.height(); ++y)
                for (int x = 0; x < f.width(); ++x) {
                    const QRgb p = f.pixel(x, y);
                    if (qAlpha(p) < 255 || qRed(p) < 200 || qGreen(p) < 120 || qBlue(p) > 170)
                        continue;  // not the arrow's yellow body
                    const double dx = x - 14.5, dy = y - 14.5;
                    if (std::abs(dx * uy - dy * ux) > 5.5)
                        (dx * ux + dy * uy > 0 ? devant : derriere) += 1;
                }
            QVERIFY2(devant > 10 && derriere == 0,
                     qPrintable(QStringLiteral("CmdGO(%1): %2 / %3").arg(i).arg(devant).arg(derriere)));
        }
    }

    // A won wedge lies inside its holder's disc and off the other wedges.
    void trianglesSurLeSupport()
    {
        for (int cote = 1; cote <= 2; ++cote) {
            QImage total(64, 64, QImage::Format_ARGB32);
            total.fill(Qt::transparent);
            for (int k = 0; k < 6; ++k) {
                const QImage t = image(QStringLiteral("Cam%1%2").arg(QChar::fromLatin1("BRJMVO"[k])).arg(cote));
                const double a = (-90 + 60.0 * k + 30) * M_PI / 180;
                const QPoint milieu(qRound(32 + 14 * std::cos(a)), qRound(32 + 14 * std::sin(a)));
                QCOMPARE(teinte(t.pixel(milieu)), k);
                for (int y = 0; y < 64; ++y)
                    for (int x = 0; x < 64; ++x)
                        if (qAlpha(t.pixel(x, y)) > 128) {
                            QVERIFY(std::hypot(x - 32, y - 32) < 29);
                            QVERIFY2(qAlpha(total.pixel(x, y)) == 0, "wedges overlap");
                            total.setPixel(x, y, 0xFF000000);
                        }
            }
        }
    }
};

QTEST_MAIN(TstImagesPlateau)
#include "tst_imagesplateau.moc"
