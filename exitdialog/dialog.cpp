// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog.h"

#include "auftritt.h"
#include "entwurf.h"

#include <QPointer>
#include <QPushButton>

using namespace entwurf;

namespace {

constexpr Steuerelement steuerelemente[] = {
    {.art = Art::Knopf,
     .name = u"AbbrechenButton",
     .lage = {1440, 1560, 1455, 375},
     .text = u"A&bbrechen"},
    {.art = Art::Knopf, .name = u"OKButton", .lage = {3240, 1560, 1455, 375}, .text = u"B&eenden"},
    {.art = Art::Text,
     .name = u"Label1",
     .lage = {420, 240, 5175, 975},
     .text = u"Wir hoffen, das Programm \"Veltrana\" war Ihnen bei Ihrer Törnplanung eine Hilfe - "
             u"sollten Ihnen Ungenauigkeiten oder Änderungen aufgefallen sein, teilen Sie uns "
             u"dies bitte mit - Vielen Dank!",
     .ausrichtung = Ausrichtung::Mitte,
     .schrift = Schrift{Familie::SansSerif, 13}},
};

constexpr QStringView tabreihenfolge[] = {u"OKButton", u"Label1", u"AbbrechenButton"};

constexpr Fenster dialog{
    .name = u"Dialog",
    .titel = u"Programm beenden",
    .symbol = Fenstersymbol::Smiley,
    .breite = 6030,
    .hoehe = 2145,
    .taskleiste = false,
    .steuerelemente = steuerelemente,
    .tabreihenfolge = tabreihenfolge,
    .rolle = QAccessible::Dialog,
};

} // namespace

void Dialog::zeige()
{
    static QPointer<QWidget> offen;
    zeigeEinzeln(offen, [] { return new Dialog; });
}

Dialog::Dialog()
{
    baue(this, dialog);
    connect(teil<QPushButton>(this, u"AbbrechenButton"), &QPushButton::clicked, this,
            &Dialog::AbbrechenButton_Click);
    connect(teil<QPushButton>(this, u"OKButton"), &QPushButton::clicked, this,
            &Dialog::OKButton_Click);
}

void Dialog::AbbrechenButton_Click() { close(); }

void Dialog::OKButton_Click() { programmende(); }
