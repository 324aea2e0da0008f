// SPDX-License-Identifier: GPL-3.0-or-later
// Veltrana as installed and packed: cmake --install into a prefix of its own puts the program,
// its desktop entry, its AppStream metainfo, its icon at every size, its manual page, licence and
// change log where a desktop and Debian look for them; the entry and the metainfo pass their
// validators, name each other, the program and the icon, and compose into a software catalogue;
// the installed program starts on a desktop of its own; CPack packs the same files into a Debian
// package that lintian finds nothing to complain about; and two builds from copies of the sources
// in different folders give the same program and the same package, byte for byte.
#include "bildsatz.h"
#include "desktop.h"
#include "veltrana.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kennung = QStringLiteral("de.kalvemor.Veltrana");

// What is installed, relative to the prefix.
const QString programm = QStringLiteral("bin/veltrana");
const QString desktopdatei = "share/applications/" + kennung + ".desktop";
const QString metainfo = "share/metainfo/" + kennung + ".metainfo.xml";
const QString handbuchseite = QStringLiteral("share/man/man1/veltrana.1.gz");
const QString copyright = QStringLiteral("share/doc/veltrana/copyright");
const QString changelog = QStringLiteral("share/doc/veltrana/changelog.gz");
const QList<int> symbolgroessen{16, 22, 24, 32, 48, 64, 128, 256};
QString symboldatei(int groesse)
{
    return QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(groesse).arg(kennung);
}
QStringList installierteDateien()
{
    QStringList dateien{programm, desktopdatei, metainfo, handbuchseite, copyright, changelog};
    for (int groesse : symbolgroessen)
        dateien << symboldatei(groesse);
    return dateien;
}
const QStringList installiert = installierteDateien();

struct Lauf {
    int code = -1;
    QString ausgabe;
};

// Runs a tool to its end, in `ordner` if given; its output and error output together.
Lauf fuehreAus(const QString &werkzeug, const QStringList &argumente, const QString &ordner = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(ordner);
    p.start(werkzeug, argumente);
    if (!p.waitForStarted() || !p.waitForFinished(600000))
        return {-1, werkzeug + " läuft nicht zu Ende: " + p.errorString()};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAll())};
}

// The findings in a tool's report whose severity letter is one of `stufen` ("EW" for errors and
// warnings), each as its letter and tag: "W: no-manual-page".
QStringList befunde(const QString &ausgabe, const QString &stufen)
{
    const QRegularExpression befund("^\\s*([" + stufen + "]): (?:\\S+: )?([\\w-]+)",
                                    QRegularExpression::MultilineOption);
    QStringList gefunden;
    for (const QRegularExpressionMatch &m : befund.globalMatch(ausgabe))
        gefunden << m.captured(1) + ": " + m.captured(2);
    return gefunden;
}

// The entries of the desktop entry's main group.
QMap<QString, QString> eintraege(const QString &pfad)
{
    QFile datei(pfad);
    QMap<QString, QString> werte;
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return werte;
    bool hauptgruppe = false;
    for (const QString &zeile : QString::fromUtf8(datei.readAll()).split('\n')) {
        if (zeile.startsWith('['))
            hauptgruppe = zeile == u"[Desktop Entry]";
        else if (hauptgruppe && zeile.contains('='))
            werte.insert(zeile.section('=', 0, 0), zeile.section('=', 1));
    }
    return werte;
}

// The texts of the metainfo's elements named in `namen`, each under its name and, where it
// carries them, its type and language: "summary", "summary[de]", "url[homepage]".
QMap<QString, QString> elemente(const QString &pfad, const QStringList &namen)
{
    QFile datei(pfad);
    QMap<QString, QString> werte;
    if (!datei.open(QIODevice::ReadOnly))
        return werte;
    QXmlStreamReader xml(&datei);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || !namen.contains(xml.name()))
            continue;
        QString schluessel = xml.name().toString();
        for (const QString &merkmal : {u"type"_s, u"xml:lang"_s, u"version"_s}) {
            if (xml.attributes().hasAttribute(merkmal))
                schluessel += '[' + xml.attributes().value(merkmal).toString() + ']';
        }
        werte.insert(schluessel,
                     xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
    }
    return werte;
}

// A gzip-packed text, unpacked.
QString entpackt(const QString &pfad) { return fuehreAus("gzip", {"-dc", pfad}).ausgabe; }

// sRGB's transfer function and its inverse, for values from 0 to 1.
double linear(double wert)
{
    return wert <= 0.04045 ? wert / 12.92 : std::pow((wert + 0.055) / 1.055, 2.4);
}
double kodiert(double wert)
{
    return wert <= 0.0031308 ? wert * 12.92 : 1.055 * std::pow(wert, 1 / 2.4) - 0.055;
}

// `bild` shrunk to `seite` pixels square by averaging, for each new pixel, the area of the
// picture it covers, in linear light and weighted by opacity.
QImage flaechenmittel(const QImage &bild, int seite)
{
    const double schritt = double(bild.width()) / seite;
    QImage klein(seite, seite, QImage::Format_ARGB32);
    for (int y = 0; y < seite; ++y) {
        for (int x = 0; x < seite; ++x) {
            double farbe[3] = {}, deckung = 0;
            for (int v = 0; v < bild.height(); ++v) {
                const double hoehe =
                    std::min(v + 1.0, (y + 1) * schritt) - std::max(double(v), y * schritt);
                for (int u = 0; u < bild.width() && hoehe > 0; ++u) {
                    const double breite =
                        std::min(u + 1.0, (x + 1) * schritt) - std::max(double(u), x * schritt);
                    if (breite <= 0)
                        continue;
                    const QRgb punkt = bild.pixel(u, v);
                    const double gewicht = breite * hoehe * qAlpha(punkt) / 255.0;
                    farbe[0] += gewicht * linear(qRed(punkt) / 255.0);
                    farbe[1] += gewicht * linear(qGreen(punkt) / 255.0);
                    farbe[2] += gewicht * linear(qBlue(punkt) / 255.0);
                    deckung += gewicht;
                }
            }
            const auto kanal = [&](double summe) {
                return deckung > 0 ? int(std::lround(255 * kodiert(summe / deckung))) : 0;
            };
            klein.setPixel(x, y,
                           qRgba(kanal(farbe[0]), kanal(farbe[1]), kanal(farbe[2]),
                                 int(std::lround(255 * deckung / (schritt * schritt)))));
        }
    }
    return klein;
}

// Copies the sources as the working tree has them, without what git ignores, keeping their times.
Lauf kopiereQuellen(const QString &ziel)
{
    return fuehreAus("sh",
                     {"-c",
                      "git ls-files -z --cached --others --exclude-standard | "
                      "tar --null -T - -cf - | tar -xf - -C \"$0\"",
                      ziel},
                     VELTRANA_QUELLORDNER);
}

} // namespace

class TestInstallation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void dateien();
    void desktopEintrag();
    void metainfoDatei();
    void katalog();
    void symbole_data();
    void symbole();
    void installiertesProgrammStartet();
    void debianPaket();
    void lintian();
    void begleittexte();
    void zweiBautenGleich();

private:
    QString pfad(const QString &relativ) const { return QDir(m_praefix.path()).filePath(relativ); }

    QTemporaryDir m_praefix;
    QTemporaryDir m_paketordner;
    QString m_paket;
};

void TestInstallation::initTestCase()
{
    QVERIFY(m_praefix.isValid());
    const Lauf lauf =
        fuehreAus(CMAKE_PROGRAMM, {"--install", VELTRANA_BAUORDNER, "--prefix", m_praefix.path()});
    QVERIFY2(lauf.code == 0, qPrintable(lauf.ausgabe));

    QVERIFY(m_paketordner.isValid());
    const Lauf cpack =
        fuehreAus(CPACK_PROGRAMM, {"-G", "DEB", "--config", VELTRANA_BAUORDNER "/CPackConfig.cmake",
                                   "-B", m_paketordner.path()});
    QVERIFY2(cpack.code == 0, qPrintable(cpack.ausgabe));
    const QStringList pakete = QDir(m_paketordner.path()).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(pakete, QStringList{"veltrana_1.02_amd64.deb"});
    m_paket = QDir(m_paketordner.path()).filePath(pakete.first());
}

void TestInstallation::dateien()
{
    for (const QString &datei : installiert)
        QVERIFY2(QFileInfo(pfad(datei)).isFile(), qPrintable(datei + " fehlt"));
    QVERIFY(QFileInfo(pfad(programm)).isExecutable());
}

// desktop-file-validate finds nothing to say, and the entry starts the installed program by its
// name and shows the installed icon. Its texts are English, with German translations.
void TestInstallation::desktopEintrag()
{
    const Lauf lauf = fuehreAus("desktop-file-validate", {pfad(desktopdatei)});
    QVERIFY2(lauf.code == 0 && lauf.ausgabe.isEmpty(), qPrintable(lauf.ausgabe));

    const QMap<QString, QString> werte = eintraege(pfad(desktopdatei));
    QCOMPARE(werte.value("Type"), "Application");
    QCOMPARE(werte.value("Exec").section(' ', 0, 0), QFileInfo(programm).fileName());
    QCOMPARE(werte.value("Icon"), kennung);
    QCOMPARE(werte.value("Name[de]"), werte.value("Name"));
    for (const char *schluessel : {"GenericName", "Comment", "Keywords"}) {
        const QString englisch = werte.value(schluessel);
        const QString deutsch = werte.value(QLatin1String(schluessel) + "[de]");
        QVERIFY2(!englisch.isEmpty() && !deutsch.isEmpty() && englisch != deutsch, schluessel);
    }
    QVERIFY(werte.value("Keywords").contains(u"Croatia;"));
    QVERIFY(werte.value("Keywords[de]").contains(u"Kroatien;"));
}

// appstreamcli validates the metainfo pedantically without the network and finds neither errors
// nor warnings; what it notes below them (the capital letter in the ID, which the desktop entry's
// name has too; the <developer> element, unknown to AppStream 0.16, or developer_name beside it,
// deprecated since 1.0) differs from one AppStream to the next. The metainfo names the
// desktop entry it belongs to, the program it provides, the licences, the home page and the bug
// tracker, and the release with its notes; its short texts are English with German translations,
// none longer than software centres show.
void TestInstallation::metainfoDatei()
{
    const Lauf lauf =
        fuehreAus("appstreamcli", {"validate", "--pedantic", "--no-net", pfad(metainfo)});
    QVERIFY2(lauf.code == 0 && befunde(lauf.ausgabe, "EW").isEmpty(), qPrintable(lauf.ausgabe));

    const QMap<QString, QString> werte =
        elemente(pfad(metainfo), {"id", "launchable", "binary", "metadata_license",
                                  "project_license", "summary", "developer", "url", "release"});
    QCOMPARE(werte.value("id"), kennung);
    QCOMPARE(werte.value("launchable[desktop-id]"), QFileInfo(desktopdatei).fileName());
    QCOMPARE(werte.value("binary"), QFileInfo(programm).fileName());
    QCOMPARE(werte.value("metadata_license"), "CC0-1.0");
    QCOMPARE(werte.value("project_license"), "GPL-3.0-or-later");
    QCOMPARE(werte.value("developer"), "Kalvemor");
    QVERIFY(werte.value("url[homepage]").startsWith(u"https://"));
    QVERIFY(werte.value("url[bugtracker]").startsWith(u"https://"));
    QVERIFY(werte.value("release[1.02]").contains(u"GNU General Public License"));
    QVERIFY(werte.value("release[1.02]").contains(u"Version 3 oder später"));
    const QString englisch = werte.value("summary");
    const QString deutsch = werte.value("summary[de]");
    QVERIFY2(englisch.contains(u"Croatian") && deutsch.contains(u"kroatischen"),
             qPrintable(englisch + " / " + deutsch));
    QVERIFY2(englisch.size() <= 35 && deutsch.size() <= 35, qPrintable(englisch + " / " + deutsch));
}

// appstreamcli compose, as a distribution builds its software catalogue, takes the installed
// files into the catalogue with the icon and warns of nothing.
void TestInstallation::katalog()
{
    QTemporaryDir ergebnis;
    QVERIFY(ergebnis.isValid());
    const Lauf lauf =
        fuehreAus("appstreamcli",
                  {"compose", "--no-net", "--no-color", "--print-report=full", "--prefix=/",
                   "--origin=veltrana", "--result-root=" + ergebnis.path(), m_praefix.path()});
    QVERIFY2(lauf.code == 0, qPrintable(lauf.ausgabe));
    QVERIFY2(befunde(lauf.ausgabe, "EW").isEmpty(), qPrintable(lauf.ausgabe));

    const QString katalog = entpackt(ergebnis.filePath("share/swcatalog/xml/veltrana.xml.gz"));
    QVERIFY2(katalog.contains("<id>" + kennung + "</id>"), qPrintable(katalog));
    // The catalogue names the cached icon's file, whose format is the composer's choice: PNG
    // for AppStream 0.16 and 1.0, JPEG XL for 1.2.
    const auto symbol =
        QRegularExpression(R"(<icon type="cached" width="64" height="64">([^<]+)</icon>)")
            .match(katalog);
    QVERIFY2(symbol.hasMatch(), qPrintable(katalog));
    QVERIFY(symbol.captured(1).startsWith(kennung + '.'));
    QVERIFY(QFileInfo::exists(
        ergebnis.filePath("share/swcatalog/icons/veltrana/64x64/" + symbol.captured(1))));
}

void TestInstallation::symbole_data()
{
    QTest::addColumn<int>("groesse");
    for (int groesse : symbolgroessen)
        QTest::addRow("%d", groesse) << groesse;
}

// From 32 pixels up each size of the icon is the main window's lighthouse with every pixel
// repeated, at 48 every even row and column twice and every odd one once. Below 32 each pixel is
// the average of the area of the lighthouse it covers, in linear light, give or take the rounding
// of Qt's colour conversions.
void TestInstallation::symbole()
{
    QFETCH(int, groesse);

    const QImage bild = QImage(pfad(symboldatei(groesse))).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(bild.size(), QSize(groesse, groesse));
    const QImage leuchtturm = Bildsatz::fenstersymbol(Fenstersymbol::Leuchtturm)
                                  .pixmap(32, 32)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
    if (groesse >= 32) {
        for (int y = 0; y < groesse; ++y) {
            for (int x = 0; x < groesse; ++x) {
                if (bild.pixel(x, y) != leuchtturm.pixel(x * 32 / groesse, y * 32 / groesse))
                    QFAIL(qPrintable(QStringLiteral("Pixel %1,%2").arg(x).arg(y)));
            }
        }
        return;
    }
    const QImage erwartet = flaechenmittel(leuchtturm, groesse);
    for (int y = 0; y < groesse; ++y) {
        for (int x = 0; x < groesse; ++x) {
            const QRgb ist = bild.pixel(x, y);
            const QRgb soll = erwartet.pixel(x, y);
            const int abstand = std::max(
                {std::abs(qRed(ist) - qRed(soll)), std::abs(qGreen(ist) - qGreen(soll)),
                 std::abs(qBlue(ist) - qBlue(soll)), std::abs(qAlpha(ist) - qAlpha(soll))});
            if (abstand > 2) {
                QFAIL(qPrintable(QStringLiteral("Pixel %1,%2: #%3 statt #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(ist, 8, 16, QChar('0'))
                                     .arg(soll, 8, 16, QChar('0'))));
            }
        }
    }
}

void TestInstallation::installiertesProgrammStartet()
{
    Desktop desktop;
    QVERIFY2(desktop.fehler().isEmpty(), qPrintable(desktop.fehler()));
    QProcess &veltrana = desktop.starte(pfad(programm));
    const quint32 id = veltrana::warteAufHauptfenster(desktop);
    QVERIFY2(id, "das installierte Programm zeigt sein Hauptfenster nicht");
    QCOMPARE(desktop.innenflaeche(id).size(), QSize(668, 675));
    desktop.schliesse(id);
    QVERIFY(Desktop::warteBis([&] { return veltrana.state() == QProcess::NotRunning; }));
    QCOMPARE(veltrana.exitStatus(), QProcess::NormalExit);
    QCOMPARE(veltrana.exitCode(), 0);
}

// The package holds the installed files under /usr, packed with xz. It depends on the libraries
// the program links, Qt's among them, recommends the fonts its windows ask for, and names its
// section, home page and a maintainer with an address.
void TestInstallation::debianPaket()
{
    const Lauf inhalt = fuehreAus("dpkg-deb", {"--contents", m_paket});
    QCOMPARE(inhalt.code, 0);
    for (const QString &datei : installiert) {
        QVERIFY2(inhalt.ausgabe.contains(QRegularExpression(" \\./usr/" + datei + "$",
                                                            QRegularExpression::MultilineOption)),
                 qPrintable(datei + " fehlt im Paket:\n" + inhalt.ausgabe));
    }
    const Lauf teile = fuehreAus("ar", {"t", m_paket});
    QVERIFY2(teile.ausgabe.split('\n').contains(u"data.tar.xz"), qPrintable(teile.ausgabe));

    const Lauf felder = fuehreAus("dpkg-deb", {"--field", m_paket, "Package", "Version", "Section",
                                               "Maintainer", "Homepage", "Depends", "Recommends"});
    QCOMPARE(felder.code, 0);
    for (const QString &feld :
         {u"Package: veltrana\n"_s, u"Version: 1.02\n"_s, u"Section: education\n"_s,
          u"Recommends: fonts-liberation2 | fonts-liberation, fonts-dejavu-core\n"_s}) {
        QVERIFY2(felder.ausgabe.contains(feld), qPrintable(feld + " fehlt in:\n" + felder.ausgabe));
    }
    QVERIFY2(felder.ausgabe.contains(QRegularExpression("^Maintainer: .+ <[^ ]+@[^ ]+>$",
                                                        QRegularExpression::MultilineOption)),
             qPrintable(felder.ausgabe));
    QVERIFY2(felder.ausgabe.contains(
                 QRegularExpression("^Homepage: https://", QRegularExpression::MultilineOption)),
             qPrintable(felder.ausgabe));
    QVERIFY2(felder.ausgabe.contains("libqt6widgets6") && felder.ausgabe.contains("libqt6gui6") &&
                 !felder.ausgabe.contains("qt6-qpa-plugins"),
             qPrintable(felder.ausgabe));
}

// lintian, as pedantic as it gets, finds neither errors nor warnings: among what it checks are
// the description, the maintainer's address, licence, change log and manual page, the program's
// hardening, and that it carries no notes of its compilers.
void TestInstallation::lintian()
{
    const Lauf lauf = fuehreAus("lintian", {"--pedantic", "--display-info", m_paket});
    QVERIFY2(lauf.code == 0 && befunde(lauf.ausgabe, "EW").isEmpty(), qPrintable(lauf.ausgabe));
}

// The copyright file says in Debian's machine-readable form that the program is under the GPL,
// version 3 or later, and its metadata under CC0; the change log's last entry is this version;
// the manual page says what the program is, that it takes no options, and where its desktop
// entry is.
void TestInstallation::begleittexte()
{
    QFile datei(pfad(copyright));
    QVERIFY(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString lizenzen = QString::fromUtf8(datei.readAll());
    QVERIFY(lizenzen.startsWith(
        u"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    QVERIFY(lizenzen.contains(u"\nFiles: *\n"));
    QVERIFY(lizenzen.contains(u"\nLicense: GPL-3.0-or-later\n"));
    QVERIFY(lizenzen.contains(u"\nLicense: CC0-1.0\n"));

    QVERIFY(entpackt(pfad(changelog)).startsWith(u"veltrana (1.02) "));

    const Lauf handbuch = fuehreAus("man", {"-l", "-E", "UTF-8", "-P", "cat", pfad(handbuchseite)});
    QCOMPARE(handbuch.code, 0);
    const QString text = handbuch.ausgabe.simplified();
    QVERIFY2(text.contains(u"veltrana - harbour guide to the Croatian coast"), qPrintable(text));
    QVERIFY2(text.contains(u"takes no options"), qPrintable(text));
    QVERIFY2(text.contains("/usr/" + desktopdatei), qPrintable(text));
}

// Two builds of only what the package needs, from copies of the sources in folders of different
// depth, give the same program and the same package.
void TestInstallation::zweiBautenGleich()
{
    QTemporaryDir erster, zweiter;
    QVERIFY(erster.isValid() && zweiter.isValid());
    QByteArrayList programme, pakete;
    for (const QString &ordner : {erster.path(), zweiter.filePath("tiefer/gelegen")}) {
        const QString quellen = ordner + "/quellen", bau = ordner + "/bau";
        QVERIFY(QDir().mkpath(quellen));
        Lauf lauf = kopiereQuellen(quellen);
        QVERIFY2(lauf.code == 0, qPrintable(lauf.ausgabe));
        for (const QStringList &schritt :
             {QStringList{"-S", quellen, "-B", bau, "-DBUILD_TESTING=OFF"},
              QStringList{"--build", bau, "-j2"}}) {
            lauf = fuehreAus(CMAKE_PROGRAMM, schritt);
            QVERIFY2(lauf.code == 0, qPrintable(lauf.ausgabe));
        }
        lauf = fuehreAus(CPACK_PROGRAMM, {"-G", "DEB"}, bau);
        QVERIFY2(lauf.code == 0, qPrintable(lauf.ausgabe));

        QFile programm(bau + "/app/veltrana"), paket(bau + "/veltrana_1.02_amd64.deb");
        QVERIFY(programm.open(QIODevice::ReadOnly) && paket.open(QIODevice::ReadOnly));
        programme << programm.readAll();
        pakete << paket.readAll();
    }
    QVERIFY(!programme[0].isEmpty() && !pakete[0].isEmpty());
    QVERIFY2(programme[0] == programme[1], "die Programme unterscheiden sich");
    QVERIFY2(pakete[0] == pakete[1], "die Pakete unterscheiden sich");
}

QTEST_MAIN(TestInstallation)
#include "tst_installation.moc"
