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

// Each time `fenster` is shown it is centred on its screen, frame included, and, without
// `taskleiste`, it gets no entry of its own in the task bar.
void zeigeMittig(QWidget *fenster, bool taskleiste);

// Places the window's client area so that the window with its `rahmen` stands in the middle of
// its screen.
void zentriere(QWidget *fenster, QMargins rahmen);

// Shows the one window of a kind that may exist at most once: builds it with `neu` unless
// `offen` holds it, then brings it to the front and activates it. Closing destroys it.
void zeigeEinzeln(QPointer<QWidget> &offen, const std::function<QWidget *()> &neu);

// Destroys every window that is left once the event loop has ended, without their close
// handling, so that none is still there as the application object goes: Qt's Wayland plug-in
// crashes tearing such windows down, and "B&eenden" ends the loop with all of them open.
void entferneAlleFenster();

} // namespace entwurf
