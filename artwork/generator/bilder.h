// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bildnamen.h"

#include <QImage>

// The drawings of all built-in pictures, in the stored sizes.
QImage piktogramm(Infrastruktur k); // ACI is the pennant
QImage piktogramm(Feldsymbol k);
QImage wimpel();
QImage emblem();
// Opaque pixels in palette colours, transparent ones with alpha zero.
QImage fenstersymbol(Fenstersymbol k);
// The lighthouse for the desktop's menus and software centres, `seite` pixels square.
QImage desktopsymbol(int seite);
