// SPDX-License-Identifier: GPL-3.0-or-later
// Screen readers over UI Automation.
#include "bildschirmleser.h"

namespace entwurf {

// Qt's UI Automation provider leaves a child marked invisible out of the tree, so that a screen
// reader counting an entry's siblings would tell its place among the dozen rows on the screen, not
// among all entries. Off screen (IsOffscreen), the entry stays in the tree.
void markiereAusserSicht(QAccessible::State &zustand) { zustand.offscreen = true; }

} // namespace entwurf
