// SPDX-License-Identifier: GPL-3.0-or-later
// Veltrana as installed: cmake --install into a prefix of its own puts the program, its desktop
// entry, its AppStream metainfo and its icon where a desktop looks for them; both files pass
// their validators and name each other, the program, and the icon; the installed program starts on
// a desktop of its own; and CPack packs the same files into a Debian package.
#include "bildsatz.h"
#include "desktop.h"
#include "veltrana.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString kennung = QStringLiteral("de.kalvemor.Veltrana");

// What is installed, relative to the prefix.
const QString programm = QStringLiteral("bin/veltrana");
const QString desktopdatei = "share/applications/" + kennung + ".desktop";
const QString metainfo = "share/metainfo/" + kennung + ".metainfo.xml";
QString symboldatei(int groesse)
{
    return QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(groesse).arg(kennung);
}
const QStringList installiert{programm,        desktopdatei,    metainfo,
                              symboldatei(32), symboldatei(64), symboldatei(128)};

struct Lauf {
    int code = -1;
    QString ausgabe;
};

// Runs a tool to its end; its output and error output together.
Lauf fuehreAus(const QString &werkzeug, const QStringList &argumente)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(werkzeug, argumente);
    if (!p.waitForStarted() || !p.waitForFinished(600000))
        return {-1, werkzeug + " läuft nicht zu Ende: " + p.errorString()};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAll())};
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

// The text of each element of the metainfo named in `namen`.
QMap<QString, QString> elemente(const QString &pfad, const QStringList &namen)
{
    QFile datei(pfad);
    QMap<QString, QString> werte;
    if (!datei.open(QIODevice::ReadOnly))
        return werte;
    QXmlStreamReader xml(&datei);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && namen.contains(xml.name()))
            werte.insert(xml.name().toString(), xml.readElementText().trimmed());
    }
    return werte;
}

} // namespace

class TestInstallation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void dateien();
    void desktopEintrag();
    void metainfoDatei();
    void symbole_data();
    void symbole();
    void installiertesProgrammStartet();
    void debianPaket();

private:
    QString pfad(const QString &relativ) const { return QDir(m_praefix.path()).filePath(relativ); }

    QTemporaryDir m_praefix;
};

void TestInstallation::initTestCase()
{
    QVERIFY(m_praefix.isValid());
    const Lauf lauf =
        fuehreAus(CMAKE_PROGRAMM, {"--install", VELTRANA_BAUORDNER, "--prefix", m_praefix.path()});
    QVERIFY2(lauf.code == 0, qPrintable(lauf.ausgabe));
}

void TestInstallation::dateien()
{
    for (const QString &datei : installiert)
        QVERIFY2(QFileInfo(pfad(datei)).isFile(), qPrintable(datei + " fehlt"));
    QVERIFY(QFileInfo(pfad(programm)).isExecutable());
}

// desktop-file-validate finds nothing to say, and the entry starts the installed program by its
// name and shows the installed icon.
void TestInstallation::desktopEintrag()
{
    const Lauf lauf = fuehreAus("desktop-file-validate", {pfad(desktopdatei)});
    QVERIFY2(lauf.code == 0 && lauf.ausgabe.isEmpty(), qPrintable(lauf.ausgabe));

    const QMap<QString, QString> werte = eintraege(pfad(desktopdatei));
    QCOMPARE(werte.value("Type"), "Application");
    QCOMPARE(werte.value("Exec").section(' ', 0, 0), QFileInfo(programm).fileName());
    QCOMPARE(werte.value("Icon"), kennung);
    QVERIFY(!werte.value("Name").isEmpty());
    QVERIFY(!werte.value("Comment").isEmpty());
}

// appstreamcli validates the metainfo without the network; it names the desktop entry it
// belongs to and the program it provides.
void TestInstallation::metainfoDatei()
{
    const Lauf lauf = fuehreAus("appstreamcli", {"validate", "--no-net", pfad(metainfo)});
    QVERIFY2(lauf.code == 0, qPrintable(lauf.ausgabe));

    const QMap<QString, QString> werte = elemente(pfad(metainfo), {"id", "launchable", "binary"});
    QCOMPARE(werte.value("id"), kennung);
    QCOMPARE(werte.value("launchable"), QFileInfo(desktopdatei).fileName());
    QCOMPARE(werte.value("binary"), QFileInfo(programm).fileName());
}

void TestInstallation::symbole_data()
{
    QTest::addColumn<int>("groesse");
    for (int groesse : {32, 64, 128})
        QTest::addRow("%d", groesse) << groesse;
}

// Each size of the icon is the main window's lighthouse, enlarged pixel by pixel.
void TestInstallation::symbole()
{
    QFETCH(int, groesse);

    const QImage bild(pfad(symboldatei(groesse)));
    QCOMPARE(bild.size(), QSize(groesse, groesse));
    const QImage leuchtturm = Bildsatz::fenstersymbol(Fenstersymbol::Leuchtturm)
                                  .pixmap(32, 32)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(bild.convertToFormat(QImage::Format_ARGB32),
             leuchtturm.scaled(groesse, groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation));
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

// The package holds the installed files under /usr and depends on Qt's libraries and plug-ins.
void TestInstallation::debianPaket()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const Lauf lauf =
        fuehreAus(CPACK_PROGRAMM, {"-G", "DEB", "--config", VELTRANA_BAUORDNER "/CPackConfig.cmake",
                                   "-B", ordner.path()});
    QVERIFY2(lauf.code == 0, qPrintable(lauf.ausgabe));
    const QStringList pakete = QDir(ordner.path()).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(pakete.size(), 1);
    const QString paket = QDir(ordner.path()).filePath(pakete.first());

    const Lauf inhalt = fuehreAus("dpkg-deb", {"--contents", paket});
    QCOMPARE(inhalt.code, 0);
    for (const QString &datei : installiert) {
        QVERIFY2(inhalt.ausgabe.contains(QRegularExpression(" \\./usr/" + datei + "$",
                                                            QRegularExpression::MultilineOption)),
                 qPrintable(datei + " fehlt im Paket:\n" + inhalt.ausgabe));
    }
    const Lauf felder = fuehreAus("dpkg-deb", {"--field", paket, "Package", "Version", "Depends"});
    QCOMPARE(felder.code, 0);
    QVERIFY2(felder.ausgabe.contains("Package: veltrana\n") &&
                 felder.ausgabe.contains("Version: 1.02\n") &&
                 felder.ausgabe.contains("libqt6widgets6") &&
                 felder.ausgabe.contains("qt6-qpa-plugins"),
             qPrintable(felder.ausgabe));
}

QTEST_MAIN(TestInstallation)
#include "tst_installation.moc"
