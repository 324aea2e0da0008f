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

constexpr quint32 infokopf = 40;

void informationskopf(QByteArray &daten, int breite, int hoehe, int bits, quint32 bildbytes)
{
    u32(daten, infokopf);
    u32(daten, quint32(breite));
    u32(daten, quint32(hoehe));
    u16(daten, 1); // planes
    u16(daten, quint16(bits));
    u32(daten, 0); // uncompressed
    u32(daten, bildbytes);
    u32(daten, 0); // horizontal resolution
    u32(daten, 0); // vertical resolution
    u32(daten, 0); // colours used: all the bit depth allows
    u32(daten, 0); // important colours: all
}

// Rows of every bitmap are padded to whole 32-bit words.
int zeilenbytes(int breite, int bits) { return (breite * bits + 31) / 32 * 4; }

} // namespace

QByteArray bmp(const QImage &bild)
{
    constexpr quint32 dateikopf = 14;
    const int zeile = zeilenbytes(bild.width(), 24);
    const quint32 bildbytes = quint32(zeile * bild.height());
    QByteArray daten;
    daten.append("BM");
    u32(daten, dateikopf + infokopf + bildbytes);
    u32(daten, 0); // reserved
    u32(daten, dateikopf + infokopf);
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
