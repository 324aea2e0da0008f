// SPDX-License-Identifier: GPL-3.0-or-later
// The colour of coloured text on the palette's ground: the designed colour where it reads well,
// the same hue lightened or darkened by the fewest steps where it does not, the palette's own
// text colour in a high-contrast palette or where the desktop asks for high contrast.
#include "textfarbe.h"

#include <QColor>
#include <QTest>

#include <cmath>

using namespace entwurf;

namespace {

constexpr QRgb blau = qRgb(0, 0, 192);
constexpr QRgb marineblau = qRgb(0, 0, 128);
constexpr QRgb weinrot = qRgb(128, 0, 0);
constexpr QRgb gelb = qRgb(255, 255, 0);
constexpr QRgb schwarz = qRgb(0, 0, 0);
constexpr QRgb weiss = qRgb(255, 255, 255);

// Window ground and text of the palettes the program meets: Qt's own light and dark palettes,
// which its GTK theme hands over, the colours GTK's Adwaita themes draw with themselves, and
// the palettes that newer Qt releases take from GTK's Adwaita and HighContrast themes.
constexpr QRgb qtHell = qRgb(239, 239, 239);
constexpr QRgb qtDunkel = qRgb(50, 50, 50);
constexpr QRgb qtDunkelText = qRgb(240, 240, 240);
constexpr QRgb qtDunkelListe = qRgb(36, 36, 36);
constexpr QRgb adwaitaHell = qRgb(246, 245, 244);
constexpr QRgb adwaitaText = qRgb(46, 52, 54);
constexpr QRgb adwaitaDunkel = qRgb(53, 53, 53);
constexpr QRgb adwaitaDunkelText = qRgb(238, 238, 236);
constexpr QRgb gtkHell = qRgb(250, 249, 248);
constexpr QRgb gtkHighContrast = qRgb(254, 254, 253);
constexpr QRgb gtkHighContrastInverse = qRgb(47, 47, 47);

enum class Erwartet { Entwurf, Heller, Dunkler, Palette };

} // namespace

Q_DECLARE_METATYPE(Erwartet)

class TestTextfarbe : public QObject {
    Q_OBJECT

private slots:
    void kontrastverhaeltnis_data()
    {
        QTest::addColumn<QRgb>("a");
        QTest::addColumn<QRgb>("b");
        QTest::addColumn<double>("verhaeltnis");
        QTest::newRow("schwarz auf weiß") << schwarz << weiss << 21.0;
        QTest::newRow("gleiche Farben") << blau << blau << 1.0;
        // The web's well-known grey that just fails on white.
        QTest::newRow("#777777 auf weiß") << qRgb(119, 119, 119) << weiss << 4.48;
        // The designed colours on Qt's dark palette, as they were once shown there.
        QTest::newRow("blau auf dunkelgrau") << blau << qtDunkel << 1.08;
        QTest::newRow("marineblau auf dunkelgrau") << marineblau << qtDunkel << 1.25;
    }

    void kontrastverhaeltnis()
    {
        QFETCH(QRgb, a);
        QFETCH(QRgb, b);
        QFETCH(double, verhaeltnis);
        QVERIFY2(qAbs(kontrast(a, b) - verhaeltnis) < 0.005,
                 qPrintable(QString::number(kontrast(a, b))));
        QCOMPARE(kontrast(b, a), kontrast(a, b));
    }

    // Every grey against black, which measures the light of each channel value alone, as WCAG 2
    // defines it from sRGB.
    void grauAufSchwarz()
    {
        for (int wert = 0; wert < 256; ++wert) {
            const double c = wert / 255.0;
            const double linear = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            const double luminanz = (0.2126 + 0.7152 + 0.0722) * linear;
            QCOMPARE(kontrast(qRgb(wert, wert, wert), schwarz), (luminanz + 0.05) / 0.05);
        }
    }

    void aufhellen_data()
    {
        QTest::addColumn<QRgb>("farbe");
        QTest::addColumn<int>("stufen");
        QTest::addColumn<QRgb>("ergebnis");
        QTest::newRow("keine Stufe") << blau << 0 << blau;
        QTest::newRow("bis weiß") << blau << 255 << weiss;
        QTest::newRow("bis schwarz") << marineblau << -255 << schwarz;
        // Full blue is at half lightness, so 32 steps of 1/255 lie between 128 and 192 of blue.
        QTest::newRow("marineblau heller") << marineblau << 32 << blau;
        QTest::newRow("blau dunkler") << blau << -32 << marineblau;
    }

    void aufhellen()
    {
        QFETCH(QRgb, farbe);
        QFETCH(int, stufen);
        QFETCH(QRgb, ergebnis);
        QCOMPARE(aufgehellt(farbe, stufen), ergebnis);
    }

    void farbe_data()
    {
        QTest::addColumn<QRgb>("entworfen");
        QTest::addColumn<QRgb>("grund");
        QTest::addColumn<QRgb>("palettentext");
        QTest::addColumn<bool>("kontrastGewuenscht");
        QTest::addColumn<Erwartet>("erwartet");
        const auto zeile = [](const char *name, QRgb entworfen, QRgb grund, QRgb text,
                              Erwartet erwartet, bool kontrastGewuenscht = false) {
            QTest::newRow(name) << entworfen << grund << text << kontrastGewuenscht << erwartet;
        };
        using enum Erwartet;
        zeile("blau, Qt hell", blau, qtHell, schwarz, Entwurf);
        zeile("marineblau, Qt hell", marineblau, qtHell, schwarz, Entwurf);
        zeile("blau, Adwaita hell", blau, adwaitaHell, adwaitaText, Entwurf);
        zeile("marineblau, Adwaita hell", marineblau, adwaitaHell, adwaitaText, Entwurf);
        zeile("blau, Windows hell", blau, qRgb(240, 240, 240), schwarz, Entwurf);
        zeile("blau, Qt dunkel", blau, qtDunkel, qtDunkelText, Heller);
        zeile("marineblau, Qt dunkel", marineblau, qtDunkel, qtDunkelText, Heller);
        zeile("blau, Qt dunkle Liste", blau, qtDunkelListe, qtDunkelText, Heller);
        zeile("blau, Adwaita dunkel", blau, adwaitaDunkel, adwaitaDunkelText, Heller);
        zeile("marineblau, Adwaita dunkel", marineblau, adwaitaDunkel, adwaitaDunkelText, Heller);
        zeile("blau, schwarz", blau, schwarz, qtDunkelText, Heller);
        zeile("marineblau, schwarz", marineblau, schwarz, qtDunkelText, Heller);
        zeile("weinrot, Qt dunkel", weinrot, qtDunkel, qtDunkelText, Heller);
        zeile("gelb, Qt dunkel", gelb, qtDunkel, qtDunkelText, Entwurf);
        zeile("blau, mittelgrau", blau, qRgb(128, 128, 128), schwarz, Dunkler);
        zeile("gelb, Qt hell", gelb, qtHell, schwarz, Dunkler);
        zeile("blau, hoher Kontrast weiß", blau, weiss, schwarz, Palette);
        zeile("marineblau, hoher Kontrast schwarz", marineblau, schwarz, weiss, Palette);
        zeile("gelb, hoher Kontrast schwarz", gelb, schwarz, weiss, Palette);
        zeile("blau, weiß ohne schwarzen Text", blau, weiss, adwaitaText, Entwurf);
        zeile("blau, GTK hell", blau, gtkHell, schwarz, Entwurf);
        zeile("blau, GTK HighContrast", blau, gtkHighContrast, schwarz, Palette);
        zeile("marineblau, GTK HighContrast", marineblau, gtkHighContrast, schwarz, Palette);
        zeile("blau, GTK HighContrastInverse", blau, gtkHighContrastInverse, weiss, Heller);
        // The desktop asks for high contrast, whatever the palette.
        zeile("blau, Qt hell, hoher Kontrast gewünscht", blau, qtHell, schwarz, Palette, true);
        zeile("blau, GTK hell, hoher Kontrast gewünscht", blau, gtkHell, schwarz, Palette, true);
        zeile("blau, Qt dunkel, hoher Kontrast gewünscht", blau, qtDunkel, qtDunkelText, Palette,
              true);
        zeile("blau, GTK HighContrastInverse, hoher Kontrast gewünscht", blau,
              gtkHighContrastInverse, weiss, Palette, true);
    }

    void farbe()
    {
        QFETCH(QRgb, entworfen);
        QFETCH(QRgb, grund);
        QFETCH(QRgb, palettentext);
        QFETCH(bool, kontrastGewuenscht);
        QFETCH(Erwartet, erwartet);
        const QRgb ergebnis = textfarbe(entworfen, grund, palettentext, kontrastGewuenscht);
        if (erwartet == Erwartet::Entwurf) {
            QCOMPARE(ergebnis, entworfen);
            QVERIFY(kontrast(ergebnis, grund) >= lesbar);
            return;
        }
        if (erwartet == Erwartet::Palette) {
            QCOMPARE(ergebnis, palettentext);
            return;
        }
        QVERIFY(kontrast(entworfen, grund) < lesbar);
        QVERIFY2(kontrast(ergebnis, grund) >= lesbar, qPrintable(QColor(ergebnis).name()));
        // The same hue, to within what rounding to whole channel values shifts it.
        QVERIFY(qAbs(QColor(ergebnis).hslHue() - QColor(entworfen).hslHue()) <= 1);
        // The fewest steps: one step fewer does not read well.
        const int richtung = erwartet == Erwartet::Heller ? 1 : -1;
        int stufen = 1;
        while (stufen < 255 && aufgehellt(entworfen, richtung * stufen) != ergebnis)
            ++stufen;
        QCOMPARE(aufgehellt(entworfen, richtung * stufen), ergebnis);
        QVERIFY(kontrast(aufgehellt(entworfen, richtung * (stufen - 1)), grund) < lesbar);
    }
};

QTEST_APPLESS_MAIN(TestTextfarbe)
#include "tst_textfarbe.moc"
