// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateiformate.h"

#include "palette.h"

#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace {

void u16(QByteArray &daten, quint16 wert)
{
    const auto le = qToLittleEndian(wert);
    daten.append(reinterpret_cast<const char *>(&le), sizeof le);
}

void u32(QByteArray &daten, quint32 wert)
{
    const auto le = qToLittleEndian(wert);
    daten.append(reinterpret_cast<const char *>(&le), sizeof le);
}

constexpr quint32 dateikopfbytes = 14;
constexpr quint32 infokopf = 40;
constexpr quint32 infokopfMitFeldern = 108;

enum Kompression : quint32 { unkomprimiert = 0, bitfelder = 3 };

// The first 40 bytes, which every version of the information header begins with.
void informationskopf(QByteArray &daten, int breite, int hoehe, int bits, quint32 bildbytes,
                      quint32 kopfbytes = infokopf, Kompression kompression = unkomprimiert)
{
    u32(daten, kopfbytes);
    u32(daten, quint32(breite));
    u32(daten, quint32(hoehe));
    u16(daten, 1); // planes
    u16(daten, quint16(bits));
    u32(daten, kompression);
    u32(daten, bildbytes);
    u32(daten, 0); // horizontal resolution
    u32(daten, 0); // vertical resolution
    u32(daten, 0); // colours used: all the bit depth allows
    u32(daten, 0); // important colours: all
}

void dateikopf(QByteArray &daten, quint32 kopfbytes, quint32 bildbytes)
{
    daten.append("BM");
    u32(daten, dateikopfbytes + kopfbytes + bildbytes);
    u32(daten, 0); // reserved
    u32(daten, dateikopfbytes + kopfbytes);
}

// Rows of every bitmap are padded to whole 32-bit words.
int zeilenbytes(int breite, int bits) { return (breite * bits + 31) / 32 * 4; }

} // namespace

QByteArray bmp(const QImage &bild)
{
    const int zeile = zeilenbytes(bild.width(), 24);
    const quint32 bildbytes = quint32(zeile * bild.height());
    QByteArray daten;
    dateikopf(daten, infokopf, bildbytes);
    informationskopf(daten, bild.width(), bild.height(), 24, bildbytes);
    for (int y = bild.height() - 1; y >= 0; --y) {
        const qsizetype anfang = daten.size();
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb punkt = bild.pixel(x, y);
            daten.append(char(qBlue(punkt)));
            daten.append(char(qGreen(punkt)));
            daten.append(char(qRed(punkt)));
        }
        daten.append(anfang + zeile - daten.size(), '\0');
    }
    return daten;
}

QByteArray bmpMitAlpha(const QImage &bild)
{
    const quint32 bildbytes = quint32(bild.width() * bild.height() * 4);
    QByteArray daten;
    dateikopf(daten, infokopfMitFeldern, bildbytes);
    informationskopf(daten, bild.width(), bild.height(), 32, bildbytes, infokopfMitFeldern,
                     bitfelder);
    for (quint32 maske : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u}) // red to alpha
        u32(daten, maske);
    u32(daten, 0x73524742); // colour space: sRGB
    daten.append(36 + 12, '\0'); // end points and gammas, unused with sRGB
    for (int y = bild.height() - 1; y >= 0; --y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb punkt = bild.pixel(x, y);
            u32(daten, qAlpha(punkt) == 0 ? 0 : punkt); // the fields' order is QRgb's
        }
    }
    return daten;
}

QByteArray ico(const QImage &bild)
{
    constexpr int seite = 32;
    if (bild.size() != QSize(seite, seite))
        throw std::invalid_argument("an icon is 32 x 32 pixels");
    const int farbzeile = zeilenbytes(seite, 4);
    const int maskenzeile = zeilenbytes(seite, 1);
    const quint32 bildbytes = quint32((farbzeile + maskenzeile) * seite);
    constexpr quint32 verzeichnis = 6 + 16;
    const quint32 ressourcenbytes = infokopf + quint32(palette.size()) * 4 + bildbytes;

    QByteArray daten;
    u16(daten, 0); // reserved
    u16(daten, 1); // icon
    u16(daten, 1); // one image
    daten.append(char(seite));
    daten.append(char(seite));
    daten.append(char(palette.size()));
    daten.append('\0'); // reserved
    u16(daten, 1);      // planes
    u16(daten, 4);      // bits per pixel
    u32(daten, ressourcenbytes);
    u32(daten, verzeichnis);

    // The image's header counts the colour rows and the mask rows together: twice the height.
    informationskopf(daten, seite, 2 * seite, 4, bildbytes);
    for (QRgb farbe : palette) {
        daten.append(char(qBlue(farbe)));
        daten.append(char(qGreen(farbe)));
        daten.append(char(qRed(farbe)));
        daten.append('\0');
    }
    for (int y = seite - 1; y >= 0; --y) {
        for (int x = 0; x < seite; x += 2)
            daten.append(
                char(palettenindex(bild.pixel(x, y)) << 4 | palettenindex(bild.pixel(x + 1, y))));
    }
    for (int y = seite - 1; y >= 0; --y) {
        for (int x = 0; x < seite; x += 8) {
            char maske = 0; // the leftmost pixel is the top bit
            for (int i = 0; i < 8; ++i) {
                if (qAlpha(bild.pixel(x + i, y)) == 0)
                    maske = char(maske | 0x80 >> i);
            }
            daten.append(maske);
        }
    }
    return daten;
}
