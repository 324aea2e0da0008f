// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilder.h"
#include "leinwand.h"

#include <cmath>

// A pictogram is composed of two layers: the frame, defined pixel by pixel, and the symbol,
// drawn in black on white at high resolution. Black stands for the symbol's blue, white for the
// ground, grey for a pale tint. Each pixel ends up as a mix of white with the two blues, in
// sixteenths, so no other hue can occur.

namespace {

constexpr QRgb rahmenblau = qRgb(4, 0, 89);
constexpr QRgb symbolblau = qRgb(0, 0, 102);
constexpr int seite = 50;

enum class Tinte { Symbolblau, Rahmenblau };

const QColor voll = Qt::black;
const QColor weiss = Qt::white;
// A pale tint of the symbol's blue, for fine detail.
QColor blass(qreal deckung)
{
    const int grau = qRound(255 * (1 - deckung));
    return QColor(grau, grau, grau);
}

// Sixteenths of the frame's blue at (x, y) for a frame whose left edge is column `links`: the
// outline, about two pixels of dark blue with blended edges, a pale top line and a bottom of two
// full dark rows.
int rahmenanteil(int x, int y, int links)
{
    x -= links;
    if (x < 0 || x > 46 || y < 1 || y > 47)
        return 0;
    if (y == 1)
        return 4;
    if (y >= 46)
        return 16;
    if (x == 0 || x == 46)
        return 12;
    if (x <= 2 || x >= 44 || y <= 3)
        return 16;
    if (x == 3 || x == 43 || y == 4 || y == 45)
        return 8;
    return 0;
}

int kanal(int blau1, int blau2, int anteil1, int anteil2)
{
    // Truncating gives the outline's edge colours exactly: 3/4, 1/2 and 1/4 of the dark blue.
    return (255 * 16 + anteil1 * (blau1 - 255) + anteil2 * (blau2 - 255)) / 16;
}

QRgb mischung(int rahmenanteil, int symbolanteil)
{
    return qRgb(kanal(qRed(rahmenblau), qRed(symbolblau), rahmenanteil, symbolanteil),
                kanal(qGreen(rahmenblau), qGreen(symbolblau), rahmenanteil, symbolanteil),
                kanal(qBlue(rahmenblau), qBlue(symbolblau), rahmenanteil, symbolanteil));
}

QImage piktogramm(Tinte tinte, const Zeichnung &symbol, int rahmenLinks = 0)
{
    const QImage deckung = fein({seite, seite}, weiss, symbol);
    QImage bild(seite, seite, QImage::Format_RGB32);
    for (int y = 0; y < seite; ++y) {
        for (int x = 0; x < seite; ++x) {
            const qreal s = 1 - qRed(deckung.pixel(x, y)) / 255.0;
            const qreal r = rahmenanteil(x, y, rahmenLinks) / 16.0;
            // The symbol lies over the frame where the two meet.
            const qreal dunkel = tinte == Tinte::Rahmenblau ? s + (1 - s) * r : (1 - s) * r;
            const qreal mittel = tinte == Tinte::Symbolblau ? s : 0;
            const int anteil2 = int(std::lround(mittel * 16));
            const int anteil1 = std::min(int(std::lround(dunkel * 16)), 16 - anteil2);
            bild.setPixel(x, y, mischung(anteil1, anteil2));
        }
    }
    return bild;
}

void fuelle(QPainter &p, const QPainterPath &form, QColor farbe = voll) { p.fillPath(form, farbe); }

// Strokes `linie` with the given width, so shapes drawn in outline keep one line weight.
void umrande(QPainter &p, const QPainterPath &linie, qreal breite, QColor farbe = voll)
{
    p.strokePath(linie, QPen(farbe, breite, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

// The middle of the white area inside the outline.
constexpr QPointF mitte(23.5, 25);

QImage werkstatt()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        // The spanner runs from the lower left to the upper right, open jaws at both ends.
        QPainterPath schluessel = rechteck(-14, -2.3, 28, 4.6);
        for (qreal ende : {-14.5, 14.5}) {
            const qreal richtung = ende < 0 ? -1 : 1;
            schluessel = schluessel.united(kreis(ende, 0, 5.6));
            schluessel = schluessel.subtracted(
                rechteck(ende + richtung * 0.5 - 3.5, -2, 7, 4).translated(richtung * 2.5, 0));
        }
        // The hammer runs from its head at the upper left to the lower right.
        const QPainterPath hammer =
            rechteck(-10, -2.1, 28, 4.2)
                .united(vieleck({{-17, -8.5}, {-10, -8.5}, {-10, 6.5}, {-13.5, 8.5}, {-17, 6.5}}));
        fuelle(p, gedreht(schluessel, mitte, -45));
        const QPainterPath stiel = gedreht(hammer, mitte, 45);
        umrande(p, stiel, 2.4, weiss);
        fuelle(p, stiel);
    });
}

QImage wasser()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        umrande(p, kreis(mitte.x(), mitte.y(), 17.8), 3.6);
        QPainterPath hahn = rechteck(10.5, 24, 20, 5.2)                // body from the wall
                                .united(rechteck(18.5, 19.5, 4.5, 5))  // stem
                                .united(rechteck(13.5, 16, 14.5, 3.6)) // handle
                                .united(vieleck({{30, 24},
                                                 {33.5, 25.5},
                                                 {36, 29},
                                                 {36, 35},
                                                 {31.2, 35},
                                                 {31.2, 30.5},
                                                 {30, 29.2}})); // spout
        umrande(p, hahn, 1.7);
    });
}

QImage strom()
{
    return piktogramm(Tinte::Rahmenblau, [](QPainter &p) {
        QPainterPath stecker;
        stecker.addRoundedRect(15, 20, 13, 14, 2.5, 2.5);
        stecker = stecker.united(vieleck({{27, 22.5}, {32.5, 25}, {32.5, 29}, {27, 31.5}}));
        stecker = stecker.united(rechteck(8, 22.8, 7.5, 2.6)).united(rechteck(8, 28.6, 7.5, 2.6));
        fuelle(p, stecker);
        QPainterPath kabel(QPointF(32, 27));
        kabel.cubicTo(39, 27, 35, 12, 41, 9);
        umrande(p, kabel, 2.6);
    });
}

QImage rest()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        // Both lie along their own axis, the far end at negative u.
        QPainterPath klinge(QPointF(-1.5, -2.4));
        klinge.lineTo(-20, -2.4);
        klinge.quadTo(-21.5, 1.5, -14, 2.6);
        klinge.lineTo(-1.5, 2.6);
        klinge.closeSubpath();
        QPainterPath messergriff;
        messergriff.addRoundedRect(-1.5, -2.4, 22, 4.8, 2, 2);

        QPainterPath gabel =
            rechteck(-12.5, -4, 5, 8)
                .united(vieleck({{-7.6, -4}, {-3.5, -1.4}, {-3.5, 1.4}, {-7.6, 4}}));
        for (qreal v : {-4.0, -0.6, 2.8})
            gabel = gabel.united(rechteck(-21, v, 9, 1.2));
        QPainterPath gabelgriff;
        gabelgriff.addRoundedRect(-4, -2.4, 25, 4.8, 2, 2);

        const QPointF m = mitte + QPointF(0, -0.5);
        umrande(p, gedreht(klinge, m, 45), 1.5);
        fuelle(p, gedreht(messergriff, m, 45));
        const QPainterPath gabelganz = gedreht(gabel.united(gabelgriff), m, 135);
        umrande(p, gabelganz, 2, weiss);
        fuelle(p, gabelganz);
    });
}

QImage kaffee()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        umrande(p, vieleck({{10, 13}, {32, 13}, {30, 39}, {12, 39}}), 3);
        QPainterPath henkel(QPointF(31.5, 17));
        henkel.lineTo(38.5, 17);
        henkel.lineTo(38.5, 30);
        henkel.lineTo(30.5, 33);
        umrande(p, henkel, 3);
    });
}

QImage leben()
{
    return piktogramm(Tinte::Rahmenblau, [](QPainter &p) {
        const QPainterPath korb = vieleck({{7, 15}, {34, 15}, {32, 30}, {11, 30}});
        fuelle(p,
               korb.intersected(rechteck(0, 19, 50, 1)
                                    .united(rechteck(0, 23, 50, 1))
                                    .united(rechteck(0, 27, 50, 1))),
               blass(0.5));
        umrande(p, korb, 2);
        QPainterPath gestell(QPointF(11, 30));
        gestell.lineTo(12, 34);
        gestell.lineTo(33, 34);
        gestell.lineTo(37, 10);
        gestell.lineTo(41, 10);
        umrande(p, gestell, 2);
        fuelle(p, kreis(15, 38.5, 2.8));
        fuelle(p, kreis(30, 38.5, 2.8));
    });
}

QImage wc()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        // The second frame lies directly inside the outline.
        fuelle(p, rechteck(3, 4, 41, 42).subtracted(rechteck(6, 7, 35, 36)));
        QPainterPath w(QPointF(10.5, 10));
        w.lineTo(13.3, 40);
        w.lineTo(16.8, 19);
        w.lineTo(20.3, 40);
        w.lineTo(23.1, 10);
        fuelle(p, strich(w, 4.2).intersected(rechteck(8, 10, 18, 30)));
        const QPainterPath c = ellipse(32, 25, 7, 15).subtracted(ellipse(32.5, 25, 2.8, 10));
        fuelle(p, c.subtracted(rechteck(33, 20, 8, 10)));
    });
}

QImage dusche()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        fuelle(p, rechteck(22.5, 5, 2, 3.5));
        fuelle(p, vieleck({{21.5, 8}, {25.5, 8}, {29, 12}, {18, 12}}));
        for (int i = -3; i <= 3; ++i) {
            QPainterPath strahl(QPointF(23.5 + i * 1.5, 13));
            strahl.lineTo(23.5 + i * 3.4, 24 - std::abs(i) * 0.8);
            umrande(p, strahl, 1, blass(0.5));
        }
        QPainterPath figur;
        figur.addRoundedRect(17.5, 26.5, 12, 9.5, 3, 3);
        figur = figur.united(kreis(23.5, 21.5, 3.3))
                    .united(rechteck(19.5, 33, 3.5, 10.5))
                    .united(rechteck(24, 33, 3.5, 10.5));
        umrande(p, figur, 2, weiss);
        fuelle(p, figur);
    });
}

QImage park()
{
    return piktogramm(
        Tinte::Symbolblau,
        [](QPainter &p) {
            fuelle(p, rechteck(6, 6, 37, 38));
            QPainterPath bogen(QPointF(14, 12));
            bogen.lineTo(26, 12);
            bogen.arcTo(18.5, 12, 15, 16, 90, -180);
            bogen.lineTo(14, 28);
            bogen.closeSubpath();
            QPainterPath innen(QPointF(20.5, 17));
            innen.lineTo(25.5, 17);
            innen.arcTo(22.5, 17, 6, 6, 90, -180);
            innen.lineTo(20.5, 23);
            innen.closeSubpath();
            fuelle(p, bogen.subtracted(innen).united(rechteck(14, 12, 6.5, 26)), weiss);
        },
        1);
}

QImage wasch()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        // Two jaws pinching at the lower left and parting towards their grips at the upper
        // right, each with a notch for the line, held by the round spring in the middle.
        QPainterPath backe =
            vieleck({{-19, -0.6}, {2, -0.6}, {19.5, -2.4}, {19.5, -7}, {-13, -4.6}, {-19, -3.4}});
        backe = backe.subtracted(kreis(-10, -0.6, 1.5));
        QTransform spiegel;
        spiegel.scale(1, -1);
        const QPainterPath feder = kreis(1, 0, 5.8).subtracted(kreis(1, 0, 2.3));
        fuelle(p, gedreht(backe.united(spiegel.map(backe)), mitte, -45));
        umrande(p, gedreht(feder, mitte, -45), 1.8, weiss);
        fuelle(p, gedreht(feder, mitte, -45));
    });
}

QImage wetter()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        const QPointF sonne(15.5, 15.5);
        umrande(p, kreis(sonne.x(), sonne.y(), 5.5), 1.6);
        for (int i = 0; i < 8; ++i) {
            QPainterPath strahl(QPointF(0, -7.6));
            strahl.lineTo(0, -10.2);
            umrande(p, gedreht(strahl, sonne, i * 45), 1.5);
        }
        QPainterPath wolke = kreis(17, 27, 5)
                                 .united(kreis(25, 22, 7.5))
                                 .united(kreis(33.5, 26.5, 5.5))
                                 .united(rechteck(17, 26, 16.5, 6));
        umrande(p, wolke, 3, weiss);
        fuelle(p, wolke);
        for (QPointF tropfen :
             {QPointF(26, 35), QPointF(31, 35), QPointF(36, 35), QPointF(33.5, 40)}) {
            QPainterPath strich(tropfen);
            strich.lineTo(tropfen + QPointF(-1.8, 3.4));
            p.strokePath(strich, QPen(voll, 2, Qt::SolidLine, Qt::RoundCap));
        }
    });
}

QImage tank()
{
    return piktogramm(Tinte::Rahmenblau, [](QPainter &p) {
        QPainterPath saeule;
        saeule.addRoundedRect(12, 9, 16, 33, 2, 2);
        fuelle(p, saeule.united(rechteck(10, 39, 20, 3)));
        fuelle(p, rechteck(15, 12, 10, 7), weiss);
        QPainterPath schlauch(QPointF(28, 30));
        schlauch.cubicTo(35, 30, 37, 37, 37, 30);
        schlauch.lineTo(37, 16);
        schlauch.quadTo(37, 12, 33, 12);
        umrande(p, schlauch, 2);
        fuelle(p, rechteck(29, 10.5, 5, 3.5));
    });
}

QImage kran()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        fuelle(p, kreis(23.5, 12.5, 5.5));
        QPainterPath haken(QPointF(23.5, 17));
        haken.lineTo(23.5, 31);
        haken.arcTo(23.5, 25, 12, 12, 180, 190);
        umrande(p, haken, 3.6);
    });
}

QImage slip()
{
    return piktogramm(Tinte::Rahmenblau, [](QPainter &p) {
        umrande(p, vieleck({{9, 34}, {38, 34}, {38, 11}}), 3);
        QPainterPath wellen(QPointF(7, 40));
        for (qreal x = 7; x < 38; x += 8)
            wellen.cubicTo(x + 2, 37, x + 6, 43, x + 8, 40);
        umrande(p, wellen, 1.8);
    });
}

QImage telefon()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        QPainterPath koerper;
        koerper.addRoundedRect(9, 24, 29, 15, 2, 2);
        fuelle(p, koerper.united(vieleck({{14, 19}, {33, 19}, {38, 25}, {9, 25}})));
        QPainterPath hoerer(QPointF(8, 19));
        hoerer.lineTo(8, 13);
        hoerer.quadTo(23.5, 10, 39, 13);
        hoerer.lineTo(39, 19);
        hoerer.lineTo(33, 19);
        hoerer.lineTo(33, 16);
        hoerer.quadTo(23.5, 15, 14, 16);
        hoerer.lineTo(14, 19);
        hoerer.closeSubpath();
        fuelle(p, hoerer);
        for (int zeile = 0; zeile < 3; ++zeile) {
            for (int spalte = 0; spalte < 3; ++spalte)
                fuelle(p, rechteck(18 + spalte * 4, 25 + zeile * 4, 3, 2), weiss);
        }
    });
}

QImage fax()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        umrande(p, rechteck(9, 22, 30, 19), 2);
        fuelle(p, rechteck(12, 26, 14, 2.6)
                      .united(vieleck({{11, 26}, {15.5, 26}, {16, 31.5}, {10.5, 31.5}}))
                      .united(vieleck({{22.5, 26}, {27, 26}, {27.5, 31.5}, {22, 31.5}})));
        for (int zeile = 0; zeile < 2; ++zeile) {
            for (int spalte = 0; spalte < 3; ++spalte)
                fuelle(p, rechteck(13 + spalte * 5, 34 + zeile * 3, 3, 1.5));
        }
        fuelle(p, rechteck(25, 9, 10, 13), weiss);
        umrande(p, rechteck(25, 9, 10, 13), 2);
        for (int y : {12, 15, 18})
            fuelle(p, rechteck(27, y, 6, 1));
    });
}

QImage liegeplatz()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        umrande(p, kreis(23.5, 9.5, 3), 2);
        QPainterPath stock;
        stock.addRoundedRect(15, 14.5, 17, 2.8, 1.4, 1.4);
        fuelle(p, stock);
        fuelle(p, rechteck(22, 12, 3, 33));
        // The arms curve up from the crown at the bottom of the frame.
        const QPointF krone(23.5, 29);
        constexpr qreal radius = 15;
        constexpr qreal oeffnung = 20; // degrees above the horizontal at which the arms end
        const QRectF kreisbahn(krone - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        QPainterPath arme;
        arme.arcMoveTo(kreisbahn, 180 - oeffnung);
        arme.arcTo(kreisbahn, 180 - oeffnung, 180 + 2 * oeffnung);
        umrande(p, arme, 2.6);
        // Each fluke is an arrowhead on the end of its arm, pointing on along the arm.
        const QPainterPath spitze = vieleck({{0, -6}, {3.6, 0.8}, {0, -1}, {-3.6, 0.8}});
        for (int seite : {-1, 1})
            fuelle(p, gedreht(spitze, arme.pointAtPercent(seite < 0 ? 0 : 1), seite * oeffnung));
    });
}

QImage tiefgang()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        umrande(p, vieleck({{19, 8}, {28, 8}, {28, 26}, {37, 26}, {23.5, 41}, {10, 26}, {19, 26}}),
                2.2);
    });
}

QImage offen()
{
    return piktogramm(Tinte::Symbolblau, [](QPainter &p) {
        umrande(p, kreis(mitte.x(), mitte.y(), 16), 2.5);
        for (int stunde = 0; stunde < 12; ++stunde) {
            const qreal winkel = stunde * M_PI / 6;
            fuelle(p, kreis(mitte.x() + 12 * std::sin(winkel), mitte.y() - 12 * std::cos(winkel),
                            stunde % 3 == 0 ? 1.3 : 0.9));
        }
        fuelle(p, rechteck(mitte.x() - 1, mitte.y() - 10, 2, 10));
        fuelle(p, rechteck(mitte.x(), mitte.y() - 1.25, 8, 2.5));
        fuelle(p, kreis(mitte.x(), mitte.y(), 2));
    });
}

} // namespace

QImage piktogramm(Infrastruktur k)
{
    switch (k) {
    case Infrastruktur::Werkstatt:
        return werkstatt();
    case Infrastruktur::Wasser:
        return wasser();
    case Infrastruktur::Strom:
        return strom();
    case Infrastruktur::Rest:
        return rest();
    case Infrastruktur::Kaffee:
        return kaffee();
    case Infrastruktur::Leben:
        return leben();
    case Infrastruktur::WC:
        return wc();
    case Infrastruktur::Dusche:
        return dusche();
    case Infrastruktur::Park:
        return park();
    case Infrastruktur::Wasch:
        return wasch();
    case Infrastruktur::Wetter:
        return wetter();
    case Infrastruktur::Tank:
        return tank();
    case Infrastruktur::Kran:
        return kran();
    case Infrastruktur::Slip:
        return slip();
    case Infrastruktur::ACI:
        return wimpel();
    }
    Q_UNREACHABLE();
}

QImage piktogramm(Feldsymbol k)
{
    switch (k) {
    case Feldsymbol::Telefon:
        return telefon();
    case Feldsymbol::Fax:
        return fax();
    case Feldsymbol::Liegeplatz:
        return liegeplatz();
    case Feldsymbol::Tiefgang:
        return tiefgang();
    case Feldsymbol::Offen:
        return offen();
    }
    Q_UNREACHABLE();
}
