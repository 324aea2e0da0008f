// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include <sys/prctl.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Every wait here is bounded; a desktop that is not up by then counts as broken.
constexpr int frist = 10000;

QString hex(quint32 id) { return QStringLiteral("0x%1").arg(id, 0, 16); }

// A reply of the X server, which xcb allocates with malloc.
struct Frei {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Antwort = std::unique_ptr<T, Frei>;

// A connection of its own to the desktop's X server, for one question or message. The window
// manager's list of windows is read here, not by wmctrl, which since Debian 13 crashes on a window
// without WM_CLIENT_MACHINE, as weston's is.
class XVerbindung {
public:
    explicit XVerbindung(const QString &display)
        : m_c(xcb_connect(qPrintable(display), nullptr))
    {
    }
    ~XVerbindung() { xcb_disconnect(m_c); }
    XVerbindung(const XVerbindung &) = delete;
    XVerbindung &operator=(const XVerbindung &) = delete;

    bool bereit() const { return !xcb_connection_has_error(m_c); }
    xcb_connection_t *verbindung() const { return m_c; }
    xcb_window_t wurzel() const { return xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root; }
    xcb_atom_t atom(const char *name) const
    {
        const Antwort<xcb_intern_atom_reply_t> antwort(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, false, qstrlen(name), name), nullptr));
        return antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    // A window's property as bytes; null when the window lacks it or has it of another type.
    QByteArray eigenschaft(xcb_window_t fenster, xcb_atom_t name, xcb_atom_t typ) const
    {
        const Antwort<xcb_get_property_reply_t> antwort(xcb_get_property_reply(
            m_c, xcb_get_property(m_c, false, fenster, name, typ, 0, 1 << 20), nullptr));
        if (!antwort || antwort->type != typ)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(antwort.get())),
                          xcb_get_property_value_length(antwort.get()));
    }
    // The X server's time now: the time it gives a change of a property of the root window.
    quint32 zeit() const
    {
        const quint32 maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_c, wurzel(), XCB_CW_EVENT_MASK, &maske);
        const xcb_atom_t name = atom("_VELTRANA_ZEIT");
        xcb_change_property(m_c, XCB_PROP_MODE_APPEND, wurzel(), name, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(m_c);
        while (const Antwort<xcb_generic_event_t> e{xcb_wait_for_event(m_c)}) {
            const auto *n = reinterpret_cast<const xcb_property_notify_event_t *>(e.get());
            if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && n->atom == name)
                return n->time;
        }
        return XCB_CURRENT_TIME;
    }
    // A message to the window manager about a window, as pagers send them (EWMH).
    void sende(xcb_window_t fenster, const char *typ, std::array<quint32, 5> daten) const
    {
        xcb_client_message_event_t nachricht{};
        nachricht.response_type = XCB_CLIENT_MESSAGE;
        nachricht.format = 32;
        nachricht.window = fenster;
        nachricht.type = atom(typ);
        std::copy(daten.begin(), daten.end(), nachricht.data.data32);
        xcb_send_event(m_c, false, wurzel(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&nachricht));
        // Closed at once, the connection lost the message now and then; the answer to a question
        // comes once the server has passed the message on.
        Antwort<xcb_get_input_focus_reply_t>(
            xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

private:
    xcb_connection_t *m_c;
};

} // namespace

// Reads, in a thread of its own, what reaches the root window: the requests to the window
// manager, which any client watching the root receives as well, and the window manager's changes
// of its properties. Each line with the milliseconds since the desktop began.
class Desktop::Protokoll {
public:
    explicit Protokoll(const QString &display)
        : m_x(display)
    {
        aktiv = m_x.atom("_NET_ACTIVE_WINDOW");
        stapel = m_x.atom("_NET_CLIENT_LIST_STACKING");
        ende = m_x.atom("_VELTRANA_PROTOKOLLENDE");
        // Requests come with either notify mask: Qt sends them with the structure's.
        const quint32 maske = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                              XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_x.verbindung(), m_x.wurzel(), XCB_CW_EVENT_MASK, &maske);
        xcb_flush(m_x.verbindung());
        m_uhr.start();
        m_faden = std::thread([this] { folge(); });
    }
    ~Protokoll()
    {
        m_x.sende(m_x.wurzel(), "_VELTRANA_PROTOKOLLENDE", {});
        m_faden.join();
    }
    Protokoll(const Protokoll &) = delete;
    Protokoll &operator=(const Protokoll &) = delete;

    void notiere(const QString &was)
    {
        const std::lock_guard sperre(m_sperre);
        m_zeilen.append(QStringLiteral("%1 ms  %2").arg(m_uhr.elapsed(), 6).arg(was));
    }
    QStringList nimm()
    {
        const std::lock_guard sperre(m_sperre);
        return std::exchange(m_zeilen, {});
    }

private:
    void folge()
    {
        xcb_connection_t *c = m_x.verbindung();
        while (const Antwort<xcb_generic_event_t> e{xcb_wait_for_event(c)}) {
            const auto typ = e->response_type & 0x7f;
            if (typ == XCB_CLIENT_MESSAGE) {
                const auto *n = reinterpret_cast<const xcb_client_message_event_t *>(e.get());
                if (n->type == ende)
                    return;
                // source 1 a program, 2 a pager or task bar; the request's time; the requesting
                // program's active window
                if (n->type == aktiv)
                    notiere(QStringLiteral("Bitte: aktiviere %1 (Quelle %2, Zeit %3, aktiv %4)")
                                .arg(hex(n->window))
                                .arg(n->data.data32[0])
                                .arg(n->data.data32[1])
                                .arg(hex(n->data.data32[2])));
            } else if (typ == XCB_PROPERTY_NOTIFY) {
                const auto *n = reinterpret_cast<const xcb_property_notify_event_t *>(e.get());
                if (n->atom != aktiv && n->atom != stapel)
                    continue;
                QStringList ids;
                const QByteArray w = m_x.eigenschaft(m_x.wurzel(), n->atom, XCB_ATOM_WINDOW);
                for (qsizetype i = 0; i + 4 <= w.size(); i += 4)
                    ids.append(hex(qFromUnaligned<quint32>(w.constData() + i)));
                const Antwort<xcb_get_input_focus_reply_t> fokus(
                    xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
                notiere(QStringLiteral("%1 %2, Eingabefokus %3 (Zeit %4)")
                            .arg(n->atom == aktiv ? QStringLiteral("aktiv:")
                                                  : QStringLiteral("Stapel von unten:"),
                                 ids.join(' '), hex(fokus ? fokus->focus : 0))
                            .arg(n->time));
            }
        }
    }

    XVerbindung m_x;
    xcb_atom_t aktiv, stapel, ende;
    QElapsedTimer m_uhr;
    std::mutex m_sperre;
    QStringList m_zeilen;
    std::thread m_faden;
};

Desktop::Desktop(QSize bildschirmgroesse)
    : m_bildschirm(bildschirmgroesse)
{
    richteEin();
}

Desktop::~Desktop()
{
    beendeKlienten();
    m_protokoll.reset();
    if (m_leiste)
        xcb_disconnect(m_leiste);
    // The services in reverse order of their start; the X server last, so that it can remove its
    // socket and lock file when asked politely.
    for (auto p = m_prozesse.rbegin(); p != m_prozesse.rend(); ++p) {
        (*p)->terminate();
        if (!(*p)->waitForFinished(frist))
            (*p)->kill();
        (*p)->waitForFinished(frist);
    }
}

QProcess &Desktop::kind(const QString &programm, const QStringList &argumente)
{
    return starte(programm, argumente, m_umgebung);
}

QProcess &Desktop::starte(const QString &programm, const QStringList &argumente,
                          const QProcessEnvironment &umgebung)
{
    auto &p = m_prozesse.emplace_back(std::make_unique<QProcess>());
    p->setProcessEnvironment(umgebung);
    p->setWorkingDirectory(heim());
    // Should the tests themselves be killed, the kernel takes their desktop with them.
    p->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    p->start(programm, argumente);
    return *p;
}

void Desktop::richteEin()
{
    const QDir ordner(m_ordner.path());
    if (!m_ordner.isValid() || !ordner.mkdir("home") || !ordner.mkdir("laufzeit") ||
        !QFile::setPermissions(ordner.filePath("laufzeit"),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        m_fehler = "kein temporärer Ordner";
        return;
    }
    const QString bus = ordner.filePath("bus");
    m_umgebung.insert("PATH", qEnvironmentVariable("PATH"));
    m_umgebung.insert("HOME", ordner.filePath("home"));
    m_umgebung.insert("XDG_RUNTIME_DIR", ordner.filePath("laufzeit"));
    m_umgebung.insert("LANG", "C.UTF-8");
    m_umgebung.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + bus);
    m_umgebung.insert("QT_QPA_PLATFORM", "xcb");
    // The desktop's settings are kept in a file in the home folder; it has no settings service.
    m_umgebung.insert("GSETTINGS_BACKEND", "keyfile");

    // Xvfb picks a free display itself and names it on the descriptor given; its frame buffer is
    // kept in a file, which is where screenshots come from. Without -noreset the server starts
    // afresh whenever its last client leaves, and refuses clients meanwhile: each short-lived
    // xprop before the window manager is up could make the next connection fail.
    QProcess &x = kind(
        "Xvfb", {"-displayfd", "1", "-screen", "0",
                 QStringLiteral("%1x%2x24").arg(m_bildschirm.width()).arg(m_bildschirm.height()),
                 "-nolisten", "tcp", "-noreset", "-fbdir", m_ordner.path()});
    if (!warteBis([&] { return x.canReadLine() || x.state() == QProcess::NotRunning; }) ||
        !x.canReadLine()) {
        m_fehler = "Xvfb meldet kein Display: " + x.errorString() + ' ' + x.readAllStandardError();
        return;
    }
    m_umgebung.insert("DISPLAY", ":" + x.readLine().trimmed());

    kind("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--address=unix:path=" + bus});
    if (!warteBis([&] { return QFile::exists(bus); })) {
        m_fehler = "der Sitzungsbus startet nicht";
        return;
    }

    // openbox runs its start command once it has taken over the screen and its windows. A
    // window mapped earlier, while openbox already claims the screen but is still starting, may
    // be left unmanaged and never shown, as weston's was now and then.
    const QString bereit = ordner.filePath("openbox-bereit");
    QProcess &wm = kind("openbox", {"--sm-disable", "--startup", "touch '" + bereit + "'"});
    if (!warteBis([&] { return QFile::exists(bereit); })) {
        m_fehler = "openbox übernimmt den Bildschirm nicht: " + wm.readAllStandardError();
        return;
    }
    m_dienste = m_prozesse.size();
    m_protokoll = std::make_unique<Protokoll>(m_umgebung.value("DISPLAY"));
    // The pointer starts in the middle of the screen, over the windows to come.
    werkzeug("xdotool", {"mousemove", "--sync", QString::number(m_bildschirm.width() - 1),
                         QString::number(m_bildschirm.height() - 1)});
}

QString Desktop::schalteZugaenglichkeitEin()
{
    Q_ASSERT(m_prozesse.size() == m_dienste);
    einstellen("org.gnome.desktop.interface", "toolkit-accessibility", "true");
    return starteDienst("/usr/libexec/at-spi-bus-launcher", "org.a11y.Bus");
}

QString Desktop::starteEinstellungsportal()
{
    Q_ASSERT(m_prozesse.size() == m_dienste);
    QString fehler = starteDienst("/usr/libexec/xdg-desktop-portal-gtk",
                                  "org.freedesktop.impl.portal.desktop.gtk");
    if (fehler.isEmpty())
        fehler = starteDienst("/usr/libexec/xdg-desktop-portal", "org.freedesktop.portal.Desktop");
    return fehler;
}

void Desktop::einstellen(const QString &schema, const QString &schluessel,
                         const QString &wert) const
{
    werkzeug("gsettings", {"set", schema, schluessel, wert});
}

QString Desktop::starteDienst(const QString &programm, const QString &busname)
{
    QProcess &dienst = kind(programm, {});
    m_dienste = m_prozesse.size();
    // Asked for before the service owns its name, the session bus would start a second one.
    if (!warteBis([&] {
            return frageBus("org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", {busname}) == "(true,)";
        }))
        return programm + " startet nicht: " + dienst.readAllStandardError();
    return {};
}

bool Desktop::zugaenglichkeitAn() const
{
    return frageBus("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
                    {"org.a11y.Status", "IsEnabled"}) == "(<true>,)";
}

bool Desktop::belauscht(const QString &ereignis) const
{
    // gdbus prints the bus's address as ('unix:path=…',) and the events with their listeners'
    // bus names as ([(':1.4', 'Object:StateChanged:Focused'), (':1.4', 'Window:Activate:'), …],):
    // the registry spells them its own way.
    static const QRegularExpression zitat(QStringLiteral("'([^']*)'"));
    const QString adresse =
        zitat.match(frageBus("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress", {}))
            .captured(1);
    if (adresse.isEmpty())
        return false;
    const QString antwort =
        werkzeug("gdbus", {"call", "--address", adresse, "--dest", "org.a11y.atspi.Registry",
                           "--object-path", "/org/a11y/atspi/registry", "--method",
                           "org.a11y.atspi.Registry.GetRegisteredEvents"});
    const auto schlicht = [](QString name) {
        name = name.toLower().remove('-');
        while (name.endsWith(':'))
            name.chop(1);
        return name;
    };
    const QString gesucht = schlicht(ereignis);
    for (const auto &treffer : zitat.globalMatch(antwort)) {
        if (schlicht(treffer.captured(1)) == gesucht)
            return true;
    }
    return false;
}

QString Desktop::frageBus(const QString &ziel, const QString &pfad, const QString &methode,
                          const QStringList &argumente) const
{
    return werkzeug("gdbus", QStringList{"call", "--session", "--dest", ziel, "--object-path", pfad,
                                         "--method", methode} +
                                 argumente)
        .trimmed();
}

QProcess &Desktop::starte(const QString &programm, const QStringList &argumente)
{
    return kind(programm, argumente);
}

quint32 Desktop::starteWeston(QSize ausgabe)
{
    Q_ASSERT(m_prozesse.size() == m_dienste);
    // A plain desktop: one colour, no panel with its clock, no animations, no screen saver.
    const QDir ordner(m_ordner.path());
    QFile einstellungen(ordner.filePath("weston.ini"));
    if (!einstellungen.open(QIODevice::WriteOnly) ||
        !einstellungen.write(
            QStringLiteral("[core]\nidle-time=0\n"
                           "[shell]\nbackground-color=0x%1\npanel-position=none\nlocking=false\n"
                           "animation=none\nstartup-animation=none\nclose-animation=none\n")
                .arg(westonHintergrund, 8, 16, QChar('0'))
                .toLatin1())) {
        m_fehler = "weston.ini nicht geschrieben";
        return 0;
    }
    einstellungen.close();
    const QString sockel = "wayland-veltrana";
    QProcess &weston = kind("weston", {"--backend=x11-backend.so", "--use-pixman",
                                       "--socket=" + sockel, "--config=" + einstellungen.fileName(),
                                       QStringLiteral("--width=%1").arg(ausgabe.width()),
                                       QStringLiteral("--height=%1").arg(ausgabe.height())});
    const QString laufzeit = m_umgebung.value("XDG_RUNTIME_DIR");
    quint32 id = 0;
    if (!warteBis([&] {
            id = QFile::exists(QDir(laufzeit).filePath(sockel))
                     ? fensterMitTitel("Weston Compositor - screen0")
                     : 0;
            return id && sichtbar(id);
        })) {
        m_fehler = "weston startet nicht: " + weston.readAllStandardError().right(2000);
        return 0;
    }
    m_umgebung.insert("WAYLAND_DISPLAY", sockel);
    m_dienste = m_prozesse.size();
    return id;
}

QProcess *Desktop::starteKWin(QSize ausgabe, const QString &skript)
{
    Q_ASSERT(m_prozesse.size() == m_dienste);
    // KWin names its X server only to the programs it starts, such as this one, once the server
    // is ready for clients.
    const QString display = QDir(m_ordner.path()).filePath("kwin-display");
    QProcess &kwin =
        kind("kwin_wayland", {"--x11-display", m_umgebung.value("DISPLAY"), "--xwayland",
                              "--socket=wayland-kwin", "--no-lockscreen", "--no-global-shortcuts",
                              QStringLiteral("--width=%1").arg(ausgabe.width()),
                              QStringLiteral("--height=%1").arg(ausgabe.height()),
                              "sh -c 'echo $DISPLAY > " + display + "'"});
    QFile datei(display);
    if (!warteBis([&] { return datei.size() > 0 || kwin.state() == QProcess::NotRunning; }) ||
        !datei.open(QIODevice::ReadOnly)) {
        m_fehler = "KWin startet nicht: " + kwin.errorString() + ' ' +
                   kwin.readAllStandardError().right(2000);
        return nullptr;
    }
    m_umgebung.insert("DISPLAY", QString::fromUtf8(datei.readAll().trimmed()));
    m_dienste = m_prozesse.size();

    // A script is loaded under a number, and runs once told so.
    const QString nummer = frageBus("org.kde.KWin", "/Scripting",
                                    "org.kde.kwin.Scripting.loadScript", {skript, "veltrana"})
                               .remove(QRegularExpression("[^0-9]"));
    if (nummer.isEmpty() || frageBus("org.kde.KWin", "/Scripting/Script" + nummer,
                                     "org.kde.kwin.Script.run", {}) != "()") {
        m_fehler = "KWin lädt das Skript " + skript + " nicht";
        return nullptr;
    }
    return &kwin;
}

QString Desktop::starteGnome(QSize ausgabe)
{
    Q_ASSERT(m_prozesse.size() == m_dienste);
    // Where the machine runs systemd, the shell asks the system bus for the login manager; a bus
    // of its own keeps the machine's services out of this desktop.
    const QString systembus = QDir(m_ordner.path()).filePath("systembus");
    kind("dbus-daemon",
         {"--session", "--nofork", "--nopidfile", "--address=unix:path=" + systembus});
    if (!warteBis([&] { return QFile::exists(systembus); }))
        return "der Systembus der Shell startet nicht";
    QProcessEnvironment umgebung = m_umgebung;
    umgebung.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + systembus);
    umgebung.remove("DISPLAY");
    const QString sockel = "wayland-gnome";
    QProcess &shell =
        starte("gnome-shell",
               {"--wayland", "--headless", "--wayland-display=" + sockel, "--virtual-monitor",
                QStringLiteral("%1x%2").arg(ausgabe.width()).arg(ausgabe.height())},
               umgebung);

    // The shell names its X server only to the programs it starts. It takes the display's number
    // by a lock file holding its process id, the lowest such number being the one it names, and
    // lets in only those who show the cookie it keeps in the runtime folder.
    const auto display = [&] {
        QList<int> nummern;
        for (const QFileInfo &sperre :
             QDir("/tmp", ".X*-lock", QDir::NoSort, QDir::Files | QDir::Hidden).entryInfoList()) {
            QFile datei(sperre.filePath());
            if (datei.open(QIODevice::ReadOnly) &&
                datei.readAll().trimmed().toLongLong() == shell.processId())
                nummern.append(sperre.fileName().mid(2).chopped(5).toInt());
        }
        return nummern.isEmpty()
                   ? QString()
                   : ':' + QString::number(*std::min_element(nummern.begin(), nummern.end()));
    };
    const QDir laufzeit(m_umgebung.value("XDG_RUNTIME_DIR"));
    const auto keks = [&] {
        const QStringList namen =
            laufzeit.entryList({".mutter-Xwaylandauth.*"}, QDir::Files | QDir::Hidden);
        return namen.isEmpty() ? QString() : laufzeit.filePath(namen.constFirst());
    };
    // The shell tells on its standard error when it has started, its overview shown.
    QByteArray meldungen;
    const bool bereit = warteBis([&] {
        meldungen += shell.readAllStandardError();
        if (shell.state() == QProcess::NotRunning)
            return true;
        if (display().isEmpty() || keks().isEmpty() || !meldungen.contains("GNOME Shell started"))
            return false;
        m_umgebung.insert("DISPLAY", display());
        m_umgebung.insert("XAUTHORITY", keks());
        // This process's own connections to the X server, such as fenster()'s, read it there.
        qputenv("XAUTHORITY", keks().toLocal8Bit());
        return werkzeug("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
    });
    if (!bereit || shell.state() == QProcess::NotRunning)
        return "GNOME Shell startet nicht: " + shell.errorString() + ' ' + meldungen.right(2000);
    m_umgebung.insert("WAYLAND_DISPLAY", sockel);
    m_dienste = m_prozesse.size();

    // The shell starts in its overview, where a new window does not get the keyboard; it is left
    // as a user leaves it.
    const QStringList ueberblick{"org.gnome.Shell", "OverviewActive"};
    if (!warteBis([&] {
            frageBus("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties.Set",
                     ueberblick + QStringList{"<false>"});
            return frageBus("org.gnome.Shell", "/org/gnome/Shell",
                            "org.freedesktop.DBus.Properties.Get", ueberblick) == "(<false>,)";
        }))
        return "GNOME Shell verlässt die Übersicht nicht";
    return {};
}

QString Desktop::skaliereGnome(double skala)
{
    const QString vorher = werkzeug("xdpyinfo", {}), zahl = QString::number(skala);
    // Meta-0 is the connector of the shell's virtual monitor.
    QProcess gdctl;
    gdctl.setProcessEnvironment(m_umgebung);
    gdctl.start("gdctl",
                {"set", "--logical-monitor", "--primary", "--monitor", "Meta-0", "--scale", zahl});
    if (!gdctl.waitForFinished(frist) || gdctl.exitCode() != 0)
        return "gdctl setzt die Skala " + zahl + " nicht: " + gdctl.errorString() + ' ' +
               gdctl.readAllStandardError();
    const auto bildschirm = [](const QString &xdpyinfo) {
        return QRegularExpression(R"(dimensions:\s+(\S+))").match(xdpyinfo).captured(1);
    };
    // A fractional scale gives the X server a screen of another size.
    if (!warteBis([&] { return bildschirm(werkzeug("xdpyinfo", {})) != bildschirm(vorher); }))
        return "der X-Bildschirm behält bei der Skala " + zahl + " seine Größe";
    QString fehler =
        starteDienst("/usr/libexec/gsd-xsettings", "org.gnome.SettingsDaemon.XSettings");
    if (fehler.isEmpty() &&
        !warteBis([&] { return werkzeug("xrdb", {"-query"}).contains("Xft.dpi:"); }))
        fehler = "gsd-xsettings setzt kein Xft.dpi";
    return fehler;
}

void Desktop::beendeKlienten()
{
    while (m_prozesse.size() > m_dienste) {
        QProcess &p = *m_prozesse.back();
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(frist);
        }
        m_prozesse.pop_back();
    }
}

QString Desktop::werkzeug(const QString &programm, const QStringList &argumente) const
{
    QProcess p;
    p.setProcessEnvironment(m_umgebung);
    p.start(programm, argumente);
    if (!p.waitForStarted(frist)) {
        qWarning().noquote() << programm << "startet nicht:" << p.errorString();
        return {};
    }
    if (!p.waitForFinished(frist)) {
        p.kill();
        p.waitForFinished(frist);
        qWarning().noquote() << programm << argumente.join(' ') << "hängt";
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QList<Desktop::Fenster> Desktop::fenster() const
{
    // The window manager's list of the windows it manages, oldest first, and each one's title,
    // which a window gives in UTF-8, or only in Latin-1 as WM_NAME.
    const XVerbindung x(m_umgebung.value("DISPLAY"));
    if (!x.bereit())
        return {};
    const QByteArray ids = x.eigenschaft(x.wurzel(), x.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const xcb_atom_t name = x.atom("_NET_WM_NAME"), utf8 = x.atom("UTF8_STRING");
    QList<Fenster> liste;
    for (qsizetype i = 0; i + 4 <= ids.size(); i += 4) {
        const quint32 id = qFromUnaligned<quint32>(ids.constData() + i);
        const QByteArray titel = x.eigenschaft(id, name, utf8);
        liste.append({id, titel.isNull() ? QString::fromLatin1(
                                               x.eigenschaft(id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING))
                                         : QString::fromUtf8(titel)});
    }
    return liste;
}

quint32 Desktop::fensterMitTitel(const QString &titel) const
{
    quint32 gefunden = 0;
    for (const Fenster &f : fenster()) {
        if (f.titel == titel) {
            if (gefunden)
                return 0;
            gefunden = f.id;
        }
    }
    return gefunden;
}

quint32 Desktop::aktivesFenster() const
{
    return werkzeug("xdotool", {"getactivewindow"}).trimmed().toUInt();
}

bool Desktop::sichtbar(quint32 id) const
{
    return werkzeug("xwininfo", {"-id", hex(id)}).contains("Map State: IsViewable");
}

QRect Desktop::innenflaeche(quint32 id) const
{
    const QString info = werkzeug("xwininfo", {"-id", hex(id)});
    const auto wert = [&](const char *name) {
        const QRegularExpression muster(QStringLiteral(R"(%1:\s+(-?\d+))").arg(name));
        return muster.match(info).captured(1).toInt();
    };
    return {wert("Absolute upper-left X"), wert("Absolute upper-left Y"), wert("Width"),
            wert("Height")};
}

QRect Desktop::mitRahmen(quint32 id) const
{
    const QList<quint32> rand = werte(id, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    if (rand.size() != 4)
        return {};
    return innenflaeche(id).adjusted(-int(rand[0]), -int(rand[2]), int(rand[1]), int(rand[3]));
}

void Desktop::setzeRessourcen(const QString &text) const
{
    werkzeug("xprop", text.isEmpty() ? QStringList{"-root", "-remove", "RESOURCE_MANAGER"}
                                     : QStringList{"-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                                                   "RESOURCE_MANAGER", text});
}

bool Desktop::teileBildschirm(const QList<std::pair<QString, QRect>> &monitore) const
{
    for (qsizetype i = 0; i < monitore.size(); ++i) {
        const auto &[name, r] = monitore[i];
        // RandR wants the size in millimetres too: at 96 dpi, as Xvfb's own.
        const QString geometrie = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                      .arg(r.width())
                                      .arg(qRound(r.width() * 25.4 / 96))
                                      .arg(r.height())
                                      .arg(qRound(r.height() * 25.4 / 96))
                                      .arg(r.x())
                                      .arg(r.y());
        werkzeug("xrandr", {"--setmonitor", name, geometrie, i == 0 ? "screen" : "none"});
    }
    const QString liste = werkzeug("xrandr", {"--listmonitors"});
    return std::all_of(monitore.begin(), monitore.end(),
                       [&](const auto &m) { return liste.contains(' ' + m.first + ' '); });
}

QString Desktop::starteLeiste(int hoehe)
{
    m_leiste = xcb_connect(qPrintable(m_umgebung.value("DISPLAY")), nullptr);
    const XVerbindung x(m_umgebung.value("DISPLAY"));
    if (xcb_connection_has_error(m_leiste) || !x.bereit())
        return "keine Verbindung zum X-Server für die Leiste";
    const xcb_screen_t *schirm = xcb_setup_roots_iterator(xcb_get_setup(m_leiste)).data;
    const QRect streifen(0, m_bildschirm.height() - hoehe, m_bildschirm.width(), hoehe);
    const xcb_window_t id = xcb_generate_id(m_leiste);
    xcb_create_window(m_leiste, XCB_COPY_FROM_PARENT, id, schirm->root, qint16(streifen.x()),
                      qint16(streifen.y()), quint16(streifen.width()), quint16(streifen.height()),
                      0, XCB_WINDOW_CLASS_INPUT_OUTPUT, schirm->root_visual, XCB_CW_BACK_PIXEL,
                      &schirm->black_pixel);
    const xcb_atom_t dock = x.atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(m_leiste, XCB_PROP_MODE_REPLACE, id, x.atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then each one's extent along its edge; only the bottom is taken
    const quint32 strut[12] = {0, 0, 0, quint32(hoehe),           0, 0, 0, 0,
                               0, 0, 0, quint32(streifen.right())};
    xcb_change_property(m_leiste, XCB_PROP_MODE_REPLACE, id, x.atom("_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, 12, strut);
    xcb_change_property(m_leiste, XCB_PROP_MODE_REPLACE, id, x.atom("_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, strut);
    xcb_map_window(m_leiste, id);
    xcb_flush(m_leiste);
    const QRect erwartet(0, 0, m_bildschirm.width(), m_bildschirm.height() - hoehe);
    if (!warteBis([&] { return arbeitsflaeche() == erwartet; }))
        return QStringLiteral("der Fenstermanager lässt die Leiste in seiner Arbeitsfläche: %1")
            .arg(QDebug::toString(arbeitsflaeche()));
    return {};
}

QRect Desktop::arbeitsflaeche() const
{
    const XVerbindung x(m_umgebung.value("DISPLAY"));
    // x, y, width, height for each virtual desktop; the first is the one shown
    const QByteArray werte = x.eigenschaft(x.wurzel(), x.atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    if (werte.size() < 16)
        return {};
    const auto *w = reinterpret_cast<const quint32 *>(werte.constData());
    return QRect(int(w[0]), int(w[1]), int(w[2]), int(w[3]));
}

QList<quint32> Desktop::werte(quint32 id, const QString &eigenschaft) const
{
    // Printed as "NAME=1, 2, 3", or "NAME:  not found." when the window lacks it.
    const QString text = werkzeug(
        "xprop", {"-id", hex(id), "-notype", "-f", eigenschaft, "32c", "=$0+\n", eigenschaft});
    QList<quint32> zahlen;
    const qsizetype gleich = text.indexOf('=');
    if (gleich < 0)
        return zahlen;
    for (const QString &zahl : text.mid(gleich + 1).split(',', Qt::SkipEmptyParts))
        zahlen.append(zahl.trimmed().toUInt());
    return zahlen;
}

QStringList Desktop::atome(quint32 id, const QString &eigenschaft) const
{
    const QString text = werkzeug("xprop", {"-id", hex(id), "-notype", eigenschaft});
    const qsizetype gleich = text.indexOf('=');
    if (gleich < 0)
        return {};
    QStringList namen = text.mid(gleich + 1).split(',', Qt::SkipEmptyParts);
    for (QString &name : namen)
        name = name.trimmed();
    namen.removeAll(QString());
    return namen;
}

void Desktop::tasten(const QStringList &folge) const
{
    if (m_protokoll)
        m_protokoll->notiere("Tasten " + folge.join(' '));
    werkzeug("xdotool", QStringList{"key"} + folge);
}

void Desktop::klicke(QPoint punkt) const
{
    if (m_protokoll)
        m_protokoll->notiere(QStringLiteral("Klick bei %1, %2").arg(punkt.x()).arg(punkt.y()));
    werkzeug("xdotool",
             {"mousemove", "--sync", QString::number(punkt.x()), QString::number(punkt.y()),
              "click", "1", "mousemove", "--sync", QString::number(m_bildschirm.width() - 1),
              QString::number(m_bildschirm.height() - 1)});
}

void Desktop::aktiviere(quint32 id) const
{
    // As a task bar asks: the source a pager (2), and the time of the request, which window
    // managers weigh against the time they last gave the focus (xdotool sends none; mutter 48
    // ignored its requests now and then).
    const XVerbindung x(m_umgebung.value("DISPLAY"));
    x.sende(id, "_NET_ACTIVE_WINDOW", {2, x.zeit(), 0, 0, 0});
}

void Desktop::verschiebe(quint32 id, QPoint ort) const
{
    // As a pager asks: the source 2, the position given (bits 8 and 9), gravity as the window's.
    XVerbindung(m_umgebung.value("DISPLAY"))
        .sende(id, "_NET_MOVERESIZE_WINDOW",
               {2 << 12 | 3 << 8, quint32(ort.x()), quint32(ort.y()), 0, 0});
}

void Desktop::schliesse(quint32 id) const
{
    // As a task bar asks: no time, the source a pager (2).
    XVerbindung(m_umgebung.value("DISPLAY")).sende(id, "_NET_CLOSE_WINDOW", {0, 2, 0, 0, 0});
}

QImage Desktop::bildschirm() const
{
    QFile datei(QDir(m_ordner.path()).filePath("Xvfb_screen0"));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    const QByteArray daten = datei.readAll();
    // XWD: a header of big-endian 32-bit fields, a colour map of 12-byte entries, the pixels.
    const auto feld = [&](int i) {
        return daten.size() < 4 * (i + 1) ? 0 : qFromBigEndian<quint32>(daten.constData() + 4 * i);
    };
    const quint32 kopf = feld(0), breite = feld(4), hoehe = feld(5), byteFolge = feld(7),
                  bitsProPunkt = feld(11), zeile = feld(12), rotMaske = feld(14), farben = feld(19);
    const qsizetype anfang = qsizetype(kopf) + 12 * qsizetype(farben);
    // The server was started with 24-bit colour: 32 bits a pixel, red in the high byte, in the
    // byte order of this machine.
    if (bitsProPunkt != 32 || rotMaske != 0xff0000 || byteFolge != 0 ||
        daten.size() < anfang + qsizetype(zeile) * hoehe)
        return {};
    QImage bild = QImage(reinterpret_cast<const uchar *>(daten.constData() + anfang), int(breite),
                         int(hoehe), int(zeile), QImage::Format_RGB32)
                      .copy();
    // The server leaves the unused top byte undefined; the image format wants it set.
    for (int y = 0; y < bild.height(); ++y) {
        auto *punkte = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            punkte[x] |= 0xff000000u;
    }
    return bild;
}

QImage Desktop::aufnahme(quint32 id) const { return bildschirm().copy(innenflaeche(id)); }

QImage Desktop::aufnahmeMitRahmen(quint32 id) const { return bildschirm().copy(mitRahmen(id)); }

QImage Desktop::ruhigeAufnahme(quint32 id) const
{
    QImage bild = aufnahme(id);
    warteBis([&] {
        QTest::qWait(50);
        QImage neu = aufnahme(id);
        const bool gleich = neu == bild;
        bild = std::move(neu);
        return gleich;
    });
    return bild;
}

QString Desktop::nimmProtokoll() const
{
    if (!m_protokoll)
        return {};
    QStringList zeilen = m_protokoll->nimm();
    for (const Fenster &f : fenster())
        zeilen.append(QStringLiteral("Fenster %1: %2").arg(hex(f.id), f.titel));
    return zeilen.join('\n');
}

bool Desktop::warteBis(const std::function<bool()> &bedingung)
{
    return QTest::qWaitFor(bedingung, frist);
}

quint32 Desktop::warteAufFenster(const QString &titel) const
{
    quint32 id = 0;
    const bool da = warteBis([&] {
        id = fensterMitTitel(titel);
        return id && sichtbar(id);
    });
    return da ? id : 0;
}

bool Desktop::warteAufAktiv(quint32 id) const
{
    return warteBis([&] { return aktivesFenster() == id; });
}

bool Desktop::warteBisWeg(quint32 id) const
{
    return warteBis([&] { return !sichtbar(id); });
}

Rahmenbeobachter::Rahmenbeobachter(const QString &display)
    : m_c(xcb_connect(qPrintable(display), nullptr))
{
    const quint32 maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_c, xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root,
                                 XCB_CW_EVENT_MASK, &maske);
    xcb_flush(m_c);
}

Rahmenbeobachter::~Rahmenbeobachter() { xcb_disconnect(m_c); }

QList<QRect> Rahmenbeobachter::orte(quint32 fenster)
{
    while (const Antwort<xcb_generic_event_t> e{xcb_poll_for_event(m_c)}) {
        switch (e->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto *n = reinterpret_cast<const xcb_create_notify_event_t *>(e.get());
            m_jetzt[n->window] = QRect(n->x, n->y, n->width, n->height);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto *n = reinterpret_cast<const xcb_configure_notify_event_t *>(e.get());
            const QRect ort(n->x, n->y, n->width, n->height);
            m_jetzt[n->window] = ort;
            if (m_orte.contains(n->window) && m_orte[n->window].constLast() != ort)
                m_orte[n->window].append(ort);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto *n = reinterpret_cast<const xcb_map_notify_event_t *>(e.get());
            if (!m_orte.contains(n->window))
                m_orte[n->window] = {m_jetzt.value(n->window)};
            break;
        }
        }
    }
    const Antwort<xcb_query_tree_reply_t> baum(
        xcb_query_tree_reply(m_c, xcb_query_tree(m_c, fenster), nullptr));
    return baum ? m_orte.value(baum->parent) : QList<QRect>();
}
