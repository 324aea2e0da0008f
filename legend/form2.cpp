// SPDX-License-Identifier: GPL-3.0-or-later
#include "form2.h"

#include "auftritt.h"
#include "bild.h"
#include "entwurf.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace entwurf;

namespace {

constexpr QRgb marineblau = qRgb(0, 0, 128);
constexpr Schrift gross{Familie::SansSerif, 16, true};

// A pictogram of the legend: the picture of its key, answering to clicks. The mouse clicks it and
// screen readers press it; they hear its meaning at once, beside the main window's name for it.
template <class Schluessel> constexpr Steuerelement piktogramm(Schluessel k, int links, int oben)
{
    return {.art = Art::Bild,
            .name = symbol(k).legende,
            .lage = {links, oben, 750, 750},
            .bild = k,
            .tooltip = u"Hier klicken, um die Bedeutung dieses Symbols zu sehen!",
            .zeiger = Qt::WhatsThisCursor,
            .zugangsname = symbol(k).tooltip,
            .beschreibung = symbol(k).bedeutung};
}

using enum Infrastruktur;

constexpr Steuerelement steuerelemente[] = {
    {.art = Art::Knopf,
     .name = u"Command1",
     .lage = {4800, 5640, 2655, 495},
     .text = u"Legende be&enden"},
    {.art = Art::Rahmen, .name = u"Frame1", .lage = {3360, 3720, 3855, 975}, .text = u"Bedeutung"},
    {.art = Art::Text,
     .name = u"LabelSymbol",
     .rahmen = u"Frame1",
     .lage = {240, 360, 3405, 375},
     .ausrichtung = Ausrichtung::Mitte,
     .farbe = marineblau,
     .schrift = gross},
    emblem({7080, 240, 1155, 1155}),
    {.art = Art::Text,
     .name = u"Label1",
     .lage = {2160, 720, 4335, 615},
     .text = u"Um die Bedeutung des Symbols zu sehen - einfach anklicken!",
     .ausrichtung = Ausrichtung::Mitte,
     .farbe = marineblau,
     .schrift = gross},
    piktogramm(Wetter, 6600, 2760),
    piktogramm(Werkstatt, 2400, 3840),
    piktogramm(WC, 4920, 1680),
    piktogramm(Wasser, 3240, 2760),
    piktogramm(Wasch, 5760, 2760),
    piktogramm(Feldsymbol::Tiefgang, 6600, 1680),
    piktogramm(Feldsymbol::Telefon, 2400, 1680),
    piktogramm(Tank, 4920, 2760),
    piktogramm(Strom, 4080, 2760),
    piktogramm(Slip, 1560, 3840),
    piktogramm(Rest, 720, 2760),
    piktogramm(Park, 4080, 1680),
    piktogramm(Feldsymbol::Offen, 1560, 1680),
    piktogramm(Feldsymbol::Liegeplatz, 720, 1680),
    piktogramm(Leben, 2400, 2760),
    piktogramm(Kran, 720, 3840),
    piktogramm(Kaffee, 1560, 2760),
    piktogramm(Feldsymbol::Fax, 3240, 1680),
    piktogramm(Dusche, 5760, 1680),
};

constexpr QStringView tabreihenfolge[] = {u"Frame1", u"LabelSymbol", u"Label1", u"Command1"};

constexpr Fenster form2{
    .name = u"Form2",
    .titel = u"Legende",
    .symbol = Fenstersymbol::Zeigehand,
    .breite = 8370,
    .hoehe = 6705,
    .taskleiste = true,
    .steuerelemente = steuerelemente,
    .tabreihenfolge = tabreihenfolge,
};

} // namespace

void Form2::zeige()
{
    static QPointer<QWidget> offen;
    zeigeEinzeln(offen, [] { return new Form2; });
}

Form2::Form2()
{
    baue(this, form2);
    LabelSymbol = teil<QLabel>(this, u"LabelSymbol");

    connect(teil<QPushButton>(this, u"Command1"), &QPushButton::clicked, this,
            &Form2::Command1_Click);
    const auto verbinde = [this](const Symbol &s) {
        if (s.legende.isNull())
            return; // the ACI pennant has no place in the legend
        connect(teil<Bild>(this, s.legende), &Bild::geklickt, this,
                [this, bedeutung = s.bedeutung] { img_Click(bedeutung); });
    };
    for (Infrastruktur k : alleInfrastrukturen)
        verbinde(symbol(k));
    for (Feldsymbol k : alleFeldsymbole)
        verbinde(symbol(k));
}

void Form2::Command1_Click() { close(); }

void Form2::img_Click(QStringView bedeutung) { LabelSymbol->setText(bedeutung.toString()); }
