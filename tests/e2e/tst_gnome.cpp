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
// starts it there: from a terminal, and through its desktop entry as a launcher starts it. Each
// window is judged by its frame as the X server holds it.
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

// Each row in a session of its own: once a focused window had gone, mutter 48 gave the next
// program's windows the keyboard only now and then.
void TestGnome::init()
{
    m_desktop = std::make_unique<Desktop>();
    QVERIFY2(m_desktop->fehler().isEmpty(), qPrintable(m_desktop->fehler()));
    const QString fehler = m_desktop->starteGnome(ausgabe);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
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

QTEST_GUILESS_MAIN(TestGnome)
#include "tst_gnome.moc"
