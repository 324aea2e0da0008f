// SPDX-License-Identifier: GPL-3.0-or-later
// Coloured texts follow the palette while the program runs: readable in the same hue on a dark
// ground, in the palette's own text colour in a high-contrast palette, and back in exactly the
// designed colours on the light ground, however often the palette changes.
#include "entwurf.h"
#include "fenstertest.h"
#include "form2.h"
#include "textfarbe.h"

#include <QLabel>
#include <QTest>

using namespace fenstertest;
using entwurf::kontrast;

namespace {

QPalette palette(QRgb grund, QRgb text)
{
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, grund);
    p.setColor(QPalette::WindowText, text);
    return p;
}

// Changes the application's palette, as the desktop does when it switches to another, and waits
// until the change has reached the label, which Qt hands on from event to event.
bool wechsle(const QPalette &p, const QLabel *l)
{
    QApplication::setPalette(p);
    return QTest::qWaitFor(
        [&] { return l->palette().color(l->backgroundRole()) == p.color(QPalette::Window); });
}

// Whether the label as painted now shows its text in exactly this colour.
bool gemaltIn(QLabel *l, QRgb farbe)
{
    const QImage bild = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) == farbe)
                return true;
        }
    }
    return false;
}

} // namespace

class TestPaletten : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        entwurf::setzeStil();
        QVERIFY(starte());
        Form2::zeige();
        // The legend names a meaning, so that its label has a text to paint.
        QTest::mouseClick(teil(u"Form2", u"imgLiegeplatz"), Qt::LeftButton);
    }
    void cleanupTestCase() { schliesseAlles(); }

    void wechsel_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("entworfen");
        const QRgb blau = qRgb(0, 0, 192), marineblau = qRgb(0, 0, 128);
        for (const char *name :
             {"Label1", "LabelTel", "LabelFax", "LabelLiegeplatz", "LabelTiefgang", "LabelOffen"})
            QTest::addRow("Form1 %s", name) << "Form1" << name << blau;
        QTest::newRow("Form1 Label2") << "Form1"
                                      << "Label2" << marineblau;
        QTest::newRow("Form2 LabelSymbol") << "Form2"
                                           << "LabelSymbol" << marineblau;
        QTest::newRow("Form2 Label1") << "Form2"
                                      << "Label1" << marineblau;
    }

    // Light, Qt's dark grey, black with light text, black on white and on nearly white, and light
    // again.
    void wechsel()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        QFETCH(QRgb, entworfen);
        auto *l = teil<QLabel>(fenster, name);
        QVERIFY(l);
        const QPalette hell = QApplication::palette();
        const auto textfarbe = [&] { return l->palette().color(QPalette::WindowText).rgb(); };

        QCOMPARE(textfarbe(), entworfen);
        QVERIFY(gemaltIn(l, entworfen));

        QRgb vorher = entworfen;
        for (const QRgb dunkel : {qRgb(50, 50, 50), qRgb(0, 0, 0)}) {
            QVERIFY(wechsle(palette(dunkel, qRgb(240, 240, 240)), l));
            QVERIFY2(kontrast(textfarbe(), dunkel) >= entwurf::lesbar,
                     qPrintable(QColor(textfarbe()).name()));
            QCOMPARE(QColor(textfarbe()).hslHue(), QColor(entworfen).hslHue());
            // Lightened from the designed colour as far as this ground needs, not from the
            // colour shown before.
            QCOMPARE(textfarbe(),
                     entwurf::textfarbe(entworfen, dunkel, qRgb(240, 240, 240), false));
            QVERIFY(textfarbe() != vorher);
            QVERIFY(gemaltIn(l, textfarbe()));
            vorher = textfarbe();
        }

        // Black on white, and GTK's HighContrast theme as newer Qt releases hand it over.
        for (const QRgb weiss : {qRgb(255, 255, 255), qRgb(254, 254, 253)}) {
            QVERIFY(wechsle(palette(weiss, qRgb(0, 0, 0)), l));
            QCOMPARE(textfarbe(), qRgb(0, 0, 0));
            QVERIFY(gemaltIn(l, qRgb(0, 0, 0)));
        }

        QVERIFY(wechsle(hell, l));
        QCOMPARE(textfarbe(), entworfen);
        QVERIFY(gemaltIn(l, entworfen));
    }
};

QTEST_MAIN(TestPaletten)
#include "tst_paletten.moc"
