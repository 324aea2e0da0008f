// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMargins>
#include <QSize>
#include <QString>

// The whole factor the windows are shown at on each screen. The layout and the pictures are drawn
// for whole screen pixels, so that each picture pixel stays a square, and every window must fit
// the screen it opens on, title bar and buttons within reach: a screen gets the largest whole
// factor that is not above the desktop's own scale, rounded, and at which the main window with its
// frame fits what task bars and panels leave of the screen; never less than 1. It is chosen before
// the application object exists, as Qt fixes each screen's scale as it starts, and handed to Qt as
// QT_SCREEN_SCALE_FACTORS, which names a factor for each screen and takes precedence over the
// desktop's.
namespace entwurf {

// A screen as the window system describes it before Qt starts, in the screen's own pixels.
struct Schirm {
    QString name;         // the name Qt gives the screen; none for Qt's first screen
    qreal systemfaktor;   // the scale the window system asks for: its DPI over 96
    QSize arbeitsflaeche; // what task bars, panels and docks leave of the screen
    QMargins rahmen;      // the frame the window system draws around a window there
};

// The scale the desktop asks for on the screen `schirm`, the `nummer`th in Qt's order, as Qt
// would take it from the environment and the window system: QT_SCREEN_SCALE_FACTORS where it
// names the screen (by name or place), else the window system's unless QT_ENABLE_HIGHDPI_SCALING
// is 0, times QT_SCALE_FACTOR; rounded to the nearest whole factor, and at least 1.
int desktopfaktor(const Schirm &schirm, qsizetype nummer);

// The largest whole factor not above `desktop` at which a window of `fenster` pixels at 96 dpi
// fits the available area of `schirm` with its frame; 1 where not even that fits.
int ganzerFaktor(int desktop, const Schirm &schirm, QSize fenster);

// Hands Qt each screen's whole factor for a largest window of `fenster`: sets
// QT_SCREEN_SCALE_FACTORS by the screens' names, those of 1 last, or by place for a screen without
// a name, and clears QT_SCALE_FACTOR, which Qt would multiply with it; where every screen's factor
// is 1, switches Qt's scaling off (QT_ENABLE_HIGHDPI_SCALING=0), as Qt takes the screens' factors
// only once one of them is other than 1. Leaves everything as it is where no screen is known.
void setzeFaktoren(const QList<Schirm> &schirme, QSize fenster);

} // namespace entwurf
