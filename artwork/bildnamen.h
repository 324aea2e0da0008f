// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bildsatz.h"

#include <QString>

#include <array>
#include <cstddef>

inline constexpr std::array alleFenstersymbole{Fenstersymbol::Leuchtturm, Fenstersymbol::Zeigehand,
                                               Fenstersymbol::Smiley};

constexpr std::size_t index(Fenstersymbol k) { return static_cast<std::size_t>(k); }

// Every picture is named after its key. The generator writes the files under these names, the
// build embeds them under ":/bilder/", and Bildsatz decodes them from there.
namespace bildname {

inline constexpr std::array<QStringView, alleInfrastrukturen.size()> infrastruktur{
    u"Werkstatt", u"Wasser", u"Strom",  u"Rest", u"Kaffee", u"Leben", u"WC",  u"Dusche",
    u"Park",      u"Wasch",  u"Wetter", u"Tank", u"Kran",   u"Slip",  u"ACI",
};
inline constexpr std::array<QStringView, alleFeldsymbole.size()> feld{
    u"Telefon", u"Fax", u"Liegeplatz", u"Tiefgang", u"Offen"};
inline constexpr std::array<QStringView, alleFenstersymbole.size()> fenster{
    u"Leuchtturm", u"Zeigehand", u"Smiley"};
inline constexpr QStringView emblem = u"Emblem";

} // namespace bildname

inline QString name(Infrastruktur k) { return bildname::infrastruktur[index(k)].toString(); }
inline QString name(Feldsymbol k) { return bildname::feld[index(k)].toString(); }
inline QString name(Fenstersymbol k) { return bildname::fenster[index(k)].toString(); }

inline QString dateiname(Infrastruktur k) { return name(k) + QStringLiteral(".bmp"); }
inline QString dateiname(Feldsymbol k) { return name(k) + QStringLiteral(".bmp"); }
inline QString dateiname(Fenstersymbol k) { return name(k) + QStringLiteral(".bmp"); }
inline QString emblemDatei() { return bildname::emblem.toString() + QStringLiteral(".bmp"); }

// A window icon as an icon file, which the program file carries on Windows. The windows read the
// same picture from a bitmap with an alpha channel: reading an icon would need an image plug-in.
inline QString ikonendatei(Fenstersymbol k) { return name(k) + QStringLiteral(".ico"); }

// Where the build puts a picture among the program's resources.
inline QString ressource(const QString &dateiname)
{
    return QStringLiteral(":/bilder/") + dateiname;
}
