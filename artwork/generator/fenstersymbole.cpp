#include "bilder.h"
#include "palette.h"

#include <array>
#include <string_view>

// The window icons are pixel art: one letter per pixel for a colour of the standard palette, a
// dot for a transparent pixel. Drawn at 32 x 32 and 16 colours directly, they stay crisp.

namespace {

using Raster = std::array<const char *, 32>;

constexpr Raster leuchtturm{{
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
}};

constexpr Raster zeigehand{{
    "................................", "................................",
    "................................", "................................",
    "................................", "................................",
    "................................", "................................",
    "KKKKKKWWWWWWWWWWWWWWWWWWWW......", "KKKKKKWWWWWWWWWWWWWWWWWWWW......",
    "KKKKKKWWWWWWWWWWWWWWWWWWWW......", "KKKKKKWWWWWWWWWWWWWWWWWWWW......",
    "KKKKKKWWWWWWWWWWWWWWWWWWWW......", "KKKKKKWWWWWWWWWWWWWWWWWWWW......",
    "KKKKKKWWWWWWWWWWWWWWWWWWWW......", "KKKKKKWWWWWWWWWWWWWWWWWWWW......",
    "KKKKKKWWWWWWWWWWWWWWWWWWWW......", "KKKKKKWWWWWWWWWWWWWWWWWWWW......",
    "KKKKKKWWWWWWWWWWWWWWWWWWWW......", "KKKKKKWWWWWWWWWWWWWWWWWWWW......",
    "KKKKKKWWWWWWWWWWWWWWWWWWWW......", "KKKKKKWWWWWWWWWWWWWWWWWWWW......",
    "KKKKKKWWWWWWWWWWWWWWWWWWWW......", "KKKKKKWWWWWWWWWWWWWWWWWWWW......",
    "................................", "................................",
    "................................", "................................",
    "................................", "................................",
    "................................", "................................",
}};

constexpr Raster smiley{{
    "............KKKKKKKK............", ".........KKKKKYYYYKKKKK.........",
    ".......KKKYYYYYYYYYYYYKKK.......", "......KKYYYYYYYYYYYYYYYYKK......",
    ".....KKYYYYYYYYYYYYYYYYYYKK.....", "....KKYYYYYYYYYYYYYYYYYYYYKK....",
    "...KKYYYYYYYYYYYYYYYYYYYYYYKK...", "..KKYYYYYYYYYYYYYYYYYYYYYYYYKK..",
    "..KYYYYYYYKKYYYYYYYYYKYYYYYYYK..", ".KKYYYYYYKKKKYYYYKYYYKYYYKYYYKK.",
    ".KYYYYYYYKKKKYYYYYKYYYYYKYYYYYK.", ".KYYYYYYYKKKKYYYYYYKKKKKYYYYYYK.",
    "KKYYYYYYYKKKKYYYYYKKKKKKKYYYYYKK", "KKYYYYYYYKKKKYYYYYYYYYYYYYYYYYKK",
    "KYYYYYYYYYKKYYYYYYYYYYYYYYYYYYYK", "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYK",
    "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYK", "KYYYYKKYYYYYYYYYYYYYYYYYYKKYYYYK",
    "KKYYYKKYYYYYYYYYYYYYYYYYYKKYYYKK", "KKYYYYKKYYYYYYYYYYYYYYYYKKYYYYKK",
    ".KYYYYKKKYYYYYYYYYYYYYYKKKYYYYK.", ".KYYYYYKKKRRRRRRRRRRRRKKKYYYYYK.",
    ".KKYYYYYKKKKRRRRRRRRKKKKYYYYYKK.", "..KYYYYYYYKKKKKKKKKKKKYYYYYYYK..",
    "..KKYYYYYYYYKKKKKKKKYYYYYYYYKK..", "...KKYYYYYYYYYYYYYYYYYYYYYYKK...",
    "....KKYYYYYYYYYYYYYYYYYYYYKK....", ".....KKYYYYYYYYYYYYYYYYYYKK.....",
    "......KKYYYYYYYYYYYYYYYYKK......", ".......KKKYYYYYYYYYYYYKKK.......",
    ".........KKKKKYYYYKKKKK.........", "............KKKKKKKK............",

}};

// The letters name the palette's colours in its index order: blacK, Maroon, Green, Olive, Navy,
// Purple, Teal, Dark grey, Silver, Red, Lime, Yellow, Blue, Fuchsia, Cyan, White.
constexpr std::string_view buchstaben = "KMGONPTDSRLYBFCW";

QRgb farbe(char buchstabe)
{
    const auto index = buchstaben.find(buchstabe);
    return index == std::string_view::npos ? qRgba(0, 0, 0, 0) : palette[index];
}

QImage bild(const Raster &raster)
{
    QImage bild(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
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
