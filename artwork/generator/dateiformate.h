// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// The stored forms of the pictures, written byte by byte because the layout is fixed: Qt's own
// writers choose header fields and palettes of their own.

// A Windows bitmap: 40-byte information header, 24 bits per pixel, uncompressed, bottom-up,
// resolution fields zero.
QByteArray bmp(const QImage &bild);

// A Windows bitmap with an alpha channel: 108-byte information header with bit fields, 32 bits
// per pixel, bottom-up. The windows take their icons in this form, which Qt reads by itself;
// reading an icon would load an image plug-in at every start.
QByteArray bmpMitAlpha(const QImage &bild);

// A Windows icon holding one 32 x 32 image at 4 bits per pixel over the standard 16-colour
// palette, followed by its mask (a set bit is transparent). Every opaque pixel of `bild` must be
// one of the palette colours.
QByteArray ico(const QImage &bild);
