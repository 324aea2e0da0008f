// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <array>
#include <cstddef>

// The facilities a harbour may offer. The order is the one in which the main window hides the
// pictograms at start and applies a harbour's flags, not the order on screen.
enum class Infrastruktur {
    Werkstatt,
    Wasser,
    Strom,
    Rest,
    Kaffee,
    Leben,
    WC,
    Dusche,
    Park,
    Wasch,
    Wetter,
    Tank,
    Kran,
    Slip,
    ACI, // membership in the ACI marina chain, shown as a pennant outside the facilities frame
};

inline constexpr std::array alleInfrastrukturen{
    Infrastruktur::Werkstatt, Infrastruktur::Wasser, Infrastruktur::Strom,  Infrastruktur::Rest,
    Infrastruktur::Kaffee,    Infrastruktur::Leben,  Infrastruktur::WC,     Infrastruktur::Dusche,
    Infrastruktur::Park,      Infrastruktur::Wasch,  Infrastruktur::Wetter, Infrastruktur::Tank,
    Infrastruktur::Kran,      Infrastruktur::Slip,   Infrastruktur::ACI,
};

// The fixed pictograms beside the detail fields of the main window.
enum class Feldsymbol { Telefon, Fax, Liegeplatz, Tiefgang, Offen };

inline constexpr std::array alleFeldsymbole{Feldsymbol::Telefon, Feldsymbol::Fax,
                                            Feldsymbol::Liegeplatz, Feldsymbol::Tiefgang,
                                            Feldsymbol::Offen};

// How a symbol appears: the control showing it in the main window with that control's tooltip,
// and the control showing it in the legend with the meaning the legend names when it is clicked.
// Tooltip and meaning are separate texts and often differ. A symbol missing from the legend has
// a null legend control and meaning.
struct Symbol {
    QStringView hauptfenster;
    QStringView tooltip;
    QStringView legende;
    QStringView bedeutung;
};

namespace symboltabelle {

inline constexpr std::array<Symbol, alleInfrastrukturen.size()> infrastruktur{{
    {u"ImageWerkstatt", u"Werkstatt", u"imgWerkstatt", u"Werkstätte"},
    {u"ImageWasser", u"Wasserversorgung", u"imgWasseranschluss", u"Wasserversorgung"},
    {u"ImageStrom", u"Stromversorgung", u"imgStrom", u"Stromversorgung"},
    {u"ImageRest", u"Restaurant", u"imgRestaurant", u"Restaurant"},
    {u"ImageKaffee", u"Kaffeehaus", u"imgKaffee", u"Kaffeehaus"},
    {u"ImageLeben", u"Lebensmittelversorgung", u"imgLebensmittel", u"Einkaufsmöglichkeit"},
    {u"ImageWC", u"Toiletten", u"imgWC", u"Toiletten"},
    {u"ImageDusche", u"Duschen", u"imgDusche", u"Dusche"},
    {u"ImagePark", u"Parkplätze", u"imgParkplatz", u"Parkplätze"},
    {u"ImageWasch", u"Wäscherei", u"imgWaescherei", u"Wäscherei"},
    {u"ImageWetter", u"Wetterbericht", u"imgWetter", u"Wetterbericht"},
    {u"ImageTank", u"Treibstoffversorgung", u"imgTankstelle", u"Treibstoffversorgung"},
    {u"ImageKran", u"Kran oder Travellift", u"imgKran", u"Kran oder Travellift"},
    {u"ImageSlip", u"Slipstelle", u"imgSlipstelle", u"Slipstelle"},
    {u"ImageACI", u"Im Verband der \"ACI-Marinas\"", {}, {}},
}};

inline constexpr std::array<Symbol, alleFeldsymbole.size()> feld{{
    {u"ImageTelefon", u"Telefon", u"imgTelefon", u"Telefon"},
    {u"ImageFax", u"Telefax", u"imgFax", u"Fax"},
    {u"ImageLiegeplatz", u"Liegeplätze", u"imgLiegeplatz", u"Anzahl der Liegeplätze"},
    {u"ImageTiefgang", u"Maximale Wassertiefe", u"imgTiefgang", u"max. Wassertiefe"},
    {u"ImageOffen", u"Öffnungszeiten", u"imgOeffnungszeit", u"Öffnungszeiten"},
}};

} // namespace symboltabelle

constexpr std::size_t index(Infrastruktur k) { return static_cast<std::size_t>(k); }
constexpr std::size_t index(Feldsymbol k) { return static_cast<std::size_t>(k); }

constexpr const Symbol &symbol(Infrastruktur k) { return symboltabelle::infrastruktur[index(k)]; }
constexpr const Symbol &symbol(Feldsymbol k) { return symboltabelle::feld[index(k)]; }
