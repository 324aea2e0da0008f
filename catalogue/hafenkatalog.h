// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "symbole.h"

#include <QStringList>
#include <QStringView>

#include <array>
#include <span>

// One harbour. Every text is a display text, shown exactly as stored; "keine Angaben" stands
// where the source gives no information.
struct Hafen {
    QStringView Name;
    QStringView Koordinaten;
    QStringView Tel;
    QStringView Fax;
    QStringView Liegeplatz;
    QStringView Tiefgang;
    QStringView Offen;
    std::array<bool, alleInfrastrukturen.size()> angebot; // indexed by Infrastruktur

    constexpr bool bietet(Infrastruktur k) const { return angebot[index(k)]; }
};

// The constant catalogue of harbours, in the order of the main window's list.
namespace Hafenkatalog {

std::span<const Hafen> alle();

// The names in catalogue order, as the main window's list shows them.
QStringList namen();

// The harbour whose name equals `name` exactly (case-sensitive, untrimmed), or nullptr.
const Hafen *finde(QStringView name);

inline constexpr int anzahl = 87;

} // namespace Hafenkatalog
