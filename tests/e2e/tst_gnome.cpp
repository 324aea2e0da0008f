// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "veltrana.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <memory>
#include <utility>

using namespace veltrana;

// The program in a GNOME session, GNOME Shell headless with a virtual monitor, started as a user
// starts it there: from a terminal, and through its desktop entry as a launcher starts it, and on
// a monitor of a fractional scale. Each window is judged by its frame as the X server holds it.
namespace {

constexpr QSize ausgabe{1280, 1024};

QString beschreibe(QRect r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestGnome : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void erscheintMittig_data();
    void erscheintMittig();
    void passt_data();
    void passt();

private:
    std::unique_ptr<Desktop> m_desktop;
    // The program launched through its desktop entry, which is no child of this test.
    pid_t m_ueberEintrag = 0;
};

void TestGnome::initTestCase()
{
    if (QStandardPaths::findExecutable("gnome-shell").isEmpty())
        QSKIP("GNOME Shell ist nicht installiert; scripts/setup installiert es unter Debian 12 und "
              "13");
}

// Each row in a session of its own, started by the row: once a focused window had gone, mutter 48
// gave the next program's windows the keyboard only now and then.
void TestGnome::init()
{
    m_desktop = std::make_unique<Desktop>();
    QVERIFY2(m_desktop->fehler().isEmpty(), qPrintable(m_desktop->fehler()));
}

void TestGnome::cleanup()
{
    if (m_ueberEintrag)
        kill(std::exchange(m_ueberEintrag, 0), SIGKILL);
    m_desktop.reset();
}

void TestGnome::erscheintMittig_data()
{
    QTest::addColumn<bool>("ausDemTerminal");
    QTest::addColumn<QString>("titel");

    for (const bool terminal : {true, false}) {
        for (const QString &titel : {hauptfenster, legende, dialog})
            QTest::addRow("%s %s", terminal ? "Terminal" : "Desktopeintrag", qPrintable(titel))
                << terminal << titel;
    }
}

void TestGnome::erscheintMittig()
{
    QFETCH(bool, ausDemTerminal);
    QFETCH(QString, titel);

    const QString fehler = m_desktop->starteGnome(ausgabe);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    Rahmenbeobachter beobachter(m_desktop->umgebung().value("DISPLAY"));
    if (ausDemTerminal) {
        m_desktop->starte(programm);
    } else {
        // The desktop entry as installed under the home folder, its program found on the path,
        // launched by GTK's launcher, which has the shell hand the program a startup token
        // (DESKTOP_STARTUP_ID, XDG_ACTIVATION_TOKEN) as the shell's own launcher does.
        const QString eintrag = QFileInfo(VELTRANA_DESKTOPEINTRAG).fileName();
        const QDir anwendungen(m_desktop->heim() + "/.local/share/applications");
        QVERIFY(QDir().mkpath(anwendungen.path()));
        QVERIFY(QFile::copy(VELTRANA_DESKTOPEINTRAG, anwendungen.filePath(eintrag)));
        QProcessEnvironment umgebung = m_desktop->umgebung();
        umgebung.insert("PATH", QFileInfo(programm).absolutePath() + ':' + umgebung.value("PATH"));
        m_desktop->starte("gtk-launch", {eintrag}, umgebung);
    }
    const quint32 haupt = m_desktop->warteAufFenster(hauptfenster);
    QVERIFY2(haupt, "das Hauptfenster erscheint nicht");
    if (!ausDemTerminal)
        m_ueberEintrag = pid_t(m_desktop->werte(haupt, "_NET_WM_PID").value(0));
    const quint32 id = titel == hauptfenster ? haupt : oeffne(*m_desktop, titel);
    QVERIFY2(id, qPrintable(titel + " öffnet nicht"));

    // Centred with its frame in what the shell's top bar leaves of the screen, as the X server
    // holds it, from the moment it was mapped on. The shell's frame window holds the client at a
    // fixed place and reaches beyond the visible frame by its shadow, so each of its places gives
    // the visible frame there. Mutter 43 maps the frame window at the client's own geometry and
    // gives it its size in the same go, before anything is drawn: only the places at its own size
    // count.
    QRect rahmen;
    QVERIFY2(Desktop::warteBis([&] { return (rahmen = m_desktop->mitRahmen(id)).isValid(); }),
             "das Fenster bekommt keinen Rahmen");
    QList<QRect> orte = beobachter.orte(id);
    QVERIFY2(!orte.isEmpty(), "kein Rahmen zum Fenster gesehen");
    const QSize groesse = orte.constLast().size();
    orte.removeIf([&](QRect ort) { return ort.size() != groesse; });
    const QPoint versatz = rahmen.topLeft() - orte.constLast().topLeft();
    QStringList verlauf;
    for (const QRect &ort : orte)
        verlauf.append(beschreibe({ort.topLeft() + versatz, rahmen.size()}));
    qInfo().noquote() << "Bericht: Rahmen" << verlauf.join(" dann ");
    // Mutter keeps the middle of the window by centre gravity in whole pixels: with the client
    // areas' odd heights here, the frame it makes comes one or two pixels above the exact middle.
    constexpr int spielraum = 2;
    const QRect frei = m_desktop->arbeitsflaeche();
    QVERIFY2(frei.isValid() && frei.height() < ausgabe.height(),
             "die Shell nimmt ihre obere Leiste nicht aus der Arbeitsfläche");
    for (const QRect &ort : orte) {
        const QPoint abweichung =
            QRect(ort.topLeft() + versatz, rahmen.size()).center() - frei.center();
        QVERIFY2(qAbs(abweichung.x()) <= spielraum && qAbs(abweichung.y()) <= spielraum,
                 qPrintable("steht nicht mittig: Rahmen " + verlauf.join(" dann ")));
    }
}

void TestGnome::passt_data()
{
    QTest::addColumn<QSize>("monitor");
    QTest::addColumn<QString>("merkmale");
    QTest::addColumn<int>("faktor");
    QTest::addColumn<int>("spiel");
    QTest::addColumn<int>("mitte");

    // Each row: the monitor, mutter's experimental features, the whole factor the windows are
    // expected at, by how many pixels mutter may change a side, and how far from the middle it may
    // put a frame. GNOME's fractional scales need mutter's scaling of the monitor's frame buffer.
    // Without Xwayland's own scaling, X programs get a screen of the monitor's size over the scale,
    // 1280 x 720 at 150 % on 1920 x 1080, and mutter enlarges their windows: the main window with
    // the shell's 39-pixel title bar is higher than the 688 pixels below the top bar. With it,
    // Debian 13's default in a GNOME session, the X screen has twice that size, 2560 x 1440, and
    // gsd-xsettings sets Xft.dpi to 192: twice the main window with its 78-pixel title bar is
    // higher than the 1376 pixels below the top bar; on 2560 x 1440 at 150 % it fits. There mutter,
    // which keeps windows in its own logical pixels, now and then makes a side of an X11 window a
    // pixel or two longer or shorter (the main window 676 or 1348 pixels high), and as seldom puts
    // a frame 20 pixels below the middle, half its title bar's logical height.
    const QString vergroessert = "['scale-monitor-framebuffer']";
    const QString xwayland = "['scale-monitor-framebuffer', 'xwayland-native-scaling']";
    QTest::newRow("150 %, 1920x1080, vergrößert")
        << QSize(1920, 1080) << vergroessert << 1 << 0 << 2;
    QTest::newRow("150 %, 1920x1080, Xwayland skaliert")
        << QSize(1920, 1080) << xwayland << 1 << 2 << 20;
    QTest::newRow("150 %, 2560x1440, Xwayland skaliert")
        << QSize(2560, 1440) << xwayland << 2 << 2 << 20;
}

void TestGnome::passt()
{
    QFETCH(QSize, monitor);
    QFETCH(QString, merkmale);
    QFETCH(int, faktor);
    QFETCH(int, spiel);
    QFETCH(int, mitte);

    if (QStandardPaths::findExecutable("gdctl").isEmpty())
        QSKIP("Die Skala des Monitors setzt gdctl, das es erst ab GNOME 48 gibt");
    m_desktop->einstellen("org.gnome.mutter", "experimental-features", merkmale);
    QString fehler = m_desktop->starteGnome(monitor);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    fehler = m_desktop->skaliereGnome(1.5);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    const QRect frei = m_desktop->arbeitsflaeche();

    m_desktop->starte(programm);
    const quint32 haupt = warteAufHauptfenster(*m_desktop);
    QVERIFY2(haupt, "das Hauptfenster erscheint nicht");
    const std::pair<quint32, QSize> fenster[] = {{haupt, {668, 675}},
                                                 {oeffne(*m_desktop, legende), {558, 447}},
                                                 {oeffne(*m_desktop, dialog), {402, 143}}};
    QStringList rahmen;
    for (const auto &[id, groesse] : fenster) {
        QVERIFY2(id, "ein Fenster öffnet nicht");
        const QSize genau = groesse * faktor;
        QSize innen;
        const bool richtig = Desktop::warteBis([&] {
            innen = m_desktop->innenflaeche(id).size();
            return qAbs(innen.width() - genau.width()) <= spiel &&
                   qAbs(innen.height() - genau.height()) <= spiel;
        });
        QVERIFY2(richtig, qPrintable(QStringLiteral("Innenfläche %1x%2 statt %3x%4")
                                         .arg(innen.width())
                                         .arg(innen.height())
                                         .arg(genau.width())
                                         .arg(genau.height())));
        // With its frame in what the top bar leaves, in its middle within what mutter's centre
        // gravity leaves (see erscheintMittig), or, where it is higher, at its top.
        QRect aussen;
        const bool steht = Desktop::warteBis([&] {
            aussen = m_desktop->mitRahmen(id);
            const QPoint abweichung = aussen.center() - frei.center();
            return aussen.isValid() && qAbs(abweichung.x()) <= mitte &&
                   (aussen.height() > frei.height()
                        ? aussen.top() == frei.top()
                        : frei.contains(aussen) && qAbs(abweichung.y()) <= mitte);
        });
        QVERIFY2(steht, qPrintable("Rahmen " + beschreibe(aussen) + " weder mittig noch oben in " +
                                   beschreibe(frei)));
        rahmen.append(beschreibe(aussen));
    }
    qInfo().noquote() << "Bericht: in" << beschreibe(frei) << "Rahmen" << rahmen.join(", ");
}

QTEST_GUILESS_MAIN(TestGnome)
#include "tst_gnome.moc"
