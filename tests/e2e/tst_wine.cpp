// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "veltrana.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTest>

using namespace veltrana;

// The program built for Windows, run by Wine on a desktop with a window manager and judged from
// outside as Windows' own window manager would see it. Wine turns the Windows styles of each
// window into X11 hints: a fixed border into equal minimum and maximum sizes and no resizing,
// the boxes of the title bar into the functions the window manager may offer, an owned window
// into one without a task-bar entry. Wine draws the windows' frames itself (Decorated=N), so an X
// window is the whole Windows window, frame and all, and stands where Windows would put it.
class TestWine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void fenster_data();
    void fenster();
    void auswahl();
    void tasten();
    void nichtsGeschrieben();
    void skalierung_data();
    void skalierung();

private:
    // Runs a program of Wine's in the prefix and waits for it; whether it succeeded.
    bool wine(const QStringList &argumente) const { return wine(argumente, m_umgebung); }
    bool wine(const QStringList &argumente, const QProcessEnvironment &umgebung) const;
    // Every file under the prefix's user folders with a checksum of its content.
    QMap<QString, QByteArray> benutzerdateien() const;
    // The client area inside the whole window, which Wine frames with equal borders to the left,
    // the right and below.
    static QRect innen(const Desktop &desktop, quint32 id, QSize groesse);

    Desktop m_desktop;
    QProcessEnvironment m_umgebung;
    QProcess *m_programm = nullptr;
    quint32 m_haupt = 0;
};

bool TestWine::wine(const QStringList &argumente, const QProcessEnvironment &umgebung) const
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setWorkingDirectory(m_desktop.heim());
    p.start(argumente.first(), argumente.mid(1));
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QMap<QString, QByteArray> TestWine::benutzerdateien() const
{
    const QString users = m_umgebung.value("WINEPREFIX") + "/drive_c/users";
    QMap<QString, QByteArray> dateien;
    QDirIterator it(users, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile datei(it.next());
        QCryptographicHash summe(QCryptographicHash::Sha256);
        if (datei.open(QIODevice::ReadOnly))
            summe.addData(&datei);
        dateien.insert(datei.fileName().mid(users.size()), summe.result());
    }
    return dateien;
}

QRect TestWine::innen(const Desktop &desktop, quint32 id, QSize groesse)
{
    const QRect ganz = desktop.innenflaeche(id);
    const int rand = (ganz.width() - groesse.width()) / 2;
    return QRect(QPoint(rand, ganz.height() - rand - groesse.height()), groesse);
}

void TestWine::initTestCase()
{
    QVERIFY2(m_desktop.fehler().isEmpty(), qPrintable(m_desktop.fehler()));
    m_umgebung = m_desktop.umgebung();
    m_umgebung.insert("WINEPREFIX", m_desktop.arbeitsordner() + "/wine");
    m_umgebung.insert("WINEDEBUG", "-all");
    QVERIFY2(wine({"wineboot", "--init"}), "Wine richtet sein Präfix nicht ein");
    QVERIFY(wine({"wine", "reg", "add", R"(HKCU\Software\Wine\X11 Driver)", "/v", "Decorated", "/d",
                  "N", "/f"}));
}

void TestWine::init()
{
    // Each case of skalierung has a desktop of its own.
    if (QTest::currentTestFunction() == QLatin1String("skalierung"))
        return;
    m_programm = &m_desktop.starte("wine", {VELTRANA_WINDOWS_PROGRAMM}, m_umgebung);
    m_haupt = warteAufHauptfenster(m_desktop);
    QVERIFY2(m_haupt, "das Hauptfenster erscheint nicht als aktives Fenster");
    // Keys sent while Wine is still showing the window would go to no window of the program.
    m_desktop.ruhigeAufnahme(m_haupt);
}

void TestWine::cleanup()
{
    if (QTest::currentTestFailed()) {
        const QString pfad =
            QDir(QCoreApplication::applicationDirPath())
                .filePath(QString("fehler-wine-%1.png").arg(QTest::currentTestFunction()));
        m_desktop.bildschirm().save(pfad);
        qInfo().noquote() << "Bildschirm beim Fehler:" << pfad;
    }
    m_desktop.beendeKlienten();
    QVERIFY2(Desktop::warteBis([&] { return m_desktop.fenster().isEmpty(); }),
             "Fenster bleiben nach dem Ende des Programms stehen");
}

void TestWine::cleanupTestCase() { wine({"wineserver", "--kill"}); }

void TestWine::fenster_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<bool>("ohneTaskleiste");

    QTest::newRow("Hauptfenster") << hauptfenster << QSize(668, 675) << false;
    QTest::newRow("Legende") << legende << QSize(558, 447) << false;
    QTest::newRow("Dialog") << dialog << QSize(402, 143) << true;
}

void TestWine::fenster()
{
    QFETCH(QString, titel);
    QFETCH(QSize, groesse);
    QFETCH(bool, ohneTaskleiste);

    const quint32 id = titel == hauptfenster ? m_haupt : oeffne(m_desktop, titel);
    QVERIFY2(id, qPrintable("das Fenster \"" + titel + "\" öffnet nicht mit seiner Taste"));
    const QRect ganz = m_desktop.innenflaeche(id);

    // A frame of the same width on the left, the right and below, and a title bar above.
    const QSize rahmen = ganz.size() - groesse;
    QVERIFY2(
        rahmen.width() > 0 && rahmen.width() % 2 == 0 && rahmen.height() > rahmen.width() / 2 + 10,
        qPrintable(
            QString("Rahmen %1 x %2 um die Innenfläche").arg(rahmen.width()).arg(rahmen.height())));

    // A fixed border: WM_NORMAL_HINTS name the whole window as its least and its largest size.
    const QList<quint32> hinweise = m_desktop.werte(id, "WM_NORMAL_HINTS");
    QVERIFY(hinweise.size() >= 9);
    constexpr quint32 mindestgroesse = 1 << 4, hoechstgroesse = 1 << 5;
    QVERIFY2((hinweise[0] & mindestgroesse) && (hinweise[0] & hoechstgroesse),
             "keine feste Größe: das Fenster hat einen Rahmen zum Ziehen");
    QCOMPARE(QSize(hinweise[5], hinweise[6]), ganz.size());
    QCOMPARE(QSize(hinweise[7], hinweise[8]), ganz.size());

    // _MOTIF_WM_HINTS functions: moving and closing, nothing else.
    const QList<quint32> motif = m_desktop.werte(id, "_MOTIF_WM_HINTS");
    QVERIFY2(motif.size() >= 3 && (motif[0] & 1), "die Funktionen des Fensters sind offen");
    constexpr quint32 verschieben = 4, schliessen = 32;
    QCOMPARE(motif[1], verschieben | schliessen);

    // Centred on the screen, frame and all, from the moment it appears. Under Wine 8 the window
    // stands two pixels low: Qt takes the frame from Windows' AdjustWindowRectEx, which gives
    // the title bar two pixels more than Wine draws, and the lower edge as many less.
    const QPoint abweichung = ganz.center() - QRect({}, m_desktop.bildschirmgroesse()).center();
    QVERIFY2(qAbs(abweichung.x()) <= 1 && qAbs(abweichung.y()) <= 2,
             qPrintable(QString("nicht mittig: %1,%2 %3 x %4")
                            .arg(ganz.x())
                            .arg(ganz.y())
                            .arg(ganz.width())
                            .arg(ganz.height())));

    // The window icon at 32 x 32, as Windows shows it in the task bar and with Alt+Tab.
    const QList<quint32> symbole = m_desktop.werte(id, "_NET_WM_ICON");
    bool symbol32 = false;
    for (qsizetype i = 0; i + 2 <= symbole.size(); i += 2 + qsizetype(symbole[i]) * symbole[i + 1])
        symbol32 = symbol32 || (symbole[i] == 32 && symbole[i + 1] == 32);
    QVERIFY2(symbol32, "kein 32 x 32 großes Fenstersymbol");

    QCOMPARE(m_desktop.atome(id, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"),
             ohneTaskleiste);
    // No window belongs to another one.
    const QList<quint32> eigentuemer = m_desktop.werte(id, "WM_TRANSIENT_FOR");
    QVERIFY2(!eigentuemer.contains(m_haupt), "das Fenster gehört dem Hauptfenster");
}

void TestWine::auswahl()
{
    // Cres ACI has every facility: all fourteen pictograms and the pennant show, as stored.
    m_desktop.tasten(QStringList(9, "Down"));
    const QRect flaeche = innen(m_desktop, m_haupt, {668, 675});
    QVERIFY2(Desktop::warteBis([&] {
                 return sichtbarkeit(m_desktop.aufnahme(m_haupt).copy(flaeche)) ==
                        "111111111111111";
             }),
             qPrintable("Piktogramme (0 leer, 1 gezeigt, ? weder noch): " +
                        sichtbarkeit(m_desktop.aufnahme(m_haupt).copy(flaeche))));
    const QImage bild = m_desktop.ruhigeAufnahme(m_haupt).copy(flaeche);
    for (const QRect &stelle : feldsymbole)
        QVERIFY2(zeigtBild(bild.copy(stelle)), "ein Feldsymbol fehlt");
}

void TestWine::tasten()
{
    // Alt+L opens the legend, Alt+E closes it again; Alt+E in the main window opens the dialog,
    // whose Alt+E, "B&eenden", ends the program with status 0.
    const quint32 id = oeffne(m_desktop, legende);
    QVERIFY2(id, "Alt+L öffnet die Legende nicht");
    m_desktop.tasten({"alt+e"});
    QVERIFY2(m_desktop.warteBisWeg(id), "Alt+E schließt die Legende nicht");
    QVERIFY2(oeffne(m_desktop, dialog), "Alt+E öffnet den Dialog nicht");
    m_desktop.tasten({"alt+e"});
    QVERIFY2(m_programm->waitForFinished(10000), "Alt+E im Dialog beendet das Programm nicht");
    QCOMPARE(m_programm->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_programm->exitCode(), 0);
}

void TestWine::nichtsGeschrieben()
{
    // A whole session: a harbour, the legend with a meaning, the dialog, "Beenden". Wine then
    // writes the registry back to its files as its server ends.
    const QMap<QString, QByteArray> vorher = benutzerdateien();
    m_desktop.tasten(QStringList(9, "Down"));
    QVERIFY(zeigeBedeutung(m_desktop));
    QVERIFY(oeffne(m_desktop, dialog));
    m_desktop.tasten({"alt+e"});
    QVERIFY(m_programm->waitForFinished(10000));
    QVERIFY(wine({"wineserver", "--wait"}));

    const QMap<QString, QByteArray> nachher = benutzerdateien();
    QStringList geaendert;
    for (auto it = nachher.begin(); it != nachher.end(); ++it) {
        if (vorher.value(it.key()) != it.value())
            geaendert.append(it.key());
    }
    QVERIFY2(geaendert.isEmpty(), qPrintable("geschrieben: " + geaendert.join(", ")));
    QCOMPARE(vorher.keys(), nachher.keys());
    for (const char *registry : {"user.reg", "system.reg"}) {
        QFile datei(m_umgebung.value("WINEPREFIX") + '/' + registry);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll().toLower();
        QVERIFY2(!inhalt.contains("kalvemor") && !inhalt.contains("veltrana"),
                 qPrintable(QString("ein Schlüssel des Programms in ") + registry));
    }
}

void TestWine::skalierung_data()
{
    QTest::addColumn<QSize>("bildschirm");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("faktor");

    // Windows' 125, 150 and 200 %, with a task bar of 48 pixels: at 2 the main window alone is
    // 1350 pixels high, more than a 1920 x 1080 screen leaves.
    QTest::newRow("1920 x 1080, 120 dpi") << QSize(1920, 1080) << 120 << 1;
    QTest::newRow("1920 x 1080, 144 dpi") << QSize(1920, 1080) << 144 << 1;
    QTest::newRow("1920 x 1080, 192 dpi") << QSize(1920, 1080) << 192 << 1;
    QTest::newRow("3840 x 2160, 120 dpi") << QSize(3840, 2160) << 120 << 1;
    QTest::newRow("3840 x 2160, 144 dpi") << QSize(3840, 2160) << 144 << 2;
    QTest::newRow("3840 x 2160, 192 dpi") << QSize(3840, 2160) << 192 << 2;
    // 300 %, where 3 would not fit: Qt must take the factor 2 by the screen's name.
    QTest::newRow("2560 x 1600, 288 dpi") << QSize(2560, 1600) << 288 << 2;
    // Too small for the main window even at 1.
    QTest::newRow("1280 x 720, 96 dpi") << QSize(1280, 720) << 96 << 1;
}

void TestWine::skalierung()
{
    QFETCH(QSize, bildschirm);
    QFETCH(int, dpi);
    QFETCH(int, faktor);

    // A screen of that size with a panel below, which the work area leaves out.
    Desktop desktop(bildschirm);
    QVERIFY2(desktop.fehler().isEmpty(), qPrintable(desktop.fehler()));
    const QString leiste = desktop.starteLeiste(48);
    QVERIFY2(leiste.isEmpty(), qPrintable(leiste));
    const QRect frei = desktop.arbeitsflaeche();
    QCOMPARE(frei, QRect(0, 0, bildschirm.width(), bildschirm.height() - 48));

    // Wine has one DPI for all monitors, the setting LogPixels, which its processes read as they
    // start; its server keeps the monitors of the display it started on. So the server ends before
    // the setting changes, and the setting is written before the program starts on this display.
    QProcessEnvironment umgebung = desktop.umgebung();
    umgebung.insert("WINEPREFIX", m_umgebung.value("WINEPREFIX"));
    umgebung.insert("WINEDEBUG", "-all");
    QVERIFY(wine({"wineserver", "--wait"}, umgebung));
    QVERIFY(wine({"wine", "reg", "add", R"(HKCU\Control Panel\Desktop)", "/v", "LogPixels", "/t",
                  "REG_DWORD", "/d", QString::number(dpi), "/f"},
                 umgebung));
    QVERIFY(wine({"wineserver", "--wait"}, umgebung));
    desktop.starte("wine", {VELTRANA_WINDOWS_PROGRAMM}, umgebung);
    const quint32 haupt = warteAufHauptfenster(desktop);
    QVERIFY2(haupt, "das Hauptfenster erscheint nicht als aktives Fenster");

    const QList<std::pair<QString, QSize>> fenster = {
        {hauptfenster, {668, 675}}, {legende, {558, 447}}, {dialog, {402, 143}}};
    for (const auto &[titel, entwurf] : fenster) {
        const quint32 id = titel == hauptfenster ? haupt : oeffne(desktop, titel);
        QVERIFY2(id, qPrintable("das Fenster \"" + titel + "\" öffnet nicht"));
        const QRect ganz = desktop.innenflaeche(id);
        const QString ort = QString("%1: %2,%3 %4 x %5 in %6 x %7")
                                .arg(titel)
                                .arg(ganz.x())
                                .arg(ganz.y())
                                .arg(ganz.width())
                                .arg(ganz.height())
                                .arg(frei.width())
                                .arg(frei.height());
        // The design's size at the factor, in a frame as fenster() finds it: equal borders left,
        // right and below, a title bar above.
        const QSize rahmen = ganz.size() - entwurf * faktor;
        QVERIFY2(rahmen.width() > 0 && rahmen.width() % 2 == 0 && rahmen.width() < 50 &&
                     rahmen.height() > rahmen.width() / 2 + 10 && rahmen.height() < 100,
                 qPrintable("nicht " + QString::number(faktor) + "-fach: " + ort));
        // Centred as fenster() finds it, low by the difference in the title bar that its comment
        // tells of, two pixels at 96 dpi and up to three at 144: twice the distance between the
        // middles of the window and the work area, as an odd difference in size leaves half a
        // pixel. A window taller than the work area has its title bar at the top and is cut off
        // below.
        const QPoint abweichung =
            ganz.topLeft() * 2 - frei.topLeft() * 2 +
            QPoint(ganz.width() - frei.width(), ganz.height() - frei.height());
        if (ganz.height() > frei.height()) {
            QVERIFY2(ganz.top() == frei.top() && ganz.left() >= frei.left() &&
                         ganz.right() <= frei.right() && qAbs(abweichung.x()) <= 2,
                     qPrintable("nicht oben in der Arbeitsfläche: " + ort));
        } else {
            QVERIFY2(frei.contains(ganz), qPrintable("nicht in der Arbeitsfläche: " + ort));
            QVERIFY2(qAbs(abweichung.x()) <= 2 && qAbs(abweichung.y()) <= 1 + dpi / 24,
                     qPrintable("nicht mittig in der Arbeitsfläche: " + ort));
        }
        if (titel != legende)
            continue;

        // One of its pictures, each picture pixel a square of faktor x faktor screen pixels.
        const QRect stelle(legendeLiegeplatz.topLeft() * faktor, legendeLiegeplatz.size() * faktor);
        const QImage bild =
            desktop.ruhigeAufnahme(id).copy(innen(desktop, id, entwurf * faktor)).copy(stelle);
        QVERIFY2(zeigtBild(bild), "das Bild der Legende fehlt");
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x)
                QVERIFY2(
                    bild.pixel(x, y) == bild.pixel(x - x % faktor, y - y % faktor),
                    qPrintable(QString("Bildpunkt %1,%2 kein ganzes Vielfaches").arg(x).arg(y)));
        }
    }

    desktop.beendeKlienten();
    QVERIFY(wine({"wineserver", "--wait"}, umgebung));
}

QTEST_GUILESS_MAIN(TestWine)
#include "tst_wine.moc"
