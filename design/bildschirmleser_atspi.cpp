// SPDX-License-Identifier: GPL-3.0-or-later
// Screen readers over AT-SPI.
#include "bildschirmleser.h"

namespace entwurf {

// Not visible and not showing: Orca's flat review then reads the list's rows as the screen shows
// them.
void markiereAusserSicht(QAccessible::State &zustand) { zustand.invisible = true; }

} // namespace entwurf
