// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <array>
#include <stdexcept>

// The window system's standard 16 colours, in their index order.
inline constexpr std::array<QRgb, 16> palette{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// A transparent pixel is stored as black; its mask bit hides it.
inline int palettenindex(QRgb punkt)
{
    if (qAlpha(punkt) == 0)
        return 0;
    for (int i = 0; i < int(palette.size()); ++i) {
        if (palette[i] == (punkt | 0xff000000u))
            return i;
    }
    throw std::invalid_argument("icon pixel outside the 16-colour palette");
}
