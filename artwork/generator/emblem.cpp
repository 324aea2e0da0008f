// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilder.h"
#include "leinwand.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

namespace {

const QColor grau(215, 215, 215);
const QColor dunkelblau(4, 0, 89);
const QColor hellblau(172, 169, 227);
constexpr QPointF mitte(38.5, 38.5);
constexpr qreal aussen = 33.5;
constexpr qreal innen = 23.5;

QPainterPath stern(QPointF m, qreal radius)
{
    QPolygonF ecken;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? radius : radius * 0.4;
        const qreal winkel = i * M_PI / 5;
        ecken << m + QPointF(r * std::sin(winkel), -r * std::cos(winkel));
    }
    QPainterPath form;
    form.addPolygon(ecken);
    form.closeSubpath();
    return form;
}

// The name is set along the upper half of the ring, each letter upright to the ring's centre.
QPainterPath schriftzug(const QString &text, qreal radius, qreal hoehe)
{
    // Outlines are taken at a large size and scaled down, so no hinting distorts them.
    constexpr qreal gross = 100;
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setBold(true);
    schrift.setPixelSize(int(gross));
    const QFontMetricsF mass(schrift);
    const qreal massstab = hoehe / mass.capHeight();
    const qreal gesamt = mass.horizontalAdvance(text) * massstab;
    qreal bogen = -gesamt / 2;
    QPainterPath form;
    for (const QChar zeichen : text) {
        const qreal breite = mass.horizontalAdvance(zeichen) * massstab;
        QPainterPath buchstabe;
        buchstabe.addText(0, 0, schrift, zeichen);
        QTransform t;
        t.translate(mitte.x(), mitte.y());
        t.rotate((bogen + breite / 2) / radius * 180 / M_PI);
        t.translate(-breite / 2, -radius);
        t.scale(massstab, massstab);
        form.addPath(t.map(buchstabe));
        bogen += breite;
    }
    return form;
}

QPainterPath anker()
{
    QPainterPath form = kreis(0, -17, 2.6).subtracted(kreis(0, -17, 1.2));
    form = form.united(rechteck(-6, -13.5, 12, 2)).united(rechteck(-1, -15, 2, 30));
    QPainterPath arme;
    arme.arcMoveTo(-11, -1, 22, 18, 200);
    arme.arcTo(-11, -1, 22, 18, 200, 140);
    form = form.united(strich(arme, 2));
    for (int seite : {-1, 1})
        form = form.united(vieleck({{seite * 11.5, 6}, {seite * 9.0, 11}, {seite * 13.5, 10}}));
    return form;
}

} // namespace

QImage emblem()
{
    QImage bild = fein({77, 77}, grau, [](QPainter &p) {
        p.fillPath(
            kreis(mitte.x(), mitte.y(), aussen).subtracted(kreis(mitte.x(), mitte.y(), innen)),
            dunkelblau);
        p.strokePath(kreis(mitte.x(), mitte.y(), innen - 1), QPen(hellblau, 1));
        p.fillPath(schriftzug(QStringLiteral("Kalvemor"), 25.5, 6.5), Qt::white);
        p.fillPath(
            stern({mitte.x() - 28.5, mitte.y()}, 4).united(stern({mitte.x() + 28.5, mitte.y()}, 4)),
            Qt::white);
        // Crossed: each shank runs from its ring at the top through the middle to its crown on
        // the other side, so that the arms meet at the bottom.
        p.fillPath(gedreht(anker(), mitte + QPointF(0, 1), -34)
                       .united(gedreht(anker(), mitte + QPointF(0, 1), 34)),
                   dunkelblau);
    });
    // The halo: pale-blue speckles on the grey around the ring, thinning out towards the edges.
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const qreal abstand = std::hypot(x + 0.5 - mitte.x(), y + 0.5 - mitte.y());
            if (abstand < aussen + 0.7 || bild.pixel(x, y) != grau.rgb())
                continue;
            const qreal dichte = std::clamp(1.0 - (abstand - aussen) / 6, 0.05, 0.95);
            const unsigned zufall = (unsigned(x) * 73856093u ^ unsigned(y) * 19349663u) % 1000u;
            if (zufall < dichte * 1000)
                bild.setPixel(x, y, hellblau.rgb());
        }
    }
    return bild;
}
