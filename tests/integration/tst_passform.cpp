// SPDX-License-Identifier: GPL-3.0-or-later
// Every window fits the screen it opens on: on screens from 1280 x 720 to 3840 x 2160 at the
// scales desktops set, with a panel that keeps windows off a strip of the screen, each window is
// shown at the largest whole factor not above the desktop's at which the main window with its
// frame fits what the panel leaves, centred there, its pictures whole squares of screen pixels;
// where not even factor 1 fits, its title bar stays on the screen.
#include "bildsatz.h"
#include "desktop.h"
#include "veltrana.h"

#include <QTest>

using namespace veltrana;

namespace {

// A task bar as high as Windows' and KDE Plasma's.
constexpr int leiste = 48;

using Monitore = QList<std::pair<QString, QRect>>;

QString beschreibe(QRect r)
{
    return QStringLiteral("%1 x %2 bei %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestPassform : public QObject {
    Q_OBJECT

private slots:
    void passt_data();
    void passt();
    void wechseltDenSchirm();

private:
    // Checks a window of the design size `groesse` at `faktor` within `frei`: its client area,
    // and its frame centred there, or at its top where it is too high.
    void pruefe(const Desktop &desktop, quint32 id, QSize groesse, int faktor, QRect frei);
};

void TestPassform::passt_data()
{
    QTest::addColumn<QSize>("bildschirm");
    QTest::addColumn<Monitore>("monitore");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<int>("faktor");

    // 120 dpi is 125 %, 144 dpi 150 %, 168 dpi 175 %, 192 dpi 200 %, 240 dpi 250 %. Twice the main
    // window is 1350 pixels high, three times 2025, with openbox's frame 21 more.
    const QSize fhd{1920, 1080};
    for (int dpi : {96, 120, 144, 168, 192})
        QTest::addRow("1920x1080, %d dpi", dpi) << fhd << Monitore{} << dpi << QStringList{} << 1;
    QTest::newRow("1920x1200, 144 dpi")
        << QSize(1920, 1200) << Monitore{} << 144 << QStringList{} << 1;
    // 1440 - 48 leaves 1392 pixels, room for 1350 and openbox's frame.
    for (int dpi : {144, 168, 192})
        QTest::addRow("2560x1440, %d dpi", dpi)
            << QSize(2560, 1440) << Monitore{} << dpi << QStringList{} << 2;
    QTest::newRow("3840x2160, 144 dpi")
        << QSize(3840, 2160) << Monitore{} << 144 << QStringList{} << 2;
    QTest::newRow("3840x2160, 192 dpi")
        << QSize(3840, 2160) << Monitore{} << 192 << QStringList{} << 2;
    QTest::newRow("3840x2160, 240 dpi")
        << QSize(3840, 2160) << Monitore{} << 240 << QStringList{} << 3;
    // Too small for the main window even once: 675 pixels and the frame on 720 - 48.
    QTest::newRow("1280x720") << QSize(1280, 720) << Monitore{} << 96 << QStringList{} << 1;
    QTest::newRow("1366x768") << QSize(1366, 768) << Monitore{} << 96 << QStringList{} << 1;
    // KDE Plasma's X11 session names each screen's scale for Qt programs itself; Xvfb's one
    // screen is called "screen".
    QTest::newRow("KDE, 150 %, 1920x1080")
        << fhd << Monitore{} << 144 << QStringList{"QT_SCREEN_SCALE_FACTORS=screen=1.5;"} << 1;
    QTest::newRow("KDE, 150 %, 3840x2160")
        << QSize(3840, 2160) << Monitore{} << 144
        << QStringList{"QT_SCREEN_SCALE_FACTORS=screen=1.5;"} << 2;
    QTest::newRow("QT_SCALE_FACTOR=2, 1920x1080")
        << fhd << Monitore{} << 96 << QStringList{"QT_SCALE_FACTOR=2"} << 1;
    // Two screens side by side, a 4K one and a laptop's, at 200 %: each its own factor. Qt places
    // a new window on the screen that holds the top left corner of the whole.
    const QSize zwei{5760, 2160};
    QTest::newRow("zwei Schirme, auf dem großen")
        << zwei << Monitore{{"gross", {0, 0, 3840, 2160}}, {"*klein", {3840, 0, 1920, 1080}}} << 192
        << QStringList{} << 2;
    QTest::newRow("zwei Schirme, auf dem kleinen")
        << zwei << Monitore{{"*klein", {0, 0, 1920, 1080}}, {"gross", {1920, 0, 3840, 2160}}} << 192
        << QStringList{} << 1;
}

void TestPassform::passt()
{
    QFETCH(QSize, bildschirm);
    QFETCH(Monitore, monitore);
    QFETCH(int, dpi);
    QFETCH(QStringList, umgebung);
    QFETCH(int, faktor);

    Desktop desktop(bildschirm);
    QVERIFY2(desktop.fehler().isEmpty(), qPrintable(desktop.fehler()));
    if (!monitore.isEmpty())
        QVERIFY2(desktop.teileBildschirm(monitore), "RandR nimmt die Monitore nicht");
    const QString panel = desktop.starteLeiste(leiste);
    QVERIFY2(panel.isEmpty(), qPrintable(panel));
    if (dpi != 96)
        desktop.setzeRessourcen(QStringLiteral("Xft.dpi:\t%1\n").arg(dpi));

    desktop.starte("env", umgebung + QStringList{programm});
    const quint32 haupt = warteAufHauptfenster(desktop);
    QVERIFY2(haupt, "das Hauptfenster erscheint nicht");
    // What the panel leaves of the screen; where there are several, Qt takes the whole of the
    // window's, as the window manager's work area spans them all.
    QRect frei = desktop.arbeitsflaeche();
    for (const auto &[name, ort] : monitore) {
        if (ort.contains(desktop.innenflaeche(haupt).topLeft()))
            frei = ort;
    }
    pruefe(desktop, haupt, {668, 675}, faktor, frei);
    if (QTest::currentTestFailed())
        return;
    // Two pictures alike are a still window only once the program has painted it.
    QVERIFY2(gemalt(desktop, haupt), "das Programm zeichnet sein Hauptfenster nicht");
    QVERIFY2(desktop.ruhigeAufnahme(haupt).copy(mal(emblem, faktor)) ==
                 vergroessert(Bildsatz::emblem().toImage(), faktor),
             "das Emblem ist nicht Punkt für Punkt vergrößert");

    pruefe(desktop, oeffne(desktop, legende), {558, 447}, faktor, frei);
    pruefe(desktop, oeffne(desktop, dialog), {402, 143}, faktor, frei);
}

void TestPassform::wechseltDenSchirm()
{
    // A 4K screen at factor 2 beside a laptop's at factor 1, both at 200 %.
    Desktop desktop({5760, 2160});
    QVERIFY2(desktop.fehler().isEmpty(), qPrintable(desktop.fehler()));
    QVERIFY2(
        desktop.teileBildschirm({{"gross", {0, 0, 3840, 2160}}, {"klein", {3840, 0, 1920, 1080}}}),
        "RandR nimmt die Monitore nicht");
    desktop.setzeRessourcen("Xft.dpi:\t192\n");
    desktop.starte(programm);
    const quint32 haupt = warteAufHauptfenster(desktop);
    QVERIFY2(haupt, "das Hauptfenster erscheint nicht");
    QCOMPARE(desktop.innenflaeche(haupt).size(), QSize(1336, 1350));

    // Moved to the other screen and back, the window takes each one's factor.
    for (const auto &[ort, faktor] :
         {std::pair(QPoint(3940, 100), 1), std::pair(QPoint(100, 100), 2)}) {
        desktop.verschiebe(haupt, ort);
        QVERIFY2(Desktop::warteBis([&] {
                     const QRect innen = desktop.innenflaeche(haupt);
                     return innen.size() == QSize(668, 675) * faktor &&
                            desktop.ruhigeAufnahme(haupt).copy(mal(emblem, faktor)) ==
                                vergroessert(Bildsatz::emblem().toImage(), faktor);
                 }),
                 qPrintable(QStringLiteral("nach %1,%2 nicht mit Faktor %3 gezeigt: %4")
                                .arg(ort.x())
                                .arg(ort.y())
                                .arg(faktor)
                                .arg(beschreibe(desktop.innenflaeche(haupt)))));
    }
}

void TestPassform::pruefe(const Desktop &desktop, quint32 id, QSize groesse, int faktor, QRect frei)
{
    QVERIFY2(id, "das Fenster öffnet nicht");
    QCOMPARE(desktop.innenflaeche(id).size(), groesse * faktor);
    // openbox puts the frame where the window asked for it, so it is centred to the pixel.
    QRect aussen;
    bool zuHoch = false;
    const bool steht = Desktop::warteBis([&] {
        aussen = desktop.mitRahmen(id);
        zuHoch = aussen.height() > frei.height();
        const QPoint abweichung = aussen.center() - frei.center();
        return aussen.isValid() && qAbs(abweichung.x()) <= 1 &&
               (zuHoch ? aussen.top() == frei.top()
                       : frei.contains(aussen) && qAbs(abweichung.y()) <= 1);
    });
    QVERIFY2(steht, qPrintable(QStringLiteral("Rahmen %1 %2 in der Arbeitsfläche %3")
                                   .arg(beschreibe(aussen), zuHoch ? "nicht oben" : "nicht mittig",
                                        beschreibe(frei))));
}

QTEST_MAIN(TestPassform)
#include "tst_passform.moc"
