// Pictures of the board game (board window and direction window).
//
// Name                      Size (pixels)  Twips          Use
// "Plateau"                 628 x 586      9420 x 8790    board window background (ImgL / ImgFond); every
//                                                         square is centred on its marker Lab(n)
//                                                         (board/modele/Plateau.h: CentreX/CentreY)
// "PionRouge", "PionBleu"   49 x 39        735 x 585      tokens CamR, CamB; at Left = Lab + 17, Top = Lab + 37
//                                                         the disc is centred on the square
// "CamVide1", "CamVide2"    64 x 64        960 x 960      empty wedge holders ImgCam1 (red rim), ImgCam2 (blue rim)
// "CamB1" .. "CamO1",       64 x 64        960 x 960      won wedges ImgCamB1..ImgCamO1, ImgCamB2..ImgCamO2: one
// "CamB2" .. "CamO2"                                      wedge each, transparent elsewhere, drawn to sit
//                                                         exactly on the holder (same Left/Top); clockwise
//                                                         from the top in the order B R J M V O
// "De1" .. "De6"            32 x 32        480 x 480      die faces ImDe(1..6)
// "FlecheGO0" .. "FlecheGO23" 30 x 30      450 x 450      fork arrows CmdGO(0..23), each pointing along its
//                                                         heading; place at Plateau::FlecheLeft/FlecheTop(i)
// "MarqueGrise"             20 x 20        300 x 300      to-play marker off (Img1Gris, Img2Gris)
// "MarqueOrange"            20 x 20        300 x 300      to-play marker on (Img1Ora, Img2Ora), same place
// "FermeNormal"             22 x 22        330 x 330      close image But22 (normal, on top)
// "FermeSurvol"             22 x 22        330 x 330      close image But2 (highlighted, beneath)
// "PanneauJoueur"           150 x 104      2250 x 1560    panel background behind a side's captions and counts
// "BulleInfo"               168 x 112      2520 x 1680    background of the info bubble (LblInfo1/LblInfo2)
// "DirFond"                 250 x 147      3750 x 2205    direction window skin (ImgFenetre)
// "DirHaut", "DirBas",      32 x 32        480 x 480      direction window arrows ImgH, ImgB, ImgD, ImgG
// "DirDroite", "DirGauche"
//
// Layout notes: inside the ring the board is a plain parchment plate (dark
// ink, Palette::encre(), reads well there); the four corners of the picture
// are the wooden table, where light text (Palette::creme()) reads well. The
// plate's rim runs about 30 pixels outside the ring squares' centres.
#include "board/modele/Plateau.h"
#include "pictures/Dessins.h"
#include "platform/Images.h"
#include "platform/Palette.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Dessins {

namespace {

constexpr int LargeurPlateau = 628;
constexpr int HauteurPlateau = 586;
constexpr qreal LargeurAnneau = 34;   // ring squares, across the track
constexpr qreal LargeurRayon = 32;    // spoke squares
constexpr qreal RayonQuartier = 27;
constexpr qreal RayonCentre = 44;     // circumradius of the centre hexagon

// Colours of the board's fittings, derived from the palette's wood tones.
QColor sillon() { return Palette::boisFonce().darker(150); }        // groove under the squares
QColor dorure() { return QColor(0xD9, 0xB4, 0x6A); }                // gilded rims
QColor ivoire() { return Palette::creme().lighter(103); }

// Deterministic noise for textures: the same picture at every run.
quint32 hache(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
qreal bruit(quint32 graine, quint32 i) { return (hache(graine * 0x9E3779B9U + i) & 0xFFFFFF) / qreal(0x1000000); }

QPointF centreCase(int c) { return {Plateau::CentreX(c) / 15.0, Plateau::CentreY(c) / 15.0}; }

QPointF unitaire(QPointF v)
{
    const qreal l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF(1, 0);
}
QPointF normale(QPointF t) { return {-t.y(), t.x()}; }

QImage imageVide(int l, int h)
{
    QImage i(l, h, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    return i;
}

// Three passes of a box blur: close enough to a gaussian for soft shadows.
QImage flou(const QImage& source, int rayon)
{
    QImage img = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (rayon < 1)
        return img;
    const int l = img.width(), h = img.height();
    const qsizetype pas = img.bytesPerLine() / 4;
    QRgb* base = reinterpret_cast<QRgb*>(img.bits());
    std::vector<QRgb> ligne;
    // One pass along n pixels spaced `ecart` apart, for each of m lines.
    auto passe = [&](int n, int m, qsizetype ecart, qsizetype entreLignes) {
        ligne.resize(size_t(n));
        const int fenetre = 2 * rayon + 1;
        for (int j = 0; j < m; ++j) {
            QRgb* d = base + j * entreLignes;
            for (int i = 0; i < n; ++i)
                ligne[size_t(i)] = d[i * ecart];
            int a = 0, r = 0, g = 0, b = 0;
            for (int i = -rayon - 1; i < n; ++i) {
                const int entre = i + rayon, sort = i - rayon - 1;
                if (entre >= 0 && entre < n) {
                    const QRgb q = ligne[size_t(entre)];
                    a += qAlpha(q), r += qRed(q), g += qGreen(q), b += qBlue(q);
                }
                if (sort >= 0) {
                    const QRgb q = ligne[size_t(sort)];
                    a -= qAlpha(q), r -= qRed(q), g -= qGreen(q), b -= qBlue(q);
                }
                if (i >= 0)
                    d[i * ecart] = qRgba(r / fenetre, g / fenetre, b / fenetre, a / fenetre);
            }
        }
    };
    for (int fois = 0; fois < 3; ++fois) {
        passe(l, h, 1, pas);
        passe(h, l, pas, 1);
    }
    return img;
}

// A soft shadow of a shape, drawn beneath it. Only the shape's surroundings
// are blurred.
void ombre(QPainter& p, const QPainterPath& forme, QPointF decalage, int rayon, int opacite)
{
    const QTransform t = p.transform() * QTransform::fromTranslate(decalage.x(), decalage.y());
    const int marge = 3 * rayon + 2;
    const QRect zone = t.map(forme).boundingRect().toAlignedRect().adjusted(-marge, -marge, marge, marge).intersected(
        QRect(0, 0, p.device()->width(), p.device()->height()));
    if (zone.isEmpty())
        return;
    QImage masque = imageVide(zone.width(), zone.height());
    {
        QPainter m(&masque);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        m.setBrush(QColor(0, 0, 0, opacite));
        m.setTransform(t * QTransform::fromTranslate(-zone.left(), -zone.top()));
        m.drawPath(forme);
    }
    p.save();
    p.resetTransform();
    p.drawImage(zone.topLeft(), flou(masque, rayon));
    p.restore();
}

// Closed smooth curve through the points (Catmull-Rom as cubic Béziers).
QPainterPath courbeFermee(const std::vector<QPointF>& pts)
{
    QPainterPath chemin;
    const int n = int(pts.size());
    chemin.moveTo(pts[0]);
    for (int i = 0; i < n; ++i) {
        const QPointF& p0 = pts[size_t((i - 1 + n) % n)];
        const QPointF& p1 = pts[size_t(i)];
        const QPointF& p2 = pts[size_t((i + 1) % n)];
        const QPointF& p3 = pts[size_t((i + 2) % n)];
        chemin.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    chemin.closeSubpath();
    return chemin;
}

// The ring in travel order, starting at headquarters 6.
std::vector<int> anneau()
{
    std::vector<int> a;
    for (const char* p : {"7-8", "19-20", "31-32", "43-44", "55-56", "67-68"}) {
        const std::vector<int> m = Plateau::marche(QString::fromLatin1(p));
        a.insert(a.end(), m.begin(), m.end() - 1);
    }
    return a;
}

// ---- The board --------------------------------------------------------------

// Planks of a warm wood, grain computed pixel by pixel.
QImage bois(int l, int h, quint32 graine)
{
    QImage img(l, h, QImage::Format_ARGB32_Premultiplied);
    const QColor clair = Palette::bois().lighter(118), fonce = Palette::boisFonce();
    const qreal planche = 97;
    for (int y = 0; y < h; ++y) {
        QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
        const int k = int(y / planche);
        const qreal dansPlanche = std::fmod(qreal(y), planche);
        const qreal teinte = 0.85 + 0.3 * bruit(graine, quint32(k));
        const qreal phase = 6.28 * bruit(graine + 1, quint32(k)), phase2 = 6.28 * bruit(graine + 2, quint32(k));
        const qreal decalageNoeud = l * bruit(graine + 3, quint32(k));
        for (int x = 0; x < l; ++x) {
            // Long wavy fibres, a slow swirl near one knot per plank, a fine grain.
            const qreal dx = x - decalageNoeud, dy = dansPlanche - planche / 2;
            const qreal noeud = 14.0 * std::exp(-(dx * dx / 900.0 + dy * dy / 300.0));
            const qreal u = y + 3.2 * std::sin(x / 61.0 + phase) + 1.6 * std::sin(x / 17.0 + phase2) + noeud;
            qreal v = 0.5 + 0.25 * std::sin(u * 0.9) + 0.18 * std::sin(u * 2.3 + phase) + 0.07 * std::sin(u * 5.1);
            v += 0.10 * (bruit(graine + 4, quint32(y * 7919 + x / 3)) - 0.5);
            v = std::clamp(v * teinte, 0.0, 1.0);
            // Seams between planks.
            if (dansPlanche < 1.2)
                v *= 0.35;
            else if (dansPlanche < 2.4)
                v = std::min(1.0, v * 1.25);
            // Light falls on the middle of the table.
            const qreal cx = (x - l / 2.0) / l, cy = (y - h / 2.0) / h;
            const qreal lumiere = 1.08 - 0.55 * (cx * cx + cy * cy);
            const int r = int((fonce.red() + (clair.red() - fonce.red()) * v) * lumiere);
            const int g = int((fonce.green() + (clair.green() - fonce.green()) * v) * lumiere);
            const int b = int((fonce.blue() + (clair.blue() - fonce.blue()) * v) * lumiere);
            ligne[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return img;
}

// Fine speckles for the parchment: light and dark dots, transparent elsewhere.
QImage grainPapier(int l, int h)
{
    QImage img = imageVide(l, h);
    for (int y = 0; y < h; ++y) {
        QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < l; ++x) {
            const qreal n = bruit(31, quint32(y * 4099 + x));
            if (n > 0.93)
                ligne[x] = qPremultiply(qRgba(255, 255, 255, int(30 * (n - 0.93) / 0.07)));
            else if (n < 0.06)
                ligne[x] = qPremultiply(qRgba(110, 80, 35, int(26 * (0.06 - n) / 0.06)));
        }
    }
    return img;
}

// Outline of the plate: the ring pushed outwards from the centre, then
// smoothed so that the rim runs in one easy curve.
QPainterPath contourPlateau(qreal marge)
{
    const QPointF o = centreCase(0);
    std::vector<qreal> angles, rayons;
    for (int c : anneau()) {
        const QPointF v = centreCase(c) - o;
        angles.push_back(std::atan2(v.y(), v.x()));
        rayons.push_back(std::hypot(v.x(), v.y()) + marge);
    }
    const size_t n = rayons.size();
    for (int fois = 0; fois < 4; ++fois) {
        std::vector<qreal> lisse(n);
        for (size_t i = 0; i < n; ++i)
            lisse[i] = std::max(rayons[i] - 1.5, (rayons[(i + n - 1) % n] + 2 * rayons[i] + rayons[(i + 1) % n]) / 4);
        rayons = lisse;
    }
    std::vector<QPointF> pts;
    for (size_t i = 0; i < n; ++i)
        pts.push_back(o + QPointF(std::cos(angles[i]), std::sin(angles[i])) * rayons[i]);
    return courbeFermee(pts);
}

QPainterPath cheminAnneau()
{
    std::vector<QPointF> pts;
    for (int c : anneau())
        pts.push_back(centreCase(c));
    return courbeFermee(pts);
}

void plaque(QPainter& p)
{
    const QPainterPath bord = contourPlateau(31);
    ombre(p, bord, QPointF(2, 6), 7, 170);

    // Wooden rim, then the parchment plate.
    QLinearGradient cadre(0, 0, LargeurPlateau, HauteurPlateau);
    cadre.setColorAt(0, Palette::bois().lighter(135));
    cadre.setColorAt(1, Palette::boisFonce());
    p.setPen(Qt::NoPen);
    p.setBrush(cadre);
    p.drawPath(bord);

    const QPainterPath surface = contourPlateau(26);
    QRadialGradient papier(centreCase(0), 300);
    papier.setColorAt(0, Palette::creme().lighter(102));
    papier.setColorAt(0.7, Palette::creme());
    papier.setColorAt(1, Palette::sable());
    p.setBrush(papier);
    p.drawPath(surface);

    // Paper grain, kept inside the plate.
    p.save();
    p.setClipPath(surface);
    p.drawImage(0, 0, grainPapier(LargeurPlateau, HauteurPlateau));
    // Inner shadow along the rim: the plate sits a little below its frame.
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 6; ++k) {
        p.setPen(QPen(QColor(60, 35, 10, 22 - 3 * k), 2.0 + 2 * k));
        p.drawPath(surface);
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dorure(), 1.4));
    p.drawPath(surface);
    p.setPen(QPen(QColor(255, 240, 200, 90), 1));
    p.drawPath(contourPlateau(30));
}

// The groove in which the squares sit: under the ring and along the spokes.
void sillons(QPainter& p)
{
    const QPainterPath anneauChemin = cheminAnneau();
    std::vector<QPainterPath> rayons;
    for (int i = 0; i < 6; ++i) {
        const std::vector<int> m = Plateau::marche(Plateau::ParcoursFleche(i));
        QPainterPath r(centreCase(m.front()));
        for (size_t k = 1; k < m.size(); ++k)
            r.lineTo(centreCase(m[k]));
        rayons.push_back(r);
    }
    auto tracer = [&](const QColor& c, qreal surplus) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, LargeurAnneau + surplus, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(anneauChemin);
        p.setPen(QPen(c, LargeurRayon + surplus, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPainterPath& r : rayons)
            p.drawPath(r);
    };
    // A soft cast shadow, a gilded lip, then the dark groove.
    QImage tampon = imageVide(LargeurPlateau, HauteurPlateau);
    {
        QPainter t(&tampon);
        t.setRenderHint(QPainter::Antialiasing);
        t.translate(1.5, 3);
        t.setBrush(Qt::NoBrush);
        t.setPen(QPen(QColor(50, 30, 10, 110), LargeurAnneau + 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        t.drawPath(anneauChemin);
        t.setPen(QPen(QColor(50, 30, 10, 110), LargeurRayon + 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPainterPath& r : rayons)
            t.drawPath(r);
    }
    p.drawImage(0, 0, flou(tampon, 3));
    tracer(dorure().darker(115), 10);
    tracer(dorure(), 8.4);
    tracer(sillon(), 6);
}

// A square of a segment: the band between the halfway lines to its two
// neighbours on the walk, across a track of the given width.
QPolygonF formeCase(int c, int avant, int apres, qreal largeur)
{
    const QPointF o = centreCase(c);
    const QPointF a = centreCase(avant), b = centreCase(apres);
    const bool finA = Plateau::Embranchement(avant), finB = Plateau::Embranchement(apres);
    // Towards a fork the square mirrors its other half.
    QPointF milieuA = (o + a) / 2, milieuB = (o + b) / 2;
    QPointF tA = unitaire(o - a), tB = unitaire(b - o);
    if (finA) {
        milieuA = o - (milieuB - o);
        tA = tB;
    }
    if (finB) {
        milieuB = o - (milieuA - o);
        tB = tA;
    }
    const qreal jeu = 1.3;  // the groove shows between squares
    milieuA += tA * jeu;
    milieuB -= tB * jeu;
    const QPointF nA = normale(tA) * (largeur / 2), nB = normale(tB) * (largeur / 2);
    return QPolygonF({milieuA + nA, milieuB + nB, milieuB - nB, milieuA - nA});
}

void peindreTuile(QPainter& p, const QPolygonF& forme, const QColor& couleur)
{
    const QRectF r = forme.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, couleur.lighter(122));
    g.setColorAt(0.55, couleur);
    g.setColorAt(1, couleur.darker(118));
    p.setPen(QPen(couleur.darker(135), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(forme);
    // A fine highlight inside the edge.
    const QPointF o = r.center();
    QPolygonF interieur;
    for (const QPointF& pt : forme)
        interieur << o + (pt - o) * 0.84;
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(interieur);
}

// White squares carry a small die: roll again.
void symboleRelance(QPainter& p, QPointF o, QPointF t)
{
    p.save();
    p.translate(o);
    p.rotate(qRadiansToDegrees(std::atan2(t.y(), t.x())) + 45);
    const QColor trait(150, 130, 100, 150);
    p.setPen(QPen(trait, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-6.5, -6.5, 13, 13), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(trait);
    for (QPointF pt : {QPointF(-3, -3), QPointF(0, 0), QPointF(3, 3)})
        p.drawEllipse(pt, 1.3, 1.3);
    p.restore();
}

void casesDesSegments(QPainter& p)
{
    for (const Plateau::Segment& s : Plateau::segments()) {
        const std::vector<int> m = Plateau::marche(s.parcours);
        const bool rayon = m.front() == Plateau::Centre || m.back() == Plateau::Centre;
        const qreal largeur = rayon ? LargeurRayon : LargeurAnneau;
        for (size_t i = 1; i + 1 < m.size(); ++i) {
            const int c = m[i];
            const QPolygonF forme = formeCase(c, m[i - 1], m[i + 1], largeur);
            if (Plateau::caseBlanche(c)) {
                peindreTuile(p, forme, ivoire());
                symboleRelance(p, centreCase(c), unitaire(centreCase(m[i + 1]) - centreCase(m[i - 1])));
            } else {
                peindreTuile(p, forme, Palette::categorie(Plateau::indexCategorie(c)));
            }
        }
    }
}

// The wedge emblem of a headquarters: a slice pointing to the middle.
QPainterPath part(QPointF o, qreal rayon, qreal debut, qreal etendue)
{
    QPainterPath c(o);
    c.arcTo(QRectF(o.x() - rayon, o.y() - rayon, 2 * rayon, 2 * rayon), debut, etendue);
    c.closeSubpath();
    return c;
}

void disqueEnRelief(QPainter& p, QPointF o, qreal r, const QColor& couleur)
{
    QRadialGradient g(o + QPointF(-r * 0.35, -r * 0.4), r * 1.45);
    g.setColorAt(0, couleur.lighter(135));
    g.setColorAt(0.55, couleur);
    g.setColorAt(1, couleur.darker(135));
    p.setPen(QPen(couleur.darker(150), 1));
    p.setBrush(g);
    p.drawEllipse(o, r, r);
}

void quartiers(QPainter& p)
{
    for (int q : {6, 13, 25, 37, 49, 61}) {
        const QPointF o = centreCase(q);
        const QColor c = Palette::categorie(Plateau::indexCategorie(q));
        QPainterPath disque;
        disque.addEllipse(o, RayonQuartier + 5, RayonQuartier + 5);
        ombre(p, disque, QPointF(1.5, 3), 3, 120);
        p.setPen(Qt::NoPen);
        p.setBrush(dorure().darker(115));
        p.drawEllipse(o, RayonQuartier + 5.5, RayonQuartier + 5.5);
        p.setBrush(dorure());
        p.drawEllipse(o, RayonQuartier + 4.6, RayonQuartier + 4.6);
        p.setBrush(sillon());
        p.drawEllipse(o, RayonQuartier + 3, RayonQuartier + 3);
        disqueEnRelief(p, o, RayonQuartier, c);
        // White ring and the wedge that can be won here.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 215), 2));
        p.drawEllipse(o, RayonQuartier - 4, RayonQuartier - 4);
        const QPointF sommet = o + QPointF(0, 8);
        const QPainterPath coin = part(sommet, 19, 60, 60);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawPath(coin.translated(0.8, 1.4));
        p.setPen(QPen(c.darker(140), 1));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawPath(coin);
        p.setPen(QPen(c, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(part(sommet, 14, 64, 52));
    }
}

void centre(QPainter& p)
{
    const QPointF o = centreCase(0);
    auto hexagone = [&](qreal r) {
        QPolygonF h;
        for (int k = 0; k < 6; ++k) {
            const qreal a = qDegreesToRadians(30.0 + 60 * k);
            h << o + QPointF(std::cos(a), std::sin(a)) * r;
        }
        return h;
    };
    QPainterPath contour;
    contour.addPolygon(hexagone(RayonCentre + 6));
    contour.closeSubpath();
    ombre(p, contour, QPointF(2, 4), 4, 140);
    p.setPen(QPen(dorure().darker(115), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(dorure());
    p.drawPolygon(hexagone(RayonCentre + 5.5));
    p.setPen(Qt::NoPen);
    p.setBrush(sillon());
    p.drawPolygon(hexagone(RayonCentre + 3));

    // Six sectors, each in the colour of the headquarters its spoke leads to.
    const QPolygonF h = hexagone(RayonCentre);
    for (int k = 0; k < 6; ++k) {
        const qreal milieu = 60.0 * k;  // direction of the spoke through this side
        int quartier = 6;
        qreal meilleur = 1e9;
        for (int i = 0; i < 6; ++i) {
            const QPointF v = centreCase(Plateau::CaseFleche(i)) - o;
            const qreal a = std::fmod(qRadiansToDegrees(std::atan2(v.y(), v.x())) - milieu + 540.0, 360.0) - 180.0;
            if (std::abs(a) < meilleur) {
                meilleur = std::abs(a);
                quartier = Plateau::marche(Plateau::ParcoursFleche(i)).back();
            }
        }
        const QColor c = Palette::categorie(Plateau::indexCategorie(quartier));
        QPolygonF secteur({o, h[(k + 5) % 6], h[k]});
        const QPointF bord = (h[(k + 5) % 6] + h[k]) / 2;
        QLinearGradient g(o, bord);
        g.setColorAt(0, c.lighter(118));
        g.setColorAt(1, c.darker(112));
        p.setPen(QPen(QColor(255, 255, 255, 230), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPolygon(secteur);
    }
    // A light from the top left across the whole hexagon.
    QLinearGradient reflet(o + QPointF(-RayonCentre, -RayonCentre), o + QPointF(RayonCentre, RayonCentre));
    reflet.setColorAt(0, QColor(255, 255, 255, 70));
    reflet.setColorAt(0.5, QColor(255, 255, 255, 0));
    reflet.setColorAt(1, QColor(0, 0, 0, 45));
    p.setPen(Qt::NoPen);
    p.setBrush(reflet);
    p.drawPolygon(h);

    // Medallion with a six-pointed star.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(o + QPointF(0.8, 1.6), 16, 16);
    QRadialGradient m(o + QPointF(-5, -6), 24);
    m.setColorAt(0, ivoire());
    m.setColorAt(1, Palette::sable());
    p.setPen(QPen(dorure().darker(120), 2));
    p.setBrush(m);
    p.drawEllipse(o, 16, 16);
    QPolygonF etoile;
    for (int k = 0; k < 12; ++k) {
        const qreal a = qDegreesToRadians(-90.0 + 30 * k);
        const qreal r = k % 2 ? 5.2 : 11;
        etoile << o + QPointF(std::cos(a), std::sin(a)) * r;
    }
    QLinearGradient or_(o + QPointF(-10, -10), o + QPointF(10, 10));
    or_.setColorAt(0, dorure().lighter(120));
    or_.setColorAt(1, dorure().darker(135));
    p.setPen(QPen(dorure().darker(160), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(or_);
    p.drawPolygon(etoile);
}

QPixmap plateau()
{
    QImage img = bois(LargeurPlateau, HauteurPlateau, 7);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    plaque(p);
    sillons(p);
    casesDesSegments(p);
    quartiers(p);
    centre(p);
    p.end();
    return QPixmap::fromImage(img);
}

// ---- Tokens and wedges --------------------------------------------------------

void pion(QPainter& p, QPointF o, qreal r, const QColor& couleur)
{
    QPainterPath disque;
    disque.addEllipse(o, r, r);
    ombre(p, disque, QPointF(1.5, 2.5), 2, 150);
    // Rim, then six empty wedge places.
    disqueEnRelief(p, o, r, couleur);
    const qreal ri = r - 3.2;
    for (int k = 0; k < 6; ++k) {
        const QPainterPath s = part(o, ri, 90 - 60.0 * k, -60);
        QRadialGradient g(o, ri);
        g.setColorAt(0, couleur.darker(125));
        g.setColorAt(1, couleur.darker(105));
        p.setPen(QPen(couleur.lighter(150), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(s);
    }
    // Hub and the gloss of a polished piece.
    p.setPen(QPen(couleur.darker(160), 0.8));
    p.setBrush(couleur.lighter(140));
    p.drawEllipse(o, 2.6, 2.6);
    QRadialGradient brillance(o + QPointF(-r * 0.35, -r * 0.45), r * 0.9);
    brillance.setColorAt(0, QColor(255, 255, 255, 120));
    brillance.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(brillance);
    p.drawEllipse(o, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(couleur.darker(170), 1));
    p.drawEllipse(o, r, r);
    // A light edge keeps the token visible on a square of its own colour.
    p.setPen(QPen(QColor(255, 248, 230, 220), 1.3));
    p.drawEllipse(o, r + 1.1, r + 1.1);
}

QPixmap imagePion(const QColor& couleur)
{
    // 49 x 39: the disc's centre falls on the square's centre at Lab + (17, 37).
    QImage img = imageVide(49, 39);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    pion(p, QPointF(24.4, 19.5), 16.5, couleur);
    p.end();
    return QPixmap::fromImage(img);
}

constexpr QPointF CentreCam(32, 32);
constexpr qreal RayonCam = 29;
constexpr qreal RayonLogement = 24.5;

QPixmap porteCamembert(const QColor& cote)
{
    QImage img = imageVide(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disque;
    disque.addEllipse(CentreCam, RayonCam, RayonCam);
    ombre(p, disque, QPointF(1, 2), 2, 150);
    disqueEnRelief(p, CentreCam, RayonCam, cote);
    p.setPen(QPen(dorure(), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(CentreCam, RayonCam - 2.2, RayonCam - 2.2);
    // Six sunken places for the wedges.
    for (int k = 0; k < 6; ++k) {
        QRadialGradient g(CentreCam + QPointF(2, 3), RayonLogement * 1.1);
        g.setColorAt(0, Palette::sable().darker(112));
        g.setColorAt(1, Palette::creme().darker(103));
        p.setPen(QPen(Palette::bois().darker(110), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(part(CentreCam, RayonLogement + 0.8, 90 - 60.0 * k, -60));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::bois().darker(110));
    p.drawEllipse(CentreCam, 2.2, 2.2);
    p.end();
    return QPixmap::fromImage(img);
}

// One wedge, at its place k clockwise from the top, on a transparent frame
// the size of the holder.
QPixmap triangle(int k)
{
    QImage img = imageVide(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal a = qDegreesToRadians(-90 + 60.0 * k + 30);
    const QPointF decale = QPointF(std::cos(a), std::sin(a)) * 1.1;  // a thin gap between wedges
    const QPointF o = CentreCam + decale;
    const QPainterPath s = part(o, RayonLogement - 0.8, 90 - 60.0 * k, -60);
    const QColor c = Palette::categorie(k);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(s.translated(0.6, 1.2));
    // Each wedge has its own light, so that every colour stays true wherever it sits.
    const QPointF milieu = CentreCam + QPointF(std::cos(a), std::sin(a)) * 12;
    QRadialGradient g(milieu + QPointF(-3, -4), 20);
    g.setColorAt(0, c.lighter(114));
    g.setColorAt(0.6, c);
    g.setColorAt(1, c.darker(122));
    p.setPen(QPen(c.darker(145), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(s);
    // Bevel on the outer arc.
    QPainterPath arc;
    const qreal r = RayonLogement - 3;
    arc.arcMoveTo(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), 90 - 60.0 * k - 6);
    arc.arcTo(QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), 90 - 60.0 * k - 6, -48);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.end();
    return QPixmap::fromImage(img);
}

// ---- Die, arrows, markers, close images ----------------------------------------

QPixmap de(int valeur)
{
    QImage img = imageVide(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(2, 1, 27, 27);
    QPainterPath cube;
    cube.addRoundedRect(face, 6, 6);
    ombre(p, cube, QPointF(1.5, 2.5), 2, 150);
    QLinearGradient g(face.topLeft(), face.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.6, ivoire());
    g.setColorAt(1, Palette::sable());
    p.setPen(QPen(Palette::bois().darker(105), 1));
    p.setBrush(g);
    p.drawPath(cube);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), 4.8, 4.8);
    const qreal c = face.center().x(), m = face.center().y(), e = 7.1;
    std::vector<QPointF> points;
    auto ajouter = [&](std::initializer_list<QPointF> l) { points.insert(points.end(), l); };
    if (valeur % 2)
        ajouter({{c, m}});
    if (valeur >= 2)
        ajouter({{c - e, m - e}, {c + e, m + e}});
    if (valeur >= 4)
        ajouter({{c + e, m - e}, {c - e, m + e}});
    if (valeur == 6)
        ajouter({{c - e, m}, {c + e, m}});
    for (const QPointF& pt : points) {
        QRadialGradient gp(pt + QPointF(-0.7, -0.7), 3.0);
        gp.setColorAt(0, Palette::encre().lighter(180));
        gp.setColorAt(1, Palette::encre());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 160));
        p.drawEllipse(pt + QPointF(0.4, 0.6), 2.7, 2.7);
        p.setBrush(gp);
        p.drawEllipse(pt, 2.5, 2.5);
    }
    p.end();
    return QPixmap::fromImage(img);
}

// A fat arrow pointing right, about `longueur` long, centred on the origin.
QPainterPath formeFleche(qreal longueur, qreal epaisseur)
{
    const qreal l = longueur / 2, tete = longueur * 0.5, t = epaisseur / 2, aile = epaisseur * 1.3;
    QPainterPath f;
    f.moveTo(-l, -t);
    f.lineTo(l - tete, -t);
    f.lineTo(l - tete, -aile);
    f.lineTo(l, 0);
    f.lineTo(l - tete, aile);
    f.lineTo(l - tete, t);
    f.lineTo(-l, t);
    f.closeSubpath();
    return f;
}

QPixmap flecheGO(int index)
{
    const int f = Plateau::EmbranchementFleche(index);
    const QPointF v = centreCase(Plateau::CaseFleche(index)) - centreCase(f);
    const qreal angle = qRadiansToDegrees(std::atan2(v.y(), v.x()));
    QImage img = imageVide(30, 30);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(15, 15);
    p.rotate(angle);
    const QPainterPath fl = formeFleche(24, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.save();
    p.rotate(-angle);
    p.translate(1, 1.8);
    p.rotate(angle);
    p.drawPath(fl);
    p.restore();
    QLinearGradient g(0, -6, 0, 6);
    g.setColorAt(0, QColor(0xFF, 0xF1, 0x9A));
    g.setColorAt(0.5, Palette::jaune());
    g.setColorAt(1, QColor(0xF0, 0xA0, 0x10));
    p.setPen(QPen(Palette::encre(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(fl);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap marque(bool allumee)
{
    QImage img = imageVide(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF o(10, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(o + QPointF(0.6, 1.2), 8.4, 8.4);
    QLinearGradient anneau(0, 0, 0, 20);
    anneau.setColorAt(0, dorure().lighter(120));
    anneau.setColorAt(1, dorure().darker(150));
    p.setBrush(anneau);
    p.drawEllipse(o, 8.4, 8.4);
    const QColor c = allumee ? Palette::categorieOrange() : Palette::grisClair().darker(115);
    QRadialGradient g(o + QPointF(-2, -2.5), 8);
    g.setColorAt(0, allumee ? QColor(0xFF, 0xE0, 0x90) : Palette::grisClair().lighter(115));
    g.setColorAt(0.55, c);
    g.setColorAt(1, c.darker(150));
    p.setPen(QPen(c.darker(170), 0.8));
    p.setBrush(g);
    p.drawEllipse(o, 6.6, 6.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, allumee ? 190 : 130));
    p.drawEllipse(o + QPointF(-2.2, -2.6), 2.2, 1.6);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap fermer(bool survol)
{
    QImage img = imageVide(22, 22);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF o(11, 10.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawEllipse(o + QPointF(0.6, 1.2), 9.4, 9.4);
    const QColor c = survol ? QColor(0xD2, 0x3A, 0x2A) : Palette::boisFonce();
    QRadialGradient g(o + QPointF(-3, -4), 13);
    g.setColorAt(0, c.lighter(survol ? 140 : 190));
    g.setColorAt(1, c);
    p.setPen(QPen(survol ? QColor(0xFF, 0xD8, 0x9A) : dorure(), 1.3));
    p.setBrush(g);
    p.drawEllipse(o, 9, 9);
    p.setPen(QPen(survol ? Palette::blanc() : Palette::creme(), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o + QPointF(-3.6, -3.6), o + QPointF(3.6, 3.6));
    p.drawLine(o + QPointF(3.6, -3.6), o + QPointF(-3.6, 3.6));
    p.end();
    return QPixmap::fromImage(img);
}

// A parchment card with a gilded edge, for captions laid over the board.
QPixmap carte(int l, int h)
{
    QImage img = imageVide(l, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 1.5, l - 5, h - 5);
    QPainterPath forme;
    forme.addRoundedRect(r, 9, 9);
    ombre(p, forme, QPointF(1, 2), 2, 120);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, ivoire());
    g.setColorAt(1, Palette::sable().lighter(104));
    p.setPen(QPen(dorure().darker(115), 1.4));
    p.setBrush(g);
    p.drawPath(forme);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 7, 7);
    p.end();
    return QPixmap::fromImage(img);
}

// ---- Direction window ---------------------------------------------------------

QPixmap fondDirection()
{
    constexpr int L = 250, H = 147;
    QImage img = bois(L, H, 23);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Palette::boisFonce().darker(130), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, L - 2, H - 2));
    const QRectF papier(7, 7, L - 14, H - 14);
    QPainterPath forme;
    forme.addRoundedRect(papier, 8, 8);
    ombre(p, forme, QPointF(0, 0), 3, 200);
    QRadialGradient g(papier.center(), L * 0.6);
    g.setColorAt(0, Palette::creme().lighter(102));
    g.setColorAt(1, Palette::sable());
    p.setPen(QPen(dorure(), 1.5));
    p.setBrush(g);
    p.drawPath(forme);
    p.setPen(QPen(dorure().darker(110), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(papier.adjusted(4, 4, -4, -4), 6, 6);
    p.end();
    return QPixmap::fromImage(img);
}

// A round button with a white arrow pointing at `angle` degrees (0 = right).
QPixmap flecheDirection(qreal angle)
{
    QImage img = imageVide(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF o(15.5, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(o + QPointF(0.8, 1.5), 14, 14);
    p.setBrush(dorure());
    p.drawEllipse(o, 14.2, 14.2);
    QRadialGradient g(o + QPointF(-4, -5), 20);
    g.setColorAt(0, Palette::titreHaut().lighter(150));
    g.setColorAt(0.6, Palette::titreHaut());
    g.setColorAt(1, Palette::titreBas());
    p.setPen(QPen(Palette::bordureFenetre(), 0.8));
    p.setBrush(g);
    p.drawEllipse(o, 12.6, 12.6);
    p.translate(o);
    p.rotate(angle);
    const QPainterPath fl = formeFleche(17, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.save();
    p.rotate(-angle);
    p.translate(0.5, 1);
    p.rotate(angle);
    p.drawPath(fl);
    p.restore();
    p.setPen(QPen(Palette::creme().darker(110), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Palette::blanc());
    p.drawPath(fl);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

void enregistrerImagesPlateau()
{
    Images::enregistrer(QStringLiteral("Plateau"), [] { return plateau(); });
    Images::enregistrer(QStringLiteral("PionRouge"), [] { return imagePion(Palette::pionRouge()); });
    Images::enregistrer(QStringLiteral("PionBleu"), [] { return imagePion(Palette::pionBleu()); });
    for (int cote = 1; cote <= 2; ++cote) {
        const QColor rebord = cote == 1 ? Palette::pionRouge() : Palette::pionBleu();
        Images::enregistrer(QStringLiteral("CamVide%1").arg(cote), [rebord] { return porteCamembert(rebord); });
        for (int k = 0; k < 6; ++k)
            Images::enregistrer(QStringLiteral("Cam%1%2").arg(QChar::fromLatin1("BRJMVO"[k])).arg(cote),
                                [k] { return triangle(k); });
    }
    for (int v = 1; v <= 6; ++v)
        Images::enregistrer(QStringLiteral("De%1").arg(v), [v] { return de(v); });
    for (int i = 0; i < Plateau::NbFleches; ++i)
        Images::enregistrer(QStringLiteral("FlecheGO%1").arg(i), [i] { return flecheGO(i); });
    Images::enregistrer(QStringLiteral("MarqueGrise"), [] { return marque(false); });
    Images::enregistrer(QStringLiteral("MarqueOrange"), [] { return marque(true); });
    Images::enregistrer(QStringLiteral("FermeNormal"), [] { return fermer(false); });
    Images::enregistrer(QStringLiteral("FermeSurvol"), [] { return fermer(true); });
    Images::enregistrer(QStringLiteral("PanneauJoueur"), [] { return carte(150, 104); });
    Images::enregistrer(QStringLiteral("BulleInfo"), [] { return carte(168, 112); });
    Images::enregistrer(QStringLiteral("DirFond"), [] { return fondDirection(); });
    Images::enregistrer(QStringLiteral("DirHaut"), [] { return flecheDirection(-90); });
    Images::enregistrer(QStringLiteral("DirBas"), [] { return flecheDirection(90); });
    Images::enregistrer(QStringLiteral("DirDroite"), [] { return flecheDirection(0); });
    Images::enregistrer(QStringLiteral("DirGauche"), [] { return flecheDirection(180); });
}

} // namespace Dessins
