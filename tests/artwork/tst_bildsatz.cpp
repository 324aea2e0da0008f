// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures as the program carries them: their stored forms, read back out of the
// resources (the icon files from where the build wrote them), the rules every picture keeps, and
// the lookup that hands them to the windows.

#include "bildnamen.h"

#include <QFile>
#include <QLabel>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr QRgb weiss = qRgb(255, 255, 255);
constexpr QRgb rahmenblau = qRgb(4, 0, 89);
constexpr QRgb symbolblau = qRgb(0, 0, 102);
constexpr QRgb aussenkante = qRgb(66, 63, 130);
constexpr QRgb innenkante = qRgb(129, 127, 172);
constexpr QRgb oberkante = qRgb(192, 191, 213);
constexpr QRgb hellgrau = qRgb(215, 215, 215);

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray datei(const QString &dateiname) { return lesen(ressource(dateiname)); }

quint16 u16(const QByteArray &d, int ort)
{
    return qFromLittleEndian<quint16>(d.constData() + ort);
}
quint32 u32(const QByteArray &d, int ort)
{
    return qFromLittleEndian<quint32>(d.constData() + ort);
}
qint32 i32(const QByteArray &d, int ort) { return qFromLittleEndian<qint32>(d.constData() + ort); }

QImage rgb(const QPixmap &p) { return p.toImage().convertToFormat(QImage::Format_RGB32); }

QString farbtext(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// Every colour that is white, one of the two blues, or a blend of them with white or with each
// other, with one step of rounding either way in each channel.
const QSet<QRgb> &erlaubteFarben()
{
    static const QSet<QRgb> farben = [] {
        QSet<QRgb> s;
        constexpr int stufen = 256;
        for (int a = 0; a <= stufen; ++a) {
            for (int b = 0; a + b <= stufen; ++b) {
                auto kanal = [&](int c1, int c2) {
                    return 255 + (a * (c1 - 255) + b * (c2 - 255)) / double(stufen);
                };
                const double r = kanal(qRed(rahmenblau), qRed(symbolblau));
                const double g = kanal(qGreen(rahmenblau), qGreen(symbolblau));
                const double bl = kanal(qBlue(rahmenblau), qBlue(symbolblau));
                for (int dr : {0, 1}) {
                    for (int dg : {0, 1}) {
                        for (int db : {0, 1}) {
                            s.insert(qRgb(int(std::floor(r)) + dr, int(std::floor(g)) + dg,
                                          int(std::floor(bl)) + db));
                        }
                    }
                }
            }
        }
        return s;
    }();
    return farben;
}

// The first pixel in the rectangle that `passt` rejects, described, or an empty text.
QString abweichung(const QImage &b, QRect feld, const std::function<bool(QRgb)> &passt,
                   const char *erwartet)
{
    for (int y = feld.top(); y <= feld.bottom(); ++y) {
        for (int x = feld.left(); x <= feld.right(); ++x) {
            const QRgb c = b.pixel(x, y) | 0xff000000u;
            if (!passt(c)) {
                return QStringLiteral("pixel (%1,%2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(farbtext(c), QLatin1String(erwartet));
            }
        }
    }
    return {};
}

std::function<bool(QRgb)> gleich(QRgb farbe)
{
    return [farbe](QRgb c) { return c == farbe; };
}

// A blend at least as dark as `farbe`: the symbol may lie over the inner edge of the outline.
std::function<bool(QRgb)> mindestens(QRgb farbe)
{
    return [farbe](QRgb c) {
        return qRed(c) <= qRed(farbe) && qGreen(c) <= qGreen(farbe) && qBlue(c) <= qBlue(farbe);
    };
}

int anzahl(const QImage &b, QRect feld, const std::function<bool(QRgb)> &passt)
{
    int n = 0;
    for (int y = feld.top(); y <= feld.bottom(); ++y) {
        for (int x = feld.left(); x <= feld.right(); ++x)
            n += passt(b.pixel(x, y) | 0xff000000u);
    }
    return n;
}

int anzahl(const QImage &b, QRect feld, QRgb farbe) { return anzahl(b, feld, gleich(farbe)); }

// White or nearly: small white shapes on the dark ring are mostly anti-aliased edge.
bool hell(QRgb c) { return qRed(c) >= 128; }

struct Teil {
    QRect feld;
    std::function<bool(QRgb)> passt;
    const char *was;
};

// The first part of the picture that breaks its rule, described, or an empty text.
QString fehler(const QImage &b, const std::vector<Teil> &teile)
{
    for (const Teil &t : teile) {
        const QString abweichend = abweichung(b, t.feld, t.passt, t.was);
        if (!abweichend.isEmpty())
            return abweichend;
    }
    return {};
}

// The four sides of a rectangular band `breite` pixels wide just inside `aussen`.
std::vector<Teil> band(QRect aussen, int breite, QRgb farbe, const char *was)
{
    return {{QRect(aussen.left(), aussen.top(), aussen.width(), breite), gleich(farbe), was},
            {QRect(aussen.left(), aussen.bottom() + 1 - breite, aussen.width(), breite),
             gleich(farbe), was},
            {QRect(aussen.left(), aussen.top(), breite, aussen.height()), gleich(farbe), was},
            {QRect(aussen.right() + 1 - breite, aussen.top(), breite, aussen.height()),
             gleich(farbe), was}};
}

// The outline of a pictogram whose frame starts at column `l`, checked against its rules: white
// margins, the pale top line, two dark rows at the bottom, the dark band with its outer blend,
// and the inner blend (or something darker where the symbol meets it).
QString rahmenfehler(const QImage &b, int l)
{
    const int r = l + 46; // the frame's right column
    return fehler(b,
                  {
                      {QRect(0, 0, 50, 1), gleich(weiss), "white margin above"},
                      {QRect(0, 48, 50, 2), gleich(weiss), "white margin below"},
                      {QRect(0, 0, l, 50), gleich(weiss), "white margin left"},
                      {QRect(r + 1, 0, 49 - r, 50), gleich(weiss), "white margin right"},
                      {QRect(l, 1, 47, 1), gleich(oberkante), "the pale top line"},
                      {QRect(l, 46, 47, 2), gleich(rahmenblau), "the two dark bottom rows"},
                      {QRect(l, 2, 1, 44), gleich(aussenkante), "the outer blend, left"},
                      {QRect(r, 2, 1, 44), gleich(aussenkante), "the outer blend, right"},
                      {QRect(l + 1, 2, 45, 2), gleich(rahmenblau), "the dark top band"},
                      {QRect(l + 1, 4, 2, 42), gleich(rahmenblau), "the dark left band"},
                      {QRect(r - 2, 4, 2, 42), gleich(rahmenblau), "the dark right band"},
                      {QRect(l + 3, 4, 41, 1), mindestens(innenkante), "the inner blend, top"},
                      {QRect(l + 3, 45, 41, 1), mindestens(innenkante), "the inner blend, bottom"},
                      {QRect(l + 3, 5, 1, 40), mindestens(innenkante), "the inner blend, left"},
                      {QRect(r - 3, 5, 1, 40), mindestens(innenkante), "the inner blend, right"},
                  });
}

// The standard 16-colour palette in index order, as the icons must store it.
constexpr QRgb standardpalette[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
enum Palettenfarbe {
    Schwarz,
    Kastanie,
    Gruen,
    Oliv,
    Marine,
    Purpur,
    Petrol,
    Grau,
    Silber,
    Rot,
    Limette,
    Gelb,
    Blau,
    Fuchsie,
    Cyan,
    Weiss
};

} // namespace

Q_DECLARE_METATYPE(Fenstersymbol)

class TestBildsatz : public QObject {
    Q_OBJECT

private slots:
    void jederSchluesselHatSeinBild_data();
    void jederSchluesselHatSeinBild();
    void bitmapsInIhrerGespeichertenForm_data();
    void bitmapsInIhrerGespeichertenForm();
    void piktogrammeHaltenDieRegeln_data();
    void piktogrammeHaltenDieRegeln();
    void parkplatzFlaecheMitWeisserLinie();
    void toilettenMitZweitemRahmen();
    void wimpel();
    void emblem();
    void fenstersymbole_data();
    void fenstersymbole();
    void zweiFensterZeigenEinBild();
};

void TestBildsatz::jederSchluesselHatSeinBild_data()
{
    QTest::addColumn<QPixmap>("bild");
    QTest::addColumn<QSize>("groesse");
    for (auto k : alleInfrastrukturen) {
        QTest::newRow(qPrintable(name(k)))
            << Bildsatz::bild(k) << (k == Infrastruktur::ACI ? QSize(84, 78) : QSize(50, 50));
    }
    for (auto k : alleFeldsymbole)
        QTest::newRow(qPrintable(name(k))) << Bildsatz::bild(k) << QSize(50, 50);
    QTest::newRow("Emblem") << Bildsatz::emblem() << QSize(77, 77);
    for (auto k : alleFenstersymbole) {
        QTest::newRow(qPrintable(name(k)))
            << Bildsatz::fenstersymbol(k).pixmap(32, 32) << QSize(32, 32);
    }
}

void TestBildsatz::jederSchluesselHatSeinBild()
{
    QFETCH(QPixmap, bild);
    QFETCH(QSize, groesse);
    QVERIFY(!bild.isNull());
    QCOMPARE(bild.size(), groesse);
}

void TestBildsatz::bitmapsInIhrerGespeichertenForm_data()
{
    QTest::addColumn<QString>("dateiname");
    QTest::addColumn<QPixmap>("bild");
    QTest::addColumn<int>("dateigroesse");
    for (auto k : alleInfrastrukturen) {
        QTest::newRow(qPrintable(name(k)))
            << dateiname(k) << Bildsatz::bild(k) << (k == Infrastruktur::ACI ? 19710 : 7654);
    }
    for (auto k : alleFeldsymbole)
        QTest::newRow(qPrintable(name(k))) << dateiname(k) << Bildsatz::bild(k) << 7654;
    QTest::newRow("Emblem") << emblemDatei() << Bildsatz::emblem() << 17918;
}

void TestBildsatz::bitmapsInIhrerGespeichertenForm()
{
    QFETCH(QString, dateiname);
    QFETCH(QPixmap, bild);
    QFETCH(int, dateigroesse);
    const QByteArray d = datei(dateiname);
    QCOMPARE(d.size(), dateigroesse);
    QCOMPARE(d.left(2), QByteArray("BM"));
    QCOMPARE(u32(d, 2), quint32(dateigroesse));
    QCOMPARE(u32(d, 10), 54u); // pixels follow the two headers directly: no palette
    QCOMPARE(u32(d, 14), 40u);
    QCOMPARE(i32(d, 18), bild.width());
    QCOMPARE(i32(d, 22), bild.height()); // positive: bottom-up rows
    QCOMPARE(u16(d, 26), quint16(1));
    QCOMPARE(u16(d, 28), quint16(24));
    QCOMPARE(u32(d, 30), 0u); // uncompressed
    QCOMPARE(u32(d, 38), 0u); // resolution fields
    QCOMPARE(u32(d, 42), 0u);
    QCOMPARE(u32(d, 46), 0u); // no palette
    QCOMPARE(u32(d, 50), 0u);

    // The stored rows, read by hand, are the picture bottom-up, in blue-green-red order, padded
    // with zeros to whole words.
    const QImage b = rgb(bild);
    const int zeile = (bild.width() * 3 + 3) / 4 * 4;
    for (int y = 0; y < b.height(); ++y) {
        const char *z = d.constData() + 54 + (b.height() - 1 - y) * zeile;
        for (int x = 0; x < b.width(); ++x) {
            const QRgb c = qRgb(uchar(z[3 * x + 2]), uchar(z[3 * x + 1]), uchar(z[3 * x]));
            if (c != (b.pixel(x, y) | 0xff000000u))
                QFAIL(qPrintable(QStringLiteral("stored pixel (%1,%2) differs").arg(x).arg(y)));
        }
        for (int i = b.width() * 3; i < zeile; ++i)
            QCOMPARE(z[i], '\0');
    }
}

void TestBildsatz::piktogrammeHaltenDieRegeln_data()
{
    QTest::addColumn<QPixmap>("bild");
    QTest::addColumn<int>("links");
    QTest::addColumn<uint>("blau");
    for (auto k : alleInfrastrukturen) {
        if (k == Infrastruktur::ACI)
            continue;
        const bool rahmenblauesSymbol = k == Infrastruktur::Slip || k == Infrastruktur::Tank ||
                                        k == Infrastruktur::Leben || k == Infrastruktur::Strom;
        QTest::newRow(qPrintable(name(k)))
            << Bildsatz::bild(k) << (k == Infrastruktur::Park ? 1 : 0)
            << (rahmenblauesSymbol ? rahmenblau : symbolblau);
    }
    for (auto k : alleFeldsymbole)
        QTest::newRow(qPrintable(name(k))) << Bildsatz::bild(k) << 0 << symbolblau;
}

void TestBildsatz::piktogrammeHaltenDieRegeln()
{
    QFETCH(QPixmap, bild);
    QFETCH(int, links);
    QFETCH(uint, blau);
    const QImage b = rgb(bild);
    QCOMPARE(b.size(), QSize(50, 50));

    const QString rahmen = rahmenfehler(b, links);
    QVERIFY2(rahmen.isEmpty(), qPrintable(rahmen));

    const QString farbe = abweichung(
        b, b.rect(), [](QRgb c) { return erlaubteFarben().contains(c); },
        "white, the two blues or a blend of them");
    QVERIFY2(farbe.isEmpty(), qPrintable(farbe));

    // The symbol stands inside the outline in its own blue, and never in the other one.
    const QRect innen(links + 4, 5, 39, 40);
    const QRgb anderesBlau = blau == symbolblau ? rahmenblau : symbolblau;
    QVERIFY2(anzahl(b, innen, blau) >= 30, "too little of the symbol's blue");
    QCOMPARE(anzahl(b, innen, anderesBlau), 0);
    // Anti-aliased: edge pixels blend between the symbol and the white ground.
    const int kanten = anzahl(b, innen, [blau](QRgb c) { return c != weiss && c != QRgb(blau); });
    QVERIFY2(kanten >= 20, "the symbol has no blended edges");
}

void TestBildsatz::parkplatzFlaecheMitWeisserLinie()
{
    // The frame sits one column further right; inside it, a white line, then the filled square
    // with the white P.
    const QImage b = rgb(Bildsatz::bild(Infrastruktur::Park));
    std::vector<Teil> teile = band(QRect(5, 5, 39, 40), 1, weiss, "the white line");
    for (const Teil &t : band(QRect(6, 6, 37, 38), 1, symbolblau, "the filled square"))
        teile.push_back(t);
    const QString abweichend = fehler(b, teile);
    QVERIFY2(abweichend.isEmpty(), qPrintable(abweichend));
    const QRect flaeche(6, 6, 37, 38);
    QVERIFY2(anzahl(b, flaeche, weiss) >= 150, "no large white letter in the square");
    QVERIFY2(anzahl(b, flaeche, symbolblau) >= 700, "the square is not filled");
}

void TestBildsatz::toilettenMitZweitemRahmen()
{
    // A second frame of the symbol blue lies directly inside the outline; the letters stand on
    // white within it.
    const QImage b = rgb(Bildsatz::bild(Infrastruktur::WC));
    const QString abweichend =
        fehler(b, band(QRect(3, 4, 41, 42), 3, symbolblau, "the second frame"));
    QVERIFY2(abweichend.isEmpty(), qPrintable(abweichend));
    const QRect innen(6, 7, 35, 36);
    QVERIFY(anzahl(b, innen, weiss) >= 400);
    QVERIFY(anzahl(b, innen, symbolblau) >= 250);
    // Ordinary pictograms keep the pale inner blend there.
    QCOMPARE(rgb(Bildsatz::bild(Infrastruktur::Kaffee)).pixel(3, 24) | 0xff000000u, innenkante);
}

void TestBildsatz::wimpel()
{
    const QImage b = rgb(Bildsatz::bild(Infrastruktur::ACI));
    const QRgb schatten = qRgb(162, 161, 183);
    const QRgb rot = qRgb(191, 0, 0);
    const QString abweichend =
        fehler(b, {
                      {QRect(0, 0, 84, 12), gleich(hellgrau), "the grey above the flag"},
                      {QRect(0, 70, 84, 8), gleich(hellgrau), "the grey below the flag"},
                      {QRect(0, 0, 6, 78), gleich(hellgrau), "the grey left of the flag"},
                      {QRect(61, 69, 23, 1), gleich(hellgrau), "the grey beside the shadow"},
                      {QRect(6, 13, 1, 57), gleich(schatten), "the shadow along the left side"},
                      {QRect(6, 69, 55, 1), gleich(schatten), "the shadow under the left part"},
                      {QRect(7, 12, 38, 2), gleich(rahmenblau), "the panel's top border"},
                      {QRect(7, 67, 38, 2), gleich(rahmenblau), "the panel's bottom border"},
                      {QRect(7, 12, 2, 57), gleich(rahmenblau), "the panel's left border"},
                      {QRect(46, 12, 20, 57), gleich(rahmenblau), "the solid right part"},
                      {QRect(82, 30, 2, 20), gleich(hellgrau), "the notch at mid-height"},
                      {QRect(76, 39, 8, 4), gleich(hellgrau), "the notch up to its apex"},
                      {QRect(66, 39, 6, 4), gleich(rahmenblau), "the flag before the apex"},
                      {QRect(80, 12, 1, 1), gleich(rahmenblau), "the flag's top corner"},
                      {QRect(80, 68, 1, 1), gleich(rahmenblau), "the flag's bottom corner"},
                  });
    QVERIFY2(abweichend.isEmpty(), qPrintable(abweichend));
    const QRect tafel(10, 15, 35, 51);
    QVERIFY2(anzahl(b, tafel, weiss) >= 800, "no white panel");
    QVERIFY2(anzahl(b, tafel, rot) >= 80, "no red C");
    QVERIFY2(anzahl(b, tafel, symbolblau) >= 40, "no letters");
    // The letters step down from the upper left to the lower right.
    QVERIFY(anzahl(b, QRect(10, 15, 17, 17), symbolblau) > 0);
    QVERIFY(anzahl(b, QRect(30, 45, 15, 21), symbolblau) > 0);
    // The red C is thickest at the lower left of the panel.
    QVERIFY(anzahl(b, QRect(10, 40, 17, 26), rot) > anzahl(b, QRect(27, 15, 18, 25), rot));
}

void TestBildsatz::emblem()
{
    const QImage b = rgb(Bildsatz::emblem());
    const QRgb halo = qRgb(172, 169, 227);
    const QPointF mitte(38.5, 38.5);
    int ring = 0, ringHell = 0, innenGrau = 0, innenBlau = 0, aussenHalo = 0, aussenGrau = 0;
    for (int y = 0; y < 77; ++y) {
        for (int x = 0; x < 77; ++x) {
            const QRgb c = b.pixel(x, y) | 0xff000000u;
            const qreal r = std::hypot(x + 0.5 - mitte.x(), y + 0.5 - mitte.y());
            if (r > 25 && r < 32) {
                ++ring;
                ringHell += hell(c);
                // The ring is dark blue and white (letters, stars) with blends between them.
                QVERIFY2(qBlue(c) >= qRed(c) && qBlue(c) >= 89, qPrintable(farbtext(c)));
            } else if (r < 21) {
                innenGrau += c == hellgrau;
                innenBlau += c == rahmenblau;
            } else if (r > 35) {
                aussenHalo += c == halo;
                aussenGrau += c == hellgrau;
                QVERIFY2(c == halo || c == hellgrau, qPrintable(farbtext(c)));
            }
        }
    }
    QVERIFY2(ringHell > 60 && ringHell < ring / 3, "no lettering or stars on the ring");
    QVERIFY2(innenGrau > 600, "no light grey disc inside the ring");
    QVERIFY2(innenBlau > 100, "no anchors on the disc");
    QVERIFY2(aussenHalo > 150 && aussenGrau > 150, "no speckled halo");
    // The lettering runs along the upper half; the stars stand at mid-height.
    QCOMPARE(b.pixel(38, 70) | 0xff000000u, rahmenblau);
    QVERIFY(anzahl(b, QRect(7, 34, 8, 9), hell) >= 8);
    QVERIFY(anzahl(b, QRect(62, 34, 8, 9), hell) >= 8);
    QVERIFY(anzahl(b, QRect(10, 5, 57, 20), hell) >= 80);
}

void TestBildsatz::fenstersymbole_data()
{
    QTest::addColumn<Fenstersymbol>("symbol");
    QTest::addColumn<QList<int>>("farben");
    QTest::addColumn<int>("durchsichtig");
    QTest::newRow("Leuchtturm") << Fenstersymbol::Leuchtturm
                                << QList<int>{Schwarz, Oliv, Marine, Grau, Silber,
                                              Rot,     Gelb, Blau,   Cyan, Weiss}
                                << 0;
    QTest::newRow("Zeigehand") << Fenstersymbol::Zeigehand
                               << QList<int>{Schwarz, Silber, Cyan, Weiss} << 657;
    QTest::newRow("Smiley") << Fenstersymbol::Smiley << QList<int>{Schwarz, Rot, Gelb} << 212;
}

void TestBildsatz::fenstersymbole()
{
    QFETCH(Fenstersymbol, symbol);
    QFETCH(QList<int>, farben);
    QFETCH(int, durchsichtig);

    const QByteArray d = lesen(QStringLiteral(BILDORDNER "/") + ikonendatei(symbol));
    QCOMPARE(d.size(), 766);
    QCOMPARE(u16(d, 0), quint16(0));
    QCOMPARE(u16(d, 2), quint16(1)); // an icon
    QCOMPARE(u16(d, 4), quint16(1)); // one image
    QCOMPARE(uchar(d[6]), uchar(32));
    QCOMPARE(uchar(d[7]), uchar(32));
    QCOMPARE(uchar(d[8]), uchar(16));
    QCOMPARE(u32(d, 14), 744u);
    QCOMPARE(u32(d, 18), 22u);
    QCOMPARE(u32(d, 22), 40u);
    QCOMPARE(i32(d, 26), 32);
    QCOMPARE(i32(d, 30), 64); // colour rows and mask rows
    QCOMPARE(u16(d, 36), quint16(4));
    QCOMPARE(u32(d, 38), 0u);
    for (int i = 0; i < 16; ++i) {
        const char *e = d.constData() + 62 + 4 * i;
        QCOMPARE(qRgb(uchar(e[2]), uchar(e[1]), uchar(e[0])), standardpalette[i]);
    }

    // The windows show the icon from its bitmap: the same pixels, transparent exactly where the
    // icon's mask is set.
    QCOMPARE(Bildsatz::fenstersymbol(symbol).availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage b = Bildsatz::fenstersymbol(symbol).pixmap(32, 32).toImage().convertToFormat(
        QImage::Format_ARGB32);

    // Read the pixels and the mask by hand: bottom-up, two pixels a byte, one mask bit a pixel.
    constexpr int pixel = 62 + 64, maske = pixel + 512;
    QSet<int> benutzt;
    int maskiert = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int zeile = 31 - y;
            const uchar paar = uchar(d[pixel + zeile * 16 + x / 2]);
            const int index = x % 2 == 0 ? paar >> 4 : paar & 0x0f;
            const bool weg = uchar(d[maske + zeile * 4 + x / 8]) & (0x80 >> (x % 8));
            maskiert += weg;
            if (!weg)
                benutzt.insert(index);
            const QRgb gezeigt = b.pixel(x, y);
            if (weg)
                QVERIFY2(qAlpha(gezeigt) == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            else
                QCOMPARE(gezeigt, standardpalette[index]);
        }
    }
    QCOMPARE(maskiert, durchsichtig);
    QCOMPARE(benutzt, QSet<int>(farben.begin(), farben.end()));
}

void TestBildsatz::zweiFensterZeigenEinBild()
{
    // Each lookup hands out the one decoded picture; a window showing it shares its data.
    for (auto k : alleInfrastrukturen) {
        QCOMPARE(&Bildsatz::bild(k), &Bildsatz::bild(k));
        QLabel hauptfenster, legende;
        hauptfenster.setPixmap(Bildsatz::bild(k));
        legende.setPixmap(Bildsatz::bild(k));
        QCOMPARE(hauptfenster.pixmap().cacheKey(), legende.pixmap().cacheKey());
        QCOMPARE(hauptfenster.pixmap().cacheKey(), Bildsatz::bild(k).cacheKey());
    }
    for (auto k : alleFeldsymbole) {
        QLabel hauptfenster, legende;
        hauptfenster.setPixmap(Bildsatz::bild(k));
        legende.setPixmap(Bildsatz::bild(k));
        QCOMPARE(hauptfenster.pixmap().cacheKey(), legende.pixmap().cacheKey());
    }
    QCOMPARE(Bildsatz::emblem().cacheKey(), Bildsatz::emblem().cacheKey());
    for (auto k : alleFenstersymbole)
        QCOMPARE(Bildsatz::fenstersymbol(k).cacheKey(), Bildsatz::fenstersymbol(k).cacheKey());
    // Different keys are different pictures.
    QVERIFY(Bildsatz::bild(Infrastruktur::Werkstatt).cacheKey() !=
            Bildsatz::bild(Feldsymbol::Telefon).cacheKey());
}

QTEST_MAIN(TestBildsatz)
#include "tst_bildsatz.moc"
