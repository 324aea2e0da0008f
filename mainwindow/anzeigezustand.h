// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "symbole.h"

#include <QStringView>

#include <array>

// What the main window's detail area shows: six texts and whether each facility pictogram is
// visible. The main window mirrors this value into its labels and pictures.
struct Anzeigezustand {
    // The detail texts, in the order of `texte`.
    enum Feld { Koordinaten, Tel, Fax, Liegeplatz, Tiefgang, Offen, AnzahlFelder };

    // Until a harbour is selected the labels show their captions, which serve as field headings.
    static constexpr std::array<QStringView, AnzahlFelder> ueberschriften{
        u"Koordinaten",         u"Telefon",          u"Telefax",
        u"Liegeplatzkapazität", u"max. Wassertiefe", u"Öffnungszeiten",
    };

    std::array<QStringView, AnzahlFelder> texte = ueberschriften;
    std::array<bool, alleInfrastrukturen.size()> sichtbar{
        true, true, true, true, true, true, true, true, true, true, true, true, true, true, true};

    // Runs once as the main window is created: hides every facility pictogram.
    void load();

    // Shows the harbour named `eintrag`; a text that names no harbour changes nothing.
    void select(QStringView eintrag);

    bool istSichtbar(Infrastruktur k) const { return sichtbar[index(k)]; }

    friend bool operator==(const Anzeigezustand &, const Anzeigezustand &) = default;
};
