// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilder.h"
#include "leinwand.h"

namespace {

const QColor grau(215, 215, 215);
const QColor schatten(162, 161, 183);
const QColor dunkelblau(4, 0, 89);
const QColor schriftblau(0, 0, 102);
const QColor rot(191, 0, 0);

QPainterPath buchstabeA(qreal x, qreal y)
{
    QPainterPath a = vieleck({{x + 1.2, y + 12},
                              {x + 5.6, y},
                              {x + 7.4, y},
                              {x + 11.6, y + 12},
                              {x + 8.8, y + 12},
                              {x + 7.6, y + 8.6},
                              {x + 3.6, y + 8.6},
                              {x + 2.6, y + 12}});
    // Cutting out the triangle leaves the counter of the A; the rectangles added next put a foot
    // under each leg.
    a = a.subtracted(vieleck({{x + 4.2, y + 7}, {x + 7, y + 7}, {x + 5.7, y + 3}}));
    return a.united(rechteck(x, y + 11, 4.2, 1)).united(rechteck(x + 7.6, y + 11, 5.4, 1));
}

QPainterPath buchstabeC(qreal x, qreal y)
{
    QPainterPath c = ellipse(x + 5.5, y + 6, 5.5, 6).subtracted(ellipse(x + 6.1, y + 6, 3.4, 4.8));
    // The triangle from the centre to the right edge opens the mouth of the C.
    c = c.subtracted(vieleck({{x + 6, y + 6}, {x + 12, y + 2.5}, {x + 12, y + 9.5}}));
    return c.united(rechteck(x + 9.6, y + 0.8, 1.2, 3.2));
}

QPainterPath buchstabeI(qreal x, qreal y)
{
    return rechteck(x + 1.8, y, 2.6, 12)
        .united(rechteck(x, y, 6.2, 1))
        .united(rechteck(x, y + 11, 6.2, 1));
}

} // namespace

QImage wimpel()
{
    return fein({84, 78}, grau, [](QPainter &p) {
        // The flag starts at x 7 and ends at y 69 (12 + 57), so these strips sit just outside its
        // left and bottom edges.
        p.fillRect(QRectF(6, 13, 1, 57), schatten);
        p.fillRect(QRectF(6, 69, 55, 1), schatten);
        // The apex of the swallow tail lies ten pixels in from the free edge, at mid-height.
        p.fillPath(rechteck(7, 12, 77, 57).subtracted(vieleck({{84, 12}, {74, 40.5}, {84, 69}})),
                   dunkelblau);
        p.fillRect(QRectF(10, 15, 35, 51), Qt::white);
        // The clip keeps the crescent and the letters from spilling past the white panel.
        p.setClipRect(QRectF(10, 15, 35, 51));
        // The crescent is thickest where the inner curve is pushed away from the outer one: at
        // the lower left.
        QPainterPath sichel = ellipse(0, 0, 17, 24).subtracted(ellipse(3, -4, 14.5, 22));
        sichel = sichel.subtracted(vieleck({{0, 0}, {30, -12}, {30, 30}}));
        p.fillPath(gedreht(sichel, {30, 42}, 20), rot);
        p.fillPath(buchstabeA(13, 18).united(buchstabeC(22, 33)).united(buchstabeI(35, 49)),
                   schriftblau);
    });
}
