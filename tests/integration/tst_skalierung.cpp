// SPDX-License-Identifier: GPL-3.0-or-later
// Veltrana on scaled screens, on a desktop of its own: the window, its text and its frames grow
// with the scale, and every picture pixel becomes a square of screen pixels, never smoothed. A
// fractional scale that the desktop sets is rounded to the nearest whole one.
#include "bildsatz.h"
#include "desktop.h"
#include "veltrana.h"

#include <QTest>

#include <algorithm>

using namespace veltrana;

namespace {

// Room for the main window at twice its size, with its frame.
constexpr QSize bildschirm{2048, 1536};

// The frames "Koordinatien" and "Infrastruktur", and the title and the version line.
constexpr std::array<QRect, 2> rahmen{{{24, 336, 241, 65}, {24, 424, 609, 153}}};
constexpr std::array<QRect, 2> titel{{{172, 32, 337, 33}, {176, 64, 329, 17}}};

// Every picture of the main window with Cres selected, and where it stands.
QList<std::pair<QRect, QImage>> bilder()
{
    QList<std::pair<QRect, QImage>> liste;
    for (std::size_t i = 0; i < alleInfrastrukturen.size(); ++i)
        liste.append({einrichtungen[i], Bildsatz::bild(alleInfrastrukturen[i]).toImage()});
    for (std::size_t i = 0; i < alleFeldsymbole.size(); ++i)
        liste.append({feldsymbole[i], Bildsatz::bild(alleFeldsymbole[i]).toImage()});
    liste.append({emblem, Bildsatz::emblem().toImage()});
    return liste;
}

// The edges of a frame away from its corners and caption: left, right and bottom.
std::array<QRect, 3> kanten(QRect r)
{
    return {{{r.left() - 2, r.top() + 20, 6, r.height() - 30},
             {r.right() - 3, r.top() + 20, 6, r.height() - 30},
             {r.left() + 10, r.bottom() - 3, r.width() - 20, 6}}};
}

// Where a label's text stands: the smallest rectangle around what differs from its background.
QRect tinte(const QImage &label)
{
    const QRgb grund = label.pixel(0, 0);
    QRect r;
    for (int y = 0; y < label.height(); ++y) {
        for (int x = 0; x < label.width(); ++x) {
            if (label.pixel(x, y) != grund)
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

// Text is drawn afresh at each size, so it grows by the factor give or take its hinting.
bool gewachsen(QRect gross, QRect klein, int faktor)
{
    const QRect soll = mal(klein, faktor);
    const int spiel = 2 * faktor;
    return qAbs(gross.left() - soll.left()) <= spiel && qAbs(gross.top() - soll.top()) <= spiel &&
           qAbs(gross.width() - soll.width()) <= spiel &&
           qAbs(gross.height() - soll.height()) <= spiel;
}

} // namespace

class TestSkalierung : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void skaliert_data();
    void skaliert();

private:
    // Starts the program with these variables set, checks the main window's size at this scale,
    // selects Cres, which shows every picture, and takes the window's picture.
    void zeigeCres(const QStringList &umgebung, int faktor, QImage &bild);

    Desktop m_desktop{bildschirm};
    QImage m_unskaliert;
};

void TestSkalierung::initTestCase()
{
    QVERIFY2(m_desktop.fehler().isEmpty(), qPrintable(m_desktop.fehler()));
    zeigeCres({}, 1, m_unskaliert);
    cleanup();
}

void TestSkalierung::cleanup()
{
    m_desktop.beendeKlienten();
    m_desktop.setzeRessourcen({});
    QVERIFY(Desktop::warteBis([&] { return m_desktop.fenster().isEmpty(); }));
}

void TestSkalierung::zeigeCres(const QStringList &umgebung, int faktor, QImage &bild)
{
    m_desktop.starte("env", umgebung + QStringList{programm});
    const quint32 id = warteAufHauptfenster(m_desktop);
    QVERIFY2(id, "das Hauptfenster erscheint nicht");
    QCOMPARE(m_desktop.innenflaeche(id).size(), QSize(668, 675) * faktor);
    m_desktop.tasten(QStringList(9, "Down"));
    // Cres offers everything, and it is the first harbour with the pennant.
    const QRgb grund = m_desktop.aufnahme(id).pixel(mal(leereZelle, faktor).center());
    QVERIFY2(Desktop::warteBis([&] {
                 const QImage jetzt = m_desktop.aufnahme(id);
                 return std::all_of(einrichtungen.begin(), einrichtungen.end(), [&](QRect ort) {
                     return anteil(jetzt.copy(mal(ort, faktor)),
                                   [&](QRgb p) { return p == grund; }) < 1;
                 });
             }),
             "das Hauptfenster zeigt Cres nicht mit allen Piktogrammen");
    bild = m_desktop.ruhigeAufnahme(id);
}

void TestSkalierung::skaliert_data()
{
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<QString>("ressourcen");
    QTest::addColumn<int>("faktor");

    QTest::newRow("QT_SCALE_FACTOR=2") << QStringList{"QT_SCALE_FACTOR=2"} << QString() << 2;
    // The desktop's font resolution sets the scale: 144 dpi is 150 %, 120 dpi 125 %.
    QTest::newRow("Xft.dpi 144: 150 % wird 200 %") << QStringList() << "Xft.dpi:\t144\n" << 2;
    QTest::newRow("Xft.dpi 120: 125 % wird 100 %") << QStringList() << "Xft.dpi:\t120\n" << 1;
}

void TestSkalierung::skaliert()
{
    QFETCH(QStringList, umgebung);
    QFETCH(QString, ressourcen);
    QFETCH(int, faktor);

    m_desktop.setzeRessourcen(ressourcen);
    QImage bild;
    zeigeCres(umgebung, faktor, bild);
    if (QTest::currentTestFailed())
        return;

    for (const auto &[ort, vorlage] : bilder()) {
        QVERIFY2(bild.copy(mal(ort, faktor)) == vergroessert(vorlage, faktor),
                 qPrintable(QStringLiteral("das Bild bei %1,%2 ist nicht Punkt für Punkt "
                                           "vergrößert")
                                .arg(ort.x())
                                .arg(ort.y())));
    }
    for (const QRect &r : rahmen) {
        for (const QRect &kante : kanten(r)) {
            QVERIFY2(
                bild.copy(mal(kante, faktor)) == vergroessert(m_unskaliert.copy(kante), faktor),
                qPrintable(
                    QStringLiteral("der Rahmen bei %1,%2 wächst nicht mit").arg(r.x()).arg(r.y())));
        }
    }
    QList<QRect> texte(feldtexte.begin(), feldtexte.end());
    texte << titel[0] << titel[1];
    for (const QRect &t : texte) {
        const QRect klein = tinte(m_unskaliert.copy(t));
        const QRect gross = tinte(bild.copy(mal(t, faktor)));
        QVERIFY2(!klein.isEmpty() && gewachsen(gross, klein, faktor),
                 qPrintable(QStringLiteral("der Text bei %1,%2 wächst nicht mit: %3 x %4, vorher "
                                           "%5 x %6")
                                .arg(t.x())
                                .arg(t.y())
                                .arg(gross.width())
                                .arg(gross.height())
                                .arg(klein.width())
                                .arg(klein.height())));
    }
}

QTEST_MAIN(TestSkalierung)
#include "tst_skalierung.moc"
