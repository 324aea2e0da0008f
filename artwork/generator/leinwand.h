// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

// Draws in the picture's own pixel coordinates.
using Zeichnung = std::function<void(QPainter &)>;

// Pictures are drawn anti-aliased at eight times their size and then box-filtered down, which
// gives smooth edges without the blur of a scaling filter.
QImage fein(QSize groesse, QColor grund, const Zeichnung &zeichnung);

QPainterPath rechteck(qreal x, qreal y, qreal breite, qreal hoehe);
QPainterPath kreis(qreal mx, qreal my, qreal radius);
QPainterPath ellipse(qreal mx, qreal my, qreal rx, qreal ry);
QPainterPath vieleck(std::initializer_list<QPointF> ecken);
// The area a line of the given width covers, for building shapes out of strokes.
QPainterPath strich(const QPainterPath &linie, qreal breite, Qt::PenCapStyle ende = Qt::FlatCap,
                    Qt::PenJoinStyle ecke = Qt::MiterJoin);
QPainterPath gedreht(const QPainterPath &form, QPointF mitte, qreal grad);
