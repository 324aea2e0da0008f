// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilder.h"
#include "palette.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

// The window icons are pixel art: one letter per pixel for a colour of the standard palette, a
// dot for a transparent pixel. Drawn at 32 x 32 and 16 colours directly, they stay crisp.

namespace {

constexpr int seite = 32;
using Raster = std::array<std::string_view, seite>;

constexpr bool quadratisch(const Raster &raster)
{
    return std::all_of(raster.begin(), raster.end(),
                       [](std::string_view zeile) { return zeile.size() == seite; });
}

// clang-format off
constexpr Raster leuchtturm{{
    "SSSSSSSKKSSSSSSSSSSSSSSSSSSSSWYW",
    "SSSSSSSKKSSSSSSSSSSSSSSSSSWYWYWY",
    "SSSSSSKRRKSSSSSSSSSSSSYWYWYWYWYW",
    "SSSSSKRRRRKSSSSSSSSYWYWYWYWYWYWY",
    "SSSSKRRRRRRKSSSWYWYWYWYWYWYWYWYW",
    "SSSSSKYYOYKSWYWYWYWYWYWYWYWYWYWY",
    "SSSSSKYYOYKWYWYWYWYWYWYWYWYWYWYW",
    "SSSKKKKKKKKKKYWYWYWYWYWYWYWYWYWY",
    "SSSSSKRWSDKSSSSWYWYWYWYWYWYWYWYW",
    "SSSSSKWWSRKSSSSSSSSYWYWYWYWYWYWY",
    "SSSSSKWWRRKSSSSSSSSSSSSWYWYWYWYW",
    "SSSSSKWRRRKSSSSSSSSSSSSSSSSYWYWY",
    "SSSSKWRRRDKSSSSSSSSSSSSSSSSSSSSW",
    "SSSSKRRRWSDKSSSSSSSSSSSSSSSSSSSS",
    "SSSSKRRWWSRKSSSSSSSSSSSSSSSSSSSS",
    "SSSSKRWWWRRKSSSSSSSSSSSSSSSSSSSS",
    "SSSSKWWWRRRKSSSSSSSSSSSSSSSSSSSS",
    "SSSSKWWRRRDKSSSSSSSSSSSSSSSSSSSS",
    "SSSSKWRRRSDKSSSSSSSSSSSSSSSSSSSS",
    "SSSSKRRRWSDKSSSSSSSSSSSSSSSSSSSS",
    "SSSSKRRWWWRRKSSSSSSSSSSSSSSSSSSS",
    "KKSKRRWWWRRRKSSSSSSSSSSSSSSSSSSS",
    "SDKKRWWWRRRDKCCCCCCCCCCCCCCCCCCC",
    "SDDKWWWRRRSDKBBBBBBBBBBBBBBBBBBB",
    "DDDKWWRRRWSDKKKBBBBBBBNNNBBBBBBB",
    "DDKKKKKKKKKKSSDKBBBBBBBBBBBBBBBB",
    "DKSSDDODDKSSDDDDKBBBBBBBBBBBNNNB",
    "KSDDDODDKSDDDODDDKNNNBBBBBBBBBBB",
    "SDDDDDDKSDDDDDDDDKKBBBBBBBBBBBBB",
    "DDDDDDKSDDDOODDDDDKBBBBBBNNNBBBB",
    "DDODDKSDDDDDDDDDDDDKBBBBBBBBBBNN",
    "DDDDKDDDDDDDDDDKDDDKBNNBBBBBBBBB",
}};

constexpr Raster zeigehand{{
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "....KKKKKKKKKKKKKKKKKKKKKKK.....",
    "KKKKCCSSKWWWWWWWWWWWWWWWWWWWK...",
    "KKKKCCSSKWWWWWWWWWWWWWWWWWWWWK..",
    "KKKKCCSSKWWWWWWWWWWWWWWWWWWWWK..",
    "KKKKCCSSKWWWWWWWKKKKKKKKKKKK....",
    "KKKKCCSSKWWWWWWWWWWWWK..........",
    "KKKKCCSSKWWWWWWWWWWWWK..........",
    "KKKKCCSSKWWWWKKKKKKKK...........",
    "KKKKCCSSKWWWWWWWWWWWWK..........",
    "KKKKCCSSKWWWWWWWWWWWWK..........",
    "KKKKCCSSKWWWKKKKKKKKK...........",
    "KKKKCCSSKWWWWWWWWWWWK...........",
    "KKKKCCSSKWWWWWWWWWWWK...........",
    "KKKKCCSSKWWWKKKKKKKK............",
    "KKKKCCSSKWWWWWWWWWWK............",
    "....KKKKKKKKKKKKKKK.............",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
}};

constexpr Raster smiley{{
    "............KKKKKKKK............",
    ".........KKKKYYYYYYKKKK.........",
    ".......KKKYYYYYYYYYYYYKKK.......",
    "......KKYYYYYYYYYYYYYYYYKK......",
    ".....KKYYYYYYYYYYYYYYYYYYKK.....",
    "....KKYYYYYYYYYYYYYYYYYYYYKK....",
    "...KKYYYYYYYYYYYYYYYYYYYYYYKK...",
    "..KKYYYYYYYYYYYYYYYYYYYYYYYYKK..",
    "..KYYYYYYYKKYYYYYYYYYYYYYYYYYK..",
    ".KKYYYYYYKKKKYYYYYYYYYYYYYYYYKK.",
    ".KYYYYYYYKKKKYYYYYYYYYYYYYYYYYK.",
    ".KYYYYYYYKKKKYYYYYYKYYYYYKYYYYK.",
    "KKYYYYYYYKKKKYYYYYYKKYYYKKYYYYKK",
    "KYYYYYYYYKKKKYYYYYKYKKKKKYKYYYYK",
    "KYYYYYYYYYKKYYYYYYYYYYKYYYYYYYYK",
    "KYYYYYYYYYYYYYYYYYYYYYKYYYYYYYYK",
    "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYK",
    "KYYYYKYYYYYYYYYYYYYYYYYYYYKYYYYK",
    "KYYYYKKYYYYYYYYYYYYYYYYYYKKYYYYK",
    "KKYYYYKKYYYYYYYYYYYYYYYYKKYYYYKK",
    ".KYYYYYKKYKKKKKKKKKKKKKKKYYYYYK.",
    ".KYYYYYYKKRRRRRRRRRRRRKKYYYYYYK.",
    ".KKYYYYYYKKKKRRRRRRKKKKYYYYYYKK.",
    "..KYYYYYYYYKKKKKKKKKKYYYYYYYYK..",
    "..KKYYYYYYYYYYKKKKYYYYYYYYYYKK..",
    "...KKYYYYYYYYYYYYYYYYYYYYYYKK...",
    "....KKYYYYYYYYYYYYYYYYYYYYKK....",
    ".....KKYYYYYYYYYYYYYYYYYYKK.....",
    "......KKYYYYYYYYYYYYYYYYKK......",
    ".......KKKYYYYYYYYYYYYKKK.......",
    ".........KKKKYYYYYYKKKK.........",
    "............KKKKKKKK............",
}};
// clang-format on

static_assert(quadratisch(leuchtturm) && quadratisch(zeigehand) && quadratisch(smiley));

// The letters name the palette's colours in its index order: blacK, Maroon, Green, Olive, Navy,
// Purple, Teal, Dark grey, Silver, Red, Lime, Yellow, Blue, Fuchsia, Cyan, White.
constexpr std::string_view buchstaben = "KMGONPTDSRLYBFCW";

QRgb farbe(char buchstabe)
{
    if (buchstabe == '.')
        return qRgba(0, 0, 0, 0);
    const auto index = buchstaben.find(buchstabe);
    if (index == std::string_view::npos)
        throw std::invalid_argument("unknown colour letter in an icon");
    return palette[index];
}

QImage bild(const Raster &raster)
{
    QImage bild(seite, seite, QImage::Format_ARGB32);
    for (int y = 0; y < seite; ++y) {
        for (int x = 0; x < seite; ++x)
            bild.setPixel(x, y, farbe(raster[y][x]));
    }
    return bild;
}

} // namespace

QImage fenstersymbol(Fenstersymbol k)
{
    switch (k) {
    case Fenstersymbol::Leuchtturm:
        return bild(leuchtturm);
    case Fenstersymbol::Zeigehand:
        return bild(zeigehand);
    case Fenstersymbol::Smiley:
        return bild(smiley);
    }
    Q_UNREACHABLE();
}
