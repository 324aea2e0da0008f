// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// What differs between the bridges through which screen readers meet the program: AT-SPI on X11
// and Wayland, UI Automation on Windows. One file for each, bildschirmleser_atspi.cpp and
// bildschirmleser_uia.cpp, of which the build takes one.
namespace entwurf {

// Marks the state of a list's entry that is scrolled out of sight, or stands under the strip below
// the list's last whole row.
void markiereAusserSicht(QAccessible::State &zustand);

} // namespace entwurf
