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

// The contrast from which on a palette counts as high-contrast: within a hair of black on white
// (21:1). GTK's HighContrast theme has black on (254, 254, 253), 20.8:1; its ordinary Adwaita
// has black on (250, 249, 248), 19.96:1, and Qt's own light palette black on (239, 239, 239),
// 18.3:1.
inline constexpr double hoherKontrast = 20.5;

// The colour in which text designed in `entworfen` is shown on `grund`, in a palette whose own
// text colour is `palettentext`:
// - where the desktop asks for high contrast (`kontrastGewuenscht`), or the palette's text reads
//   on its ground at hoherKontrast or more, the palette's text colour, as nothing reads better;
// - else the designed colour wherever it reads well, as on light grounds;
// - else the designed colour lightened (on a dark ground) or darkened (on a mid-grey one) by the
//   fewest steps of aufgehellt() that make it read well, so that it keeps its hue.
QRgb textfarbe(QRgb entworfen, QRgb grund, QRgb palettentext, bool kontrastGewuenscht);

} // namespace entwurf
