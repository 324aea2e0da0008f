// SPDX-License-Identifier: GPL-3.0-or-later
#include "leinwand.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace {
constexpr int faktor = 8;
}

QImage fein(QSize groesse, QColor grund, const Zeichnung &zeichnung)
{
    QImage gross(groesse * faktor, QImage::Format_RGB32);
    gross.fill(grund);
    {
        QPainter p(&gross);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.scale(faktor, faktor);
        zeichnung(p);
    }
    QImage bild(groesse, QImage::Format_RGB32);
    constexpr int flaeche = faktor * faktor;
    for (int y = 0; y < groesse.height(); ++y) {
        for (int x = 0; x < groesse.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int v = 0; v < faktor; ++v) {
                for (int u = 0; u < faktor; ++u) {
                    const QRgb punkt = gross.pixel(x * faktor + u, y * faktor + v);
                    r += qRed(punkt);
                    g += qGreen(punkt);
                    b += qBlue(punkt);
                }
            }
            bild.setPixel(x, y,
                          qRgb((r + flaeche / 2) / flaeche, (g + flaeche / 2) / flaeche,
                               (b + flaeche / 2) / flaeche));
        }
    }
    return bild;
}

QPainterPath rechteck(qreal x, qreal y, qreal breite, qreal hoehe)
{
    QPainterPath form;
    form.addRect(x, y, breite, hoehe);
    return form;
}

QPainterPath kreis(qreal mx, qreal my, qreal radius) { return ellipse(mx, my, radius, radius); }

QPainterPath ellipse(qreal mx, qreal my, qreal rx, qreal ry)
{
    QPainterPath form;
    form.addEllipse(QPointF(mx, my), rx, ry);
    return form;
}

QPainterPath vieleck(std::initializer_list<QPointF> ecken)
{
    QPainterPath form;
    form.addPolygon(QPolygonF(QList<QPointF>(ecken)));
    form.closeSubpath();
    return form;
}

QPainterPath strich(const QPainterPath &linie, qreal breite, Qt::PenCapStyle ende,
                    Qt::PenJoinStyle ecke)
{
    QPainterPathStroker stift;
    stift.setWidth(breite);
    stift.setCapStyle(ende);
    stift.setJoinStyle(ecke);
    return stift.createStroke(linie).simplified();
}

QPainterPath gedreht(const QPainterPath &form, QPointF mitte, qreal grad)
{
    QTransform t;
    t.translate(mitte.x(), mitte.y());
    t.rotate(grad);
    return t.map(form);
}
