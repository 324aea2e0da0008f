// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the three windows reads well on the palettes a desktop hands the program, as
// measured from the screen's pixels: Qt's own light palette; through Qt's GTK theme the palettes
// of Adwaita's dark style and of the HighContrast theme, named by the environment or, as on GNOME,
// by XSETTINGS and the settings portal; and through KDE's platform theme Breeze's light and dark
// colour schemes. The windows stand on the ground that the palette gives, as a Qt program of its
// own (palettenfrage) is handed it on the same desktop, and whichever Qt release hands it over. On
// the light palette the coloured texts show exactly the designed colours, on the dark one the same
// hues, and where a wish for high contrast reaches Qt the palette's own text colour, also when the
// wish changes while the program runs. The pictures stay as stored on every palette.
#include "bildsatz.h"
#include "desktop.h"
#include "textfarbe.h"
#include "veltrana.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

using namespace veltrana;
using entwurf::kontrast;

namespace {

constexpr QRgb blau = qRgb(0, 0, 192);
constexpr QRgb marineblau = qRgb(0, 0, 128);

// A text in a window's client area, and the colour it is designed in; 0 for the palette's.
struct Text {
    const char *name;
    QRect stelle;
    QRgb entworfen = 0;
};

const Text hauptfenstertexte[] = {
    {"Label2", {172, 32, 337, 33}, marineblau},
    {"Label3", {176, 64, 329, 17}},
    {"Label1", feldtexte[0], blau},
    {"LabelTel", feldtexte[1], blau},
    {"LabelFax", feldtexte[2], blau},
    {"LabelLiegeplatz", feldtexte[3], blau},
    {"LabelTiefgang", feldtexte[4], blau},
    {"LabelOffen", feldtexte[5], blau},
    {"Label4", {40, 648, 577, 17}},
    {"Frame1", {32, 331, 64, 16}},
    {"Frame2", {32, 419, 62, 16}},
    {"Command1", {212, 604, 105, 25}},
    {"Command2", {340, 604, 105, 25}},
    // The list's rows above the selected one; the selected row is drawn in the palette's own
    // highlight colours.
    {"List1", {27, 131, 210, 118}},
};
const Text legendentexte[] = {
    {"Label1", {144, 48, 289, 41}, marineblau},
    {"LabelSymbol", legendeBedeutung, marineblau},
    {"Frame1", {232, 243, 56, 16}},
    {"Command1", {324, 380, 169, 25}},
};
const Text dialogtexte[] = {
    {"Label1", {28, 16, 345, 65}},
    {"AbbrechenButton", {100, 108, 89, 17}},
    {"OKButton", {220, 108, 89, 17}},
};

// The ground of a place is its most common colour; its text the pixel that stands out most
// against the ground. Anti-aliased edges lie between the two, so that pixel is the text's own
// colour, where the glyph covers it whole.
struct Messung {
    QRgb grund = 0, text = 0;
};

Messung miss(const QImage &bild)
{
    QHash<QRgb, int> anzahl;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x)
            ++anzahl[bild.pixel(x, y)];
    }
    Messung m;
    m.grund = std::max_element(anzahl.keyValueBegin(), anzahl.keyValueEnd(), [](auto a, auto b) {
                  return a.second < b.second;
              })->first;
    m.text = m.grund;
    for (auto i = anzahl.keyBegin(); i != anzahl.keyEnd(); ++i) {
        if (kontrast(*i, m.grund) > kontrast(m.text, m.grund))
            m.text = *i;
    }
    return m;
}

QString farbe(QRgb f) { return QColor(f).name(); }

// What a Qt program is handed on the desktop in that environment, as palettenfrage prints it: a
// window's ground and text, and whether Qt tells of a wish for high contrast.
struct Palette {
    QRgb grund = 0, text = 0;
    bool hoherKontrast = false;
    bool operator==(const Palette &) const = default;
};

std::optional<Palette> frage(Desktop &desktop, const QProcessEnvironment &umgebung,
                             const QStringList &argumente = {})
{
    QProcess &prozess = desktop.starte(PALETTENFRAGE, argumente, umgebung);
    if (!Desktop::warteBis([&] { return prozess.state() == QProcess::NotRunning; }) ||
        prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0)
        return std::nullopt;
    const QStringList zeilen = QString::fromLatin1(prozess.readAllStandardOutput()).split('\n');
    if (zeilen.size() != 4 || !zeilen[3].isEmpty() ||
        (zeilen[2] != "hoch" && zeilen[2] != "normal"))
        return std::nullopt;
    const QColor grund = QColor::fromString(zeilen[0]), text = QColor::fromString(zeilen[1]);
    if (!grund.isValid() || !text.isValid())
        return std::nullopt;
    return Palette{grund.rgb(), text.rgb(), zeilen[2] == "hoch"};
}

// Serves the GTK theme's name as the desktop's XSETTINGS value Net/ThemeName, as GNOME's settings
// daemon does; whether it is served.
bool xsettings(Desktop &desktop, const QString &thema)
{
    const QString datei = QDir(desktop.arbeitsordner()).filePath("xsettingsd.conf");
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(QStringLiteral("Net/ThemeName \"%1\"\n").arg(thema).toUtf8()) < 0)
        return false;
    f.close();
    QProcess &dienst = desktop.starte("xsettingsd", {"-c", datei});
    QByteArray meldungen;
    return Desktop::warteBis([&] {
        meldungen += dienst.readAllStandardError();
        return meldungen.contains("Took ownership of selection _XSETTINGS_S0");
    });
}

// A GNOME desktop on X11 with that GTK theme: its settings daemon names the theme to every
// program as an XSETTINGS value, its settings portal passes the wish for high contrast on, and
// Qt picks its GTK theme on a GNOME desktop by itself.
bool gnome(Desktop &desktop, QProcessEnvironment &umgebung, const QString &thema,
           bool hoherKontrast)
{
    desktop.einstellen("org.gnome.desktop.a11y.interface", "high-contrast",
                       hoherKontrast ? "true" : "false");
    const QString fehler = desktop.starteEinstellungsportal();
    if (!fehler.isEmpty()) {
        qWarning().noquote() << fehler;
        return false;
    }
    umgebung.insert("XDG_CURRENT_DESKTOP", "GNOME");
    return xsettings(desktop, thema);
}

// Where KDE keeps a colour scheme.
QString farbschemadatei(const QString &farbschema)
{
    return "/usr/share/color-schemes/" + farbschema + ".colors";
}

// A KDE colour scheme's ground of windows.
QRgb fensterfarbe(const QString &farbschema)
{
    const QSettings schema(farbschemadatei(farbschema), QSettings::IniFormat);
    const QStringList rgb = schema.value("Colors:Window/BackgroundNormal").toStringList();
    return rgb.size() == 3 ? qRgb(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()) : 0;
}

// A Plasma desktop with that colour scheme, which Plasma's settings copy into kdeglobals in the
// home folder; KDE's platform theme, or Qt's own KDE theme where that is not installed, reads it.
bool kde(Desktop &desktop, QProcessEnvironment &umgebung, const QString &farbschema)
{
    const QDir heim(desktop.heim());
    if (!heim.mkpath(".config") ||
        !QFile::copy(farbschemadatei(farbschema), heim.filePath(".config/kdeglobals")))
        return false;
    umgebung.insert("XDG_CURRENT_DESKTOP", "KDE");
    umgebung.insert("KDE_FULL_SESSION", "true");
    umgebung.insert("KDE_SESSION_VERSION", QString::number(QT_VERSION_MAJOR));
    return true;
}

} // namespace

class TestKontraste : public QObject {
    Q_OBJECT

private slots:
    void paletten_data()
    {
        QTest::addColumn<QString>("weg");    // how the desktop names its theme, if at all
        QTest::addColumn<QString>("thema");  // the GTK theme's or KDE colour scheme's name
        QTest::addColumn<bool>("dunkel");    // whether the palette has light text on a dark ground
        QTest::addColumn<QString>("farben"); // of the coloured texts
        QTest::newRow("hell") << QString() << QString() << false << "entworfen";
        QTest::newRow("Adwaita dunkel, GTK_THEME") << "GTK_THEME"
                                                   << "Adwaita:dark" << true << "Farbton";
        QTest::newRow("Adwaita dunkel, GNOME") << "GNOME"
                                               << "Adwaita-dark" << true << "Farbton";
        // Under the HighContrast theme Qt's GTK theme hands programs a light palette: Qt's own or,
        // in newer Qt releases, one taken from the theme.
        QTest::newRow("HighContrast, GTK_THEME") << "GTK_THEME"
                                                 << "HighContrast" << false << "hoherKontrast";
        QTest::newRow("HighContrast, GNOME") << "GNOME"
                                             << "HighContrast" << false << "hoherKontrast";
        QTest::newRow("Breeze hell, KDE") << "KDE"
                                          << "BreezeLight" << false << "entworfen";
        QTest::newRow("Breeze dunkel, KDE") << "KDE"
                                            << "BreezeDark" << true << "Farbton";
    }

    void paletten()
    {
        QFETCH(QString, weg);
        QFETCH(QString, thema);
        QFETCH(bool, dunkel);
        QFETCH(QString, farben);
        Desktop desktop;
        QVERIFY2(desktop.fehler().isEmpty(), qPrintable(desktop.fehler()));
        QProcessEnvironment umgebung = desktop.umgebung();
        if (weg == "GTK_THEME")
            umgebung = gtkThema(umgebung, thema);
        if (weg == "GNOME")
            QVERIFY(gnome(desktop, umgebung, thema, farben == "hoherKontrast"));
        if (weg == "KDE") {
            if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                               "/platformthemes/KDEPlasmaPlatformTheme6.so"))
                QSKIP("KDE's platform theme for Qt 6 is not installed: Debian 12 has it for Qt 5 "
                      "only");
            QVERIFY(kde(desktop, umgebung, thema));
        }
        // What the desktop hands a Qt program here. A dark palette comes only where the theme
        // took effect, so its light text shows that the theme's name reached Qt.
        const std::optional<Palette> palette = frage(
            desktop, umgebung, farben == "hoherKontrast" ? QStringList{"hoch"} : QStringList{});
        QVERIFY2(palette, "palettenfrage nennt keine Palette");
        const QString gegeben = QStringLiteral("Palette: %1 auf %2, Kontrast %3")
                                    .arg(farbe(palette->text), farbe(palette->grund),
                                         palette->hoherKontrast ? "hoch" : "normal");
        qInfo().noquote() << gegeben;
        const QRgb schwarz = qRgb(0, 0, 0);
        const bool helleSchrift =
            kontrast(palette->text, schwarz) > kontrast(palette->grund, schwarz);
        QVERIFY2(helleSchrift == dunkel, qPrintable(gegeben));
        if (weg == "KDE")
            QCOMPARE(farbe(palette->grund), farbe(fensterfarbe(thema)));
        // The wish for high contrast reaches Qt where Qt tells of it, or where Qt hands over the
        // HighContrast theme's palette rather than its own plain one; only then can the program
        // follow it.
        bool hoherKontrast = false;
        if (farben == "hoherKontrast") {
            const std::optional<Palette> schlicht = frage(desktop, desktop.umgebung());
            QVERIFY(schlicht);
            hoherKontrast = palette->hoherKontrast || *palette != *schlicht;
        }
        QProcess &veltrana = desktop.starte(programm, {}, umgebung);

        const quint32 haupt = warteAufHauptfenster(desktop);
        QVERIFY(haupt);
        QVERIFY(zeigeCres(desktop, haupt));
        const QImage hauptbild = desktop.ruhigeAufnahme(haupt);
        const quint32 legendenfenster = zeigeBedeutung(desktop);
        QVERIFY(legendenfenster);
        const QImage legendenbild = desktop.ruhigeAufnahme(legendenfenster);
        const quint32 dialogfenster = oeffne(desktop, dialog);
        QVERIFY(dialogfenster);
        const QImage dialogbild = desktop.ruhigeAufnahme(dialogfenster);
        desktop.tasten({"Return"});
        QVERIFY(Desktop::warteBis([&] { return veltrana.state() == QProcess::NotRunning; }));

        QCOMPARE(farbe(hauptbild.pixel(leereZelle.center())), farbe(palette->grund));

        const std::pair<const QImage &, std::span<const Text>> fenster[] = {
            {hauptbild, hauptfenstertexte},
            {legendenbild, legendentexte},
            {dialogbild, dialogtexte}};
        for (const auto &[bild, texte] : fenster) {
            for (const Text &t : texte) {
                const Messung m = miss(bild.copy(t.stelle));
                const QString was = QStringLiteral("%1: %2 auf %3, %4:1")
                                        .arg(t.name, farbe(m.text), farbe(m.grund))
                                        .arg(kontrast(m.text, m.grund), 0, 'f', 2);
                qInfo().noquote() << was;
                QVERIFY2(kontrast(m.text, m.grund) >= entwurf::lesbar, qPrintable(was));
                if (!t.entworfen)
                    continue;
                if (farben == "entworfen" || (farben == "hoherKontrast" && !hoherKontrast))
                    QVERIFY2(m.text == t.entworfen, qPrintable(was));
                else if (hoherKontrast)
                    QVERIFY2(m.text == palette->text, qPrintable(was));
                else if (farben == "Farbton")
                    QVERIFY2(QColor(m.text).hslHue() == QColor(t.entworfen).hslHue(),
                             qPrintable(was));
            }
        }

        // The pictures as stored, whatever the palette.
        const auto gespeichert = [](const QPixmap &p) {
            return p.toImage().convertToFormat(QImage::Format_RGB32);
        };
        for (std::size_t i = 0; i < alleInfrastrukturen.size(); ++i)
            QCOMPARE(hauptbild.copy(einrichtungen[i]),
                     gespeichert(Bildsatz::bild(alleInfrastrukturen[i])));
        for (std::size_t i = 0; i < alleFeldsymbole.size(); ++i)
            QCOMPARE(hauptbild.copy(feldsymbole[i]),
                     gespeichert(Bildsatz::bild(alleFeldsymbole[i])));
        QCOMPARE(legendenbild.copy(legendeWerkstatt),
                 gespeichert(Bildsatz::bild(Infrastruktur::Werkstatt)));
    }

    // GNOME's switch for high contrast, turned on and off again while the program runs: where Qt
    // passes the wish on, the main window's coloured texts take the palette's text colour, and
    // then show exactly the designed colours again.
    void kontrastwunschZurLaufzeit()
    {
        Desktop desktop;
        QVERIFY2(desktop.fehler().isEmpty(), qPrintable(desktop.fehler()));
        QProcessEnvironment umgebung = desktop.umgebung();
        QVERIFY(gnome(desktop, umgebung, "Adwaita", false));
        desktop.starte(programm, {}, umgebung);
        const quint32 haupt = warteAufHauptfenster(desktop);
        QVERIFY(haupt);
        QVERIFY(zeigeCres(desktop, haupt));
        // Whether every coloured text shows in the colour that `farbe` gives for its design.
        QString gesehen;
        const auto alleIn = [&](const std::function<QRgb(QRgb)> &farbeFuer) {
            const QImage bild = desktop.ruhigeAufnahme(haupt);
            gesehen.clear();
            bool ja = true;
            for (const Text &t : hauptfenstertexte) {
                if (!t.entworfen)
                    continue;
                const QRgb text = miss(bild.copy(t.stelle)).text;
                gesehen += QStringLiteral("%1: %2 ").arg(t.name, farbe(text));
                ja = ja && text == farbeFuer(t.entworfen);
            }
            return ja;
        };
        const auto entworfen = [](QRgb e) { return e; };
        QVERIFY2(alleIn(entworfen), qPrintable(gesehen));

        desktop.einstellen("org.gnome.desktop.a11y.interface", "high-contrast", "true");
        const std::optional<Palette> palette = frage(desktop, umgebung, {"hoch"});
        QVERIFY(palette);
        qInfo() << "Qt nennt hohen Kontrast:" << palette->hoherKontrast;
        const auto hoch = [&](QRgb e) { return palette->hoherKontrast ? palette->text : e; };
        QVERIFY2(Desktop::warteBis([&] { return alleIn(hoch); }), qPrintable(gesehen));

        desktop.einstellen("org.gnome.desktop.a11y.interface", "high-contrast", "false");
        QVERIFY2(Desktop::warteBis([&] { return alleIn(entworfen); }), qPrintable(gesehen));
    }
};

QTEST_MAIN(TestKontraste)
#include "tst_kontraste.moc"
