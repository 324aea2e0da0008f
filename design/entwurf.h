// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bildsatz.h"
#include "symbole.h"

#include <QAccessible>
#include <QFont>
#include <QRgb>
#include <QStringView>
#include <QWidget>

#include <optional>
#include <span>
#include <variant>

// A window is designed as one constant table: its controls in creation order, each with its
// place and settings, and its tab order. Lengths are in twips; 15 twips make a pixel at 96 dpi.
namespace entwurf {

constexpr int pixel(int twips) { return twips / 15; }

// Left, top, width, height in twips, relative to the window's client area or to the frame that
// holds the control.
struct Lage {
    int links, oben, breite, hoehe;
};

enum class Familie {
    SansSerif, // "MS Sans Serif"
    Serif,     // "Times New Roman"
};

// Sizes in pixels for 96 dpi: 8.25 pt is 11 px, 9.75 pt 13 px, 12 pt 16 px, 18 pt 24 px.
struct Schrift {
    Familie familie;
    int pixel;
    bool fett = false;
};

// The font of every control that sets none of its own.
inline constexpr Schrift standardschrift{Familie::SansSerif, 11};

QFont schrift(Schrift s);

enum class Art {
    Rahmen, // captioned group frame
    Text,   // text label of fixed size, wrapping at blanks and cut off at its bottom edge
    Bild,   // picture at its stored size, see Bild
    Knopf,  // push button; Enter and Space press it while it has the focus
    Liste,  // single-selection list box, see Liste
};

enum class Ausrichtung { Links, Mitte };

struct Emblem {};
using Bildschluessel = std::variant<std::monostate, Infrastruktur, Feldsymbol, Emblem>;

struct Steuerelement {
    Art art;
    QStringView name;
    QStringView rahmen = {}; // the frame holding the control; empty for the window itself
    Lage lage;
    QStringView text = {};
    Ausrichtung ausrichtung = Ausrichtung::Links;
    std::optional<QRgb> farbe = {}; // of the text, as textfarbe() shows it on the palette's ground
    std::optional<Schrift> schrift = {};
    Bildschluessel bild = {};
    QStringView tooltip = {};
    std::optional<Qt::CursorShape> zeiger = {};
    // What a screen reader says: the control's name, and what it says beside the name. A label
    // without a name of its own is named by the text it shows.
    QStringView zugangsname = {};
    QStringView beschreibung = {};
    // The label, made earlier, that this picture names for screen readers: "Telefon" beside the
    // number. A frame names what it holds without this.
    QStringView beschriftet = {};
};

// The publisher's emblem, which the main window and the legend show alike; screen readers know
// it by the publisher's name.
constexpr Steuerelement emblem(Lage lage)
{
    return {.art = Art::Bild,
            .name = u"Image1",
            .lage = lage,
            .bild = Emblem{},
            .zugangsname = u"Kalvemor"};
}

struct Fenster {
    QStringView name;
    QStringView titel;
    Fenstersymbol symbol;
    int breite, hoehe; // client area
    bool taskleiste;   // whether the window has an entry of its own in the task bar
    std::span<const Steuerelement> steuerelemente;
    std::span<const QStringView> tabreihenfolge;
    QAccessible::Role rolle = QAccessible::Window; // what screen readers call the window
};

// Chooses the look the windows are designed for: the classic style draws frames, buttons and the
// list's border as designed, and its frames take the window's own colour, as the labels do.
void setzeStil();

// Builds the window `fenster` as `entwurf` designs it: a fixed size, a close box and no minimise
// or maximise box, centred on the screen whenever it is shown, and the keyboard focus in the
// first control of the tab order that can take it.
void baue(QWidget *fenster, const Fenster &entwurf);

// The control that `baue` made under `name`.
template <class T> T *teil(const QWidget *fenster, QStringView name)
{
    auto *t = fenster->findChild<T *>(name.toString());
    Q_ASSERT(t);
    return t;
}

} // namespace entwurf
