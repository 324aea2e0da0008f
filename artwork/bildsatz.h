// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "symbole.h"

#include <QIcon>
#include <QPixmap>

// The window icons: the main window's, the legend's and the exit dialog's.
enum class Fenstersymbol { Leuchtturm, Zeigehand, Smiley };

// The program's built-in pictures. Each is decoded once, on first use (a QGuiApplication must
// exist), and every caller gets the same object, so a picture shown in two windows is one picture.
namespace Bildsatz {
const QPixmap &bild(Infrastruktur k); // the 14 pictograms; ACI is the pennant
const QPixmap &bild(Feldsymbol k);    // the 5 field pictograms
const QPixmap &emblem();
const QIcon &fenstersymbol(Fenstersymbol k);
} // namespace Bildsatz
