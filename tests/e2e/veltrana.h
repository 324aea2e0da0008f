// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop.h"

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRect>

#include <array>

// Veltrana as a user meets it: its windows' titles, the keys that open them, and where its
// controls stand, in pixels relative to the client area of their window.
namespace veltrana {

// The program as built, or the copy named in the environment variable VELTRANA_PROGRAMM, such as
// the installed one.
inline const QString programm = qEnvironmentVariable("VELTRANA_PROGRAMM", VELTRANA_GEBAUT);

inline const QString hauptfenster = QStringLiteral("Veltrana - Kalvemor");
inline const QString legende = QStringLiteral("Legende");
inline const QString dialog = QStringLiteral("Programm beenden");
// The exit dialog's farewell text.
inline const QString abschiedstext = QStringLiteral(
    "Wir hoffen, das Programm \"Veltrana\" war Ihnen bei Ihrer Törnplanung eine Hilfe - sollten "
    "Ihnen Ungenauigkeiten oder Änderungen aufgefallen sein, teilen Sie uns dies bitte mit - "
    "Vielen Dank!");
// The notice at the foot of the main window.
inline const QString hinweis = QStringLiteral(
    "Alle Angaben ohne Gewähr - genaue Informationen entnehmen Sie bitte dem aktuellen "
    "Hafenhandbuch!");

// The facility pictograms of the main window in the order of the catalogue's facility flags
// (Werkstatt, Wasser, Strom, Rest, Kaffee, Leben, WC, Dusche, Park, Wasch, Wetter, Tank, Kran,
// Slip, ACI): fourteen 50 x 50 cells in the frame "Infrastruktur", and the pennant at the top.
inline constexpr std::array<QRect, 15> einrichtungen{{
    {216, 512, 50, 50},
    {48, 448, 50, 50},
    {104, 448, 50, 50},
    {160, 448, 50, 50},
    {216, 448, 50, 50},
    {272, 448, 50, 50},
    {328, 448, 50, 50},
    {384, 448, 50, 50},
    {440, 448, 50, 50},
    {496, 448, 50, 50},
    {552, 448, 50, 50},
    {272, 512, 50, 50},
    {328, 512, 50, 50},
    {384, 512, 50, 50},
    {24, 16, 84, 78},
}};
// The first cell of the frame's second row never holds a pictogram: it shows the background.
inline constexpr QRect leereZelle{48, 512, 50, 50};
// The five pictograms beside the detail fields: telephone, fax, berths, depth, season.
inline constexpr std::array<QRect, 5> feldsymbole{{
    {288, 128, 50, 50},
    {288, 184, 50, 50},
    {288, 240, 50, 50},
    {288, 296, 50, 50},
    {288, 352, 50, 50},
}};
// The six detail texts: position, telephone, fax, berths, depth, season.
inline constexpr std::array<QRect, 6> feldtexte{{
    {48, 360, 191, 25},
    {352, 144, 288, 20},
    {352, 200, 288, 20},
    {352, 256, 288, 20},
    {352, 312, 288, 20},
    {352, 368, 288, 20},
}};
// The emblem at the top right of the main window.
inline constexpr QRect emblem{568, 16, 77, 77};
// The colour of the detail texts.
inline constexpr QRgb textfarbe = qRgb(0, 0, 192);

// Two pictograms of the legend, and the label that names the meaning of the last one clicked.
inline constexpr QRect legendeLiegeplatz{48, 112, 50, 50};
inline constexpr QRect legendeWerkstatt{160, 256, 50, 50};
inline constexpr QRect legendeBedeutung{240, 272, 227, 25};

// `umgebung` with Qt's GTK platform theme and the GTK theme `name`, as a desktop's style reaches
// Qt programs: "Adwaita:dark" hands them Qt's dark palette.
QProcessEnvironment gtkThema(QProcessEnvironment umgebung, const QString &name);

// The main window's id once it is shown and active, else 0.
quint32 warteAufHauptfenster(const Desktop &desktop);
// The window's id once the program has painted it, else 0, for checks that judge its picture from
// the start. Until then a window shows one colour, the screen's behind it; on a busy machine for a
// while after it has become active.
quint32 gemalt(const Desktop &desktop, quint32 id);
// Brings the main window forward and opens the legend or the dialog by its mnemonic; the new
// window's id once it is shown and active, else 0.
quint32 oeffne(const Desktop &desktop, const QString &titel);
// Selects "Cres ACI (Insel Cres)", the ninth harbour, which has every facility, in the main
// window; whether all its pictograms show then.
bool zeigeCres(const Desktop &desktop, quint32 haupt);
// Opens the legend and clicks the pictogram for berths; the legend's id once it names the
// meaning, else 0.
quint32 zeigeBedeutung(const Desktop &desktop);
// Clicks the middle of a control of a window.
void klicke(const Desktop &desktop, quint32 fenster, QRect control);

// A place in a window shown at a whole scale factor.
constexpr QRect mal(QRect r, int faktor) { return {r.topLeft() * faktor, r.size() * faktor}; }
// A picture as the program shows it at a whole scale factor: each pixel a square of screen pixels.
QImage vergroessert(const QImage &bild, int faktor);

// A tree of accessible nodes as the tests' AT-SPI and UI Automation clients print it, each node
// with its children under "kinder": the nodes under `wurzel`, itself included, in tree order.
QList<QJsonObject> knoten(const QJsonObject &wurzel);
// The first of them whose `art` ("rolle" over AT-SPI, "typ" over UI Automation) has the value
// `wert` and whose name is `name`; an empty object when there is none.
QJsonObject finde(const QJsonObject &wurzel, const QString &art, int wert, const QString &name);

// The share of a picture's pixels that meet a condition.
double anteil(const QImage &bild, const std::function<bool(QRgb)> &bedingung);
// Whether a place shows one of the program's pictures: pictograms and the pennant alike are a
// white field in a dark blue frame.
bool zeigtBild(const QImage &stelle);
// The facility pictograms in a picture of the main window, one digit each in the order of
// `einrichtungen`: 1 where the picture shows, 0 where its place is all background, as a hidden
// picture leaves it, and ? for anything else.
QString sichtbarkeit(const QImage &hauptfenster);

} // namespace veltrana
