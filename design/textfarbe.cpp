// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfarbe.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace entwurf {

namespace {

double luminanz(QRgb farbe)
{
    const auto linear = [](int kanal) {
        const double c = kanal / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(farbe)) + 0.7152 * linear(qGreen(farbe)) +
           0.0722 * linear(qBlue(farbe));
}

bool hoherKontrast(QRgb grund, QRgb palettentext)
{
    const QRgb schwarz = qRgb(0, 0, 0), weiss = qRgb(255, 255, 255);
    return (grund == schwarz && palettentext == weiss) ||
           (grund == weiss && palettentext == schwarz);
}

} // namespace

double kontrast(QRgb a, QRgb b)
{
    const auto [dunkel, hell] = std::minmax({luminanz(a), luminanz(b)});
    return (hell + 0.05) / (dunkel + 0.05);
}

// HSL rather than a mix with white: raising the lightness keeps hue and saturation, so the
// lightened blue stays as vivid a blue as designed and needs fewer steps to read well, where
// white mixed in would pale it as well.
QRgb aufgehellt(QRgb farbe, int stufen)
{
    const QColor c(farbe);
    const float helligkeit = std::clamp(c.lightnessF() + float(stufen) / 255.0f, 0.0f, 1.0f);
    return QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), helligkeit).rgb();
}

QRgb textfarbe(QRgb entworfen, QRgb grund, QRgb palettentext)
{
    if (hoherKontrast(grund, palettentext))
        return palettentext;
    // Lighter on a ground where white reads better than black, else darker. The better of the two
    // reads at least 4.58:1 on any ground, so the steps meet a readable colour on the way to it.
    const int richtung =
        kontrast(qRgb(255, 255, 255), grund) > kontrast(qRgb(0, 0, 0), grund) ? 1 : -1;
    QRgb farbe = entworfen;
    for (int stufe = 1; kontrast(farbe, grund) < lesbar && stufe <= 255; ++stufe)
        farbe = aufgehellt(entworfen, richtung * stufe);
    return farbe;
}

} // namespace entwurf
