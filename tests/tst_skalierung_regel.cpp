// SPDX-License-Identifier: GPL-3.0-or-later
// Each screen's whole scale factor: the largest not above the desktop's, rounded, at which the main
// window with its frame fits what task bars leave of the screen, and how it is handed to Qt.
#include "skalierung.h"

#include <QTest>

#include <array>

using namespace entwurf;
using namespace Qt::StringLiterals;

namespace {

// The main window's client area at 96 dpi.
constexpr QSize hauptfenster{668, 675};
// openbox's frame: a 20-pixel title bar and a border of 1.
constexpr QMargins openbox{1, 20, 1, 1};

// What Qt reads as it starts, which the cases set and each test leaves as it found it.
constexpr std::array<const char *, 3> variablen{"QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR",
                                                "QT_ENABLE_HIGHDPI_SCALING"};

using Umgebung = QList<std::pair<QByteArray, QByteArray>>;

void setze(const Umgebung &umgebung)
{
    for (const auto &[name, wert] : umgebung)
        qputenv(name.constData(), wert);
}

} // namespace

Q_DECLARE_METATYPE(Schirm)

class TestSkalierungRegel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ganzerFaktor_data();
    void ganzerFaktor();
    void desktopfaktor_data();
    void desktopfaktor();
    void setzeFaktoren_data();
    void setzeFaktoren();

private:
    QList<std::optional<QByteArray>> m_vorher;
};

void TestSkalierungRegel::init()
{
    m_vorher.clear();
    for (const char *name : variablen) {
        m_vorher.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                        : std::nullopt);
        qunsetenv(name);
    }
}

void TestSkalierungRegel::cleanup()
{
    for (std::size_t i = 0; i < variablen.size(); ++i) {
        if (m_vorher[qsizetype(i)])
            qputenv(variablen[i], *m_vorher[qsizetype(i)]);
        else
            qunsetenv(variablen[i]);
    }
}

void TestSkalierungRegel::ganzerFaktor_data()
{
    QTest::addColumn<int>("desktop");
    QTest::addColumn<QSize>("arbeitsflaeche");
    QTest::addColumn<QMargins>("rahmen");
    QTest::addColumn<int>("faktor");

    // A laptop's 1920 x 1080 with a 48-pixel task bar: twice the main window is 1350 pixels high.
    QTest::newRow("1920x1080, 100 %") << 1 << QSize(1920, 1032) << openbox << 1;
    QTest::newRow("1920x1080, 150 % wird 1") << 2 << QSize(1920, 1032) << openbox << 1;
    QTest::newRow("1920x1080, 300 % wird 1") << 3 << QSize(1920, 1032) << openbox << 1;
    QTest::newRow("1920x1200, 150 % wird 1") << 2 << QSize(1920, 1152) << openbox << 1;
    // 2560 x 1440 leaves 1392 pixels: 2 where the frame takes no more than 42 of them.
    QTest::newRow("2560x1440, Rahmen 21") << 2 << QSize(2560, 1392) << openbox << 2;
    QTest::newRow("2560x1440, Rahmen genau 42")
        << 2 << QSize(2560, 1392) << QMargins(0, 41, 0, 1) << 2;
    QTest::newRow("2560x1440, Rahmen 43") << 2 << QSize(2560, 1392) << QMargins(0, 42, 0, 1) << 1;
    QTest::newRow("2560x1440, Rahmen zu breit")
        << 2 << QSize(1337, 1392) << QMargins(1, 0, 1, 0) << 1;
    QTest::newRow("3840x2160, 150 % wird 2") << 2 << QSize(3840, 2112) << openbox << 2;
    QTest::newRow("3840x2160, 250 % wird 3") << 3 << QSize(3840, 2112) << openbox << 3;
    QTest::newRow("3840x2160, 400 % wird 3") << 4 << QSize(3840, 2112) << openbox << 3;
    QTest::newRow("2160x3840 hochkant, 300 %") << 3 << QSize(2160, 3792) << openbox << 3;
    QTest::newRow("1080x1920 hochkant, 200 % zu schmal") << 2 << QSize(1080, 1872) << openbox << 1;
    // Too small for the window even once: still 1.
    QTest::newRow("1280x720") << 1 << QSize(1280, 672) << openbox << 1;
    QTest::newRow("1280x720, 200 %") << 2 << QSize(1280, 672) << openbox << 1;
}

void TestSkalierungRegel::ganzerFaktor()
{
    QFETCH(int, desktop);
    QFETCH(QSize, arbeitsflaeche);
    QFETCH(QMargins, rahmen);
    QFETCH(int, faktor);
    QCOMPARE(entwurf::ganzerFaktor(desktop, {u"DP-1"_s, 1, arbeitsflaeche, rahmen}, hauptfenster),
             faktor);
}

void TestSkalierungRegel::desktopfaktor_data()
{
    QTest::addColumn<Umgebung>("umgebung");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<qreal>("systemfaktor");
    QTest::addColumn<int>("faktor");

    // The window system's scale, Xft.dpi or Windows' DPI over 96, rounded to the nearest.
    QTest::newRow("100 %") << Umgebung{} << "DP-1" << 0 << 1.0 << 1;
    QTest::newRow("125 % wird 100 %") << Umgebung{} << "DP-1" << 0 << 1.25 << 1;
    QTest::newRow("150 % wird 200 %") << Umgebung{} << "DP-1" << 0 << 1.5 << 2;
    QTest::newRow("175 % wird 200 %") << Umgebung{} << "DP-1" << 0 << 1.75 << 2;
    QTest::newRow("250 % wird 300 %") << Umgebung{} << "DP-1" << 0 << 2.5 << 3;
    // KDE Plasma's X11 session names each screen's scale; it takes precedence, as in Qt.
    QTest::newRow("KDE: DP-1=1.5")
        << Umgebung{{"QT_SCREEN_SCALE_FACTORS", "DP-1=1.5;"}} << "DP-1" << 0 << 1.0 << 2;
    QTest::newRow("KDE: der andere Schirm")
        << Umgebung{{"QT_SCREEN_SCALE_FACTORS", "DP-1=1.5;HDMI-1=3"}} << "HDMI-1" << 1 << 1.0 << 3;
    QTest::newRow("KDE: vor dem Systemfaktor")
        << Umgebung{{"QT_SCREEN_SCALE_FACTORS", "DP-1=1"}} << "DP-1" << 0 << 2.0 << 1;
    QTest::newRow("KDE: ungenannter Schirm")
        << Umgebung{{"QT_SCREEN_SCALE_FACTORS", "HDMI-1=3"}} << "DP-1" << 0 << 2.0 << 2;
    QTest::newRow("nach Platz") << Umgebung{{"QT_SCREEN_SCALE_FACTORS", "1;2"}} << "DP-1" << 1
                                << 1.0 << 2;
    QTest::newRow("unlesbar") << Umgebung{{"QT_SCREEN_SCALE_FACTORS", "DP-1=x"}} << "DP-1" << 0
                              << 2.0 << 2;
    // A global factor multiplies the screen's.
    QTest::newRow("QT_SCALE_FACTOR=2")
        << Umgebung{{"QT_SCALE_FACTOR", "2"}} << "DP-1" << 0 << 1.0 << 2;
    QTest::newRow("QT_SCALE_FACTOR=0.5 bei 200 %")
        << Umgebung{{"QT_SCALE_FACTOR", "0.5"}} << "DP-1" << 0 << 2.0 << 1;
    QTest::newRow("QT_SCALE_FACTOR=0.25 bleibt 1")
        << Umgebung{{"QT_SCALE_FACTOR", "0.25"}} << "DP-1" << 0 << 1.0 << 1;
    QTest::newRow("QT_ENABLE_HIGHDPI_SCALING=0")
        << Umgebung{{"QT_ENABLE_HIGHDPI_SCALING", "0"}} << "DP-1" << 0 << 2.0 << 1;
    QTest::newRow("QT_ENABLE_HIGHDPI_SCALING=0, doch genannt")
        << Umgebung{{"QT_ENABLE_HIGHDPI_SCALING", "0"}, {"QT_SCREEN_SCALE_FACTORS", "2"}} << "DP-1"
        << 0 << 1.0 << 2;
}

void TestSkalierungRegel::desktopfaktor()
{
    QFETCH(Umgebung, umgebung);
    QFETCH(QString, name);
    QFETCH(int, nummer);
    QFETCH(qreal, systemfaktor);
    QFETCH(int, faktor);
    setze(umgebung);
    QCOMPARE(entwurf::desktopfaktor({name, systemfaktor, {3840, 2112}, openbox}, nummer), faktor);
}

void TestSkalierungRegel::setzeFaktoren_data()
{
    QTest::addColumn<Umgebung>("umgebung");
    QTest::addColumn<QList<Schirm>>("schirme");
    // What Qt then finds: QT_SCREEN_SCALE_FACTORS, QT_SCALE_FACTOR, QT_ENABLE_HIGHDPI_SCALING;
    // "-" for a variable that is not set.
    QTest::addColumn<QStringList>("danach");

    const Schirm gross{u"DP-1"_s, 2, {3840, 2112}, openbox};
    const Schirm klein{u"HDMI-1"_s, 2, {1920, 1032}, openbox};
    QTest::newRow("zwei Schirme, 2 und 1")
        << Umgebung{} << QList<Schirm>{gross, klein} << QStringList{"DP-1=2;HDMI-1=1", "-", "-"};
    // Qt works out each screen's size as it comes to it, and takes the factors only from the
    // first other than 1 on.
    QTest::newRow("zwei Schirme, 1 und 2")
        << Umgebung{} << QList<Schirm>{klein, gross} << QStringList{"DP-1=2;HDMI-1=1", "-", "-"};
    QTest::newRow("KDE, globaler Faktor fällt weg")
        << Umgebung{{"QT_SCALE_FACTOR", "1.5"}, {"QT_SCREEN_SCALE_FACTORS", "DP-1=1.25"}}
        << QList<Schirm>{gross} << QStringList{"DP-1=2", "-", "-"};
    QTest::newRow("ohne Namen") << Umgebung{} << QList<Schirm>{{{}, 2, {3840, 2112}, openbox}}
                                << QStringList{"2", "-", "-"};
    // Qt takes a list of factors only once one of them is other than 1.
    QTest::newRow("überall 1") << Umgebung{{"QT_SCREEN_SCALE_FACTORS", "HDMI-1=1.5"}}
                               << QList<Schirm>{klein} << QStringList{"-", "-", "0"};
    QTest::newRow("kein Schirm bekannt")
        << Umgebung{{"QT_SCALE_FACTOR", "1.5"}} << QList<Schirm>{} << QStringList{"-", "1.5", "-"};
}

void TestSkalierungRegel::setzeFaktoren()
{
    QFETCH(Umgebung, umgebung);
    QFETCH(QList<Schirm>, schirme);
    QFETCH(QStringList, danach);
    setze(umgebung);
    entwurf::setzeFaktoren(schirme, hauptfenster);
    QStringList jetzt;
    for (const char *name : variablen)
        jetzt << (qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : u"-"_s);
    QCOMPARE(jetzt, danach);
}

QTEST_GUILESS_MAIN(TestSkalierungRegel)
#include "tst_skalierung_regel.moc"
