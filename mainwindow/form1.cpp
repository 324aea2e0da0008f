// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "dialog.h"
#include "entwurf.h"
#include "form2.h"
#include "hafenkatalog.h"
#include "liste.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

using namespace entwurf;

namespace {

constexpr QRgb blau = qRgb(0, 0, 192);
constexpr QRgb marineblau = qRgb(0, 0, 128);
constexpr Schrift gross{Familie::SansSerif, 16, true};

constexpr QStringView ueberschrift(Anzeigezustand::Feld f)
{
    return Anzeigezustand::ueberschriften[f];
}

// A facility pictogram, which shows its key's picture and tooltip.
constexpr Steuerelement piktogramm(Infrastruktur k, QStringView rahmen, Lage lage)
{
    return {.art = Art::Bild,
            .name = symbol(k).hauptfenster,
            .rahmen = rahmen,
            .lage = lage,
            .bild = k,
            .tooltip = symbol(k).tooltip,
            .zugangsname = symbol(k).tooltip};
}

// The pictogram left of a detail label, which names that label's field for screen readers.
constexpr Steuerelement feldsymbol(Feldsymbol k, QStringView feldtext, int oben)
{
    return {.art = Art::Bild,
            .name = symbol(k).hauptfenster,
            .lage = {4320, oben, 750, 750},
            .bild = k,
            .tooltip = symbol(k).tooltip,
            .zugangsname = symbol(k).tooltip,
            .beschriftet = feldtext};
}

// A detail label in the column right of the list.
constexpr Steuerelement feldtext(QStringView name, Anzeigezustand::Feld f, int oben)
{
    return {.art = Art::Text,
            .name = name,
            .lage = {5280, oben, 4320, 300},
            .text = ueberschrift(f),
            .farbe = blau,
            .schrift = gross};
}

constexpr Steuerelement imFrame2(Infrastruktur k, int links, int oben)
{
    return piktogramm(k, u"Frame2", {links, oben, 750, 750});
}

using enum Infrastruktur;

constexpr Steuerelement steuerelemente[] = {
    {.art = Art::Rahmen,
     .name = u"Frame2",
     .lage = {360, 6360, 9135, 2295},
     .text = u"Infrastruktur"},
    imFrame2(Slip, 5400, 1320),
    imFrame2(Kran, 4560, 1320),
    imFrame2(Tank, 3720, 1320),
    imFrame2(Wetter, 7920, 360),
    imFrame2(Wasch, 7080, 360),
    imFrame2(Kaffee, 2880, 360),
    imFrame2(Park, 6240, 360),
    imFrame2(Dusche, 5400, 360),
    imFrame2(WC, 4560, 360),
    imFrame2(Leben, 3720, 360),
    imFrame2(Rest, 2040, 360),
    imFrame2(Strom, 1200, 360),
    imFrame2(Wasser, 360, 360),
    imFrame2(Werkstatt, 2880, 1320),
    {.art = Art::Knopf,
     .name = u"Command2",
     .lage = {5040, 9000, 1695, 495},
     .text = u"Programm b&eenden"},
    {.art = Art::Knopf, .name = u"Command1", .lage = {3120, 9000, 1695, 495}, .text = u"&Legende"},
    {.art = Art::Rahmen,
     .name = u"Frame1",
     .lage = {360, 5040, 3615, 975},
     .text = u"Koordinatien"},
    {.art = Art::Text,
     .name = u"Label1",
     .rahmen = u"Frame1",
     .lage = {360, 360, 2865, 375},
     .text = ueberschrift(Anzeigezustand::Koordinaten),
     .ausrichtung = Ausrichtung::Mitte,
     .farbe = blau,
     .schrift = gross},
    {.art = Art::Liste,
     .name = u"List1",
     .lage = {360, 1920, 3615, 2940},
     .schrift = Schrift{Familie::SansSerif, 13},
     .zugangsname = u"Häfen und Marinas"},
    {.art = Art::Text,
     .name = u"Label4",
     .lage = {600, 9720, 8655, 255},
     .text = u"Alle Angaben ohne Gewähr - genaue Informationen entnehmen Sie bitte dem "
             u"aktuellen Hafenhandbuch!",
     .ausrichtung = Ausrichtung::Mitte},
    piktogramm(ACI, {}, {360, 240, 1260, 1170}),
    feldtext(u"LabelOffen", Anzeigezustand::Offen, 5520),
    feldsymbol(Feldsymbol::Offen, u"LabelOffen", 5280),
    feldtext(u"LabelTiefgang", Anzeigezustand::Tiefgang, 4680),
    feldtext(u"LabelLiegeplatz", Anzeigezustand::Liegeplatz, 3840),
    feldtext(u"LabelFax", Anzeigezustand::Fax, 3000),
    feldtext(u"LabelTel", Anzeigezustand::Tel, 2160),
    feldsymbol(Feldsymbol::Tiefgang, u"LabelTiefgang", 4440),
    feldsymbol(Feldsymbol::Liegeplatz, u"LabelLiegeplatz", 3600),
    feldsymbol(Feldsymbol::Fax, u"LabelFax", 2760),
    feldsymbol(Feldsymbol::Telefon, u"LabelTel", 1920),
    {.art = Art::Text,
     .name = u"Label3",
     .lage = {2640, 960, 4935, 255},
     .text = u"Verson 1.02 - Hafenführer Kroatien - 2006",
     .ausrichtung = Ausrichtung::Mitte},
    {.art = Art::Text,
     .name = u"Label2",
     .lage = {2580, 480, 5055, 495},
     .text = u"Veltrana",
     .ausrichtung = Ausrichtung::Mitte,
     .farbe = marineblau,
     .schrift = Schrift{Familie::Serif, 24, true}},
    emblem({8520, 240, 1155, 1155}),
};

constexpr QStringView tabreihenfolge[] = {
    u"List1",         u"Frame1",     u"Label1",   u"Command1", u"Command2",
    u"Label2",        u"Label3",     u"LabelTel", u"LabelFax", u"LabelLiegeplatz",
    u"LabelTiefgang", u"LabelOffen", u"Frame2",   u"Label4",
};

constexpr Fenster form1{
    .name = u"Form1",
    .titel = u"Veltrana - Kalvemor",
    .symbol = Fenstersymbol::Leuchtturm,
    .breite = 10020,
    .hoehe = 10125,
    .taskleiste = true,
    .steuerelemente = steuerelemente,
    .tabreihenfolge = tabreihenfolge,
};

// The labels that show the detail texts, in the order of Anzeigezustand::texte.
constexpr QStringView feldtextnamen[Anzeigezustand::AnzahlFelder] = {
    u"Label1", u"LabelTel", u"LabelFax", u"LabelLiegeplatz", u"LabelTiefgang", u"LabelOffen",
};

} // namespace

QSize Form1::groesse() { return {pixel(form1.breite), pixel(form1.hoehe)}; }

Form1::Form1()
{
    baue(this, form1);
    setAttribute(Qt::WA_DeleteOnClose);
    List1 = teil<Liste>(this, u"List1");
    Command1 = teil<QPushButton>(this, u"Command1");
    Command2 = teil<QPushButton>(this, u"Command2");
    for (std::size_t i = 0; i < feldtexte.size(); ++i)
        feldtexte[i] = teil<QLabel>(this, feldtextnamen[i]);
    for (Infrastruktur k : alleInfrastrukturen)
        piktogramme[index(k)] = teil<QLabel>(this, symbol(k).hauptfenster);

    List1->fuelle(Hafenkatalog::namen());
    connect(List1, &QListWidget::itemSelectionChanged, this, &Form1::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    Form_Load();
}

void Form1::Form_Load()
{
    zustand.load();
    spiegle();
}

void Form1::List1_Click()
{
    // The list never loses its selection once it has one; should it all the same, the detail
    // area stays as it is, as it does for a text that names no harbour.
    const QList<QListWidgetItem *> auswahl = List1->selectedItems();
    if (auswahl.isEmpty())
        return;
    QListWidgetItem *hafen = auswahl.constFirst();
    zustand.select(hafen->text());
    spiegle();
    // A screen reader says the selected entry's description after its name; only this one
    // entry needs it, and only while a screen reader listens.
    if (QAccessible::isActive())
        hafen->setData(Qt::AccessibleDescriptionRole, ansage());
}

void Form1::Command1_Click() { Form2::zeige(); }

void Form1::Command2_Click() { Dialog::zeige(); }

void Form1::spiegle()
{
    for (std::size_t i = 0; i < feldtexte.size(); ++i)
        feldtexte[i]->setText(zustand.texte[i].toString());
    for (Infrastruktur k : alleInfrastrukturen)
        piktogramme[index(k)]->setVisible(zustand.istSichtbar(k));
}

// The detail area in words: each text after what labels it for screen readers, the frame
// "Koordinatien" or the pictogram beside it, then the facilities shown, by their tooltips.
QString Form1::ansage() const
{
    QStringList teile;
    for (QLabel *text : feldtexte) {
        const auto beschriftung =
            QAccessible::queryAccessibleInterface(text)->relations(QAccessible::Label);
        teile << beschriftung.constFirst().first->text(QAccessible::Name) + u": "_s + text->text();
    }
    for (Infrastruktur k : alleInfrastrukturen) {
        if (zustand.istSichtbar(k))
            teile << symbol(k).tooltip.toString();
    }
    return teile.join(u", ");
}
