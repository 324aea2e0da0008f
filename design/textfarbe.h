// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

// How coloured text stays readable on whatever ground the desktop's palette gives it.
namespace entwurf {

// The contrast ratio of two colours as WCAG 2 defines it, from their relative luminance in sRGB:
// 1 for equal colours up to 21 for black and white.
double kontrast(QRgb a, QRgb b);

// The contrast that text needs at the least to read well (WCAG level AA).
inline constexpr double lesbar = 4.5;

// `farbe` with its HSL lightness moved by `stufen` 255ths, lighter for positive, darker for
// negative steps, up to white or down to black; hue and saturation stay.
QRgb aufgehellt(QRgb farbe, int stufen);

// The colour in which text designed in `entworfen` is shown on `grund`, in a palette whose own
// text colour is `palettentext`:
// - in a high-contrast palette, black text on white or white text on black, the palette's text
//   colour, as nothing reads better;
// - else the designed colour wherever it reads well, as on light grounds;
// - else the designed colour lightened (on a dark ground) or darkened (on a mid-grey one) by the
//   fewest steps of aufgehellt() that make it read well, so that it keeps its hue.
QRgb textfarbe(QRgb entworfen, QRgb grund, QRgb palettentext);

} // namespace entwurf
