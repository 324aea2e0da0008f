// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilder.h"

#include <QColorSpace>

// The lighthouse is pixel art: 16 colours with outlines one pixel wide. Any smoothing filter
// would blur the outlines into colours outside the palette, so from 32 pixels up every pixel of
// the drawing becomes a square: 2 x 2 pixels at 64, 4 x 4 at 128, 8 x 8 at 256. At 48 the factor
// is 1.5; taking the nearest pixel doubles every even row and column of the drawing and keeps
// every odd one single. Lines so become one or two pixels wide, but every pixel keeps a drawn
// colour and every edge stays sharp, which matters more in a menu than even line widths.
//
// Below 32 pixels not every pixel of the drawing can stay. Each pixel of the smaller icon takes
// the average of the part of the drawing it covers (Qt's smooth scaling averages areas when it
// shrinks), in linear light and with the colours weighted by their opacity: so neighbouring
// bright and dark lines mix to the brightness the eye sees from farther away, where averages of
// gamma-encoded values come out too dark.
QImage desktopsymbol(int seite)
{
    const QImage leuchtturm = fenstersymbol(Fenstersymbol::Leuchtturm);
    if (seite >= leuchtturm.width())
        return leuchtturm.scaled(seite, seite, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    QImage linear = leuchtturm.convertToFormat(QImage::Format_RGBA64_Premultiplied);
    linear.setColorSpace(QColorSpace::SRgb);
    linear.convertToColorSpace(QColorSpace::SRgbLinear);
    QImage klein = linear.scaled(seite, seite, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    klein.convertToColorSpace(QColorSpace::SRgb);
    return klein.convertToFormat(QImage::Format_ARGB32);
}
