// SPDX-License-Identifier: GPL-3.0-or-later
// Before Qt 6.8: no attributes to tell the place by; screen readers count the list's entries.
#include "stellenangabe.h"

namespace entwurf {

class Stellenangabe::Attribute {};

Stellenangabe::Stellenangabe(const std::function<std::pair<int, int>()> &) {}

Stellenangabe::~Stellenangabe() = default;

void *Stellenangabe::als(QAccessible::InterfaceType) const { return nullptr; }

} // namespace entwurf
