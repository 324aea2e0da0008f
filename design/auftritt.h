// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// How windows appear on the screen. What depends on the window system is in one file for each,
// auftritt_x11.cpp and auftritt_windows.cpp, of which the build takes one.
namespace entwurf {

// Chooses the window system, before the application object exists.
void waehleFenstersystem();

// Chooses each screen's whole scale factor for windows of at most `groesse` pixels at 96 dpi, after
// the window system and before the application object exists (skalierung.h).
void waehleSkalierung(QSize groesse);

// Each time `fenster` is shown it is centred on its screen, frame included, and, without
// `taskleiste`, it gets no entry of its own in the task bar.
void zeigeMittig(QWidget *fenster, bool taskleiste);

// Places the window's client area so that the window with its `rahmen` stands in the middle of
// what task bars and panels leave of its screen; where it is taller or wider than that, its top
// or left edge stays at the edge of that area, and what does not fit is cut off below or right.
void zentriere(QWidget *fenster, QMargins rahmen);

// Shows a window that is not on the screen and activates it, as the input that opened it asks.
void zeigeAktiv(QWidget *fenster);

// Shows the one window of a kind that may exist at most once: builds it with `neu` unless
// `offen` holds it, then brings it to the front and activates it. Closing destroys it.
void zeigeEinzeln(QPointer<QWidget> &offen, const std::function<QWidget *()> &neu);

// Destroys every window that is left once the event loop has ended, without their close
// handling, so that none is still there as the application object goes: Qt's Wayland plug-in
// crashes tearing such windows down, and "B&eenden" ends the loop with all of them open.
void entferneAlleFenster();

// Once the event loop has ended: ends the process at once with `status` where tearing down the
// windows and the connection to the window system can go wrong, and returns elsewhere. Natively on
// Wayland, Qt's plug-in takes frame callbacks in a thread of its own, which may hold a window's
// lock as the window is destroyed; and it stops its two event threads one after the other: the
// first can end with a read of the connection prepared for it and never done, the second then
// waits in libwayland for that read, and Qt for the second, for ever. Nothing is left to save by
// then, and the compositor cleans up after a client that has gone.
void endeVorDemAbbau(int status);

} // namespace entwurf
