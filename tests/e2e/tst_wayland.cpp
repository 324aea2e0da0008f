// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "veltrana.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <xcb/xcb.h>

#include <memory>
#include <optional>

using namespace veltrana;

namespace {

// A key of the program's desktop entry as the source tree has it, which is what gets installed.
QString eintrag(const QString &schluessel)
{
    QFile datei(VELTRANA_DESKTOPEINTRAG);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
        if (zeile.startsWith(schluessel + '='))
            return zeile.mid(schluessel.size() + 1);
    }
    return {};
}

// What a program run with WAYLAND_DEBUG=client says on its standard error about its top-level
// windows and the keyboard focus, read as it comes. Any other line is a message of the program.
// Each protocol line begins with a time in brackets: milliseconds padded with blanks to seven
// digits, which wrap around every 49 days, or in libwayland 1.26 the time of day. Since libwayland
// 1.23 the event queue follows in braces, and objects are written "interface#id", no longer
// "interface@id".
class Protokoll {
public:
    struct Fenster {
        QString titel, kennung;
        QSize mindestens, hoechstens;
        // The size of the window's geometry, with any frame the program draws around its content.
        QSize geometrie;
        int flaeche = 0;
        bool offen = true;
    };

    explicit Protokoll(QProcess &programm)
        : m_programm(programm)
    {
    }

    // The open window with this title, or none.
    const Fenster *offen(const QString &titel)
    {
        lies();
        for (const Fenster &f : m_fenster) {
            if (f.offen && f.titel == titel)
                return &f;
        }
        return nullptr;
    }
    // The title of the window that has the keyboard focus, once the program has taken it in;
    // empty until then and when none has it. Qt on Wayland makes a window active only when a
    // wl_display.sync round trip after the compositor's keyboard enter or leave has come back;
    // keys that come before that go to the window Qt had as active so far.
    QString fokus()
    {
        lies();
        if (!m_fokusAbgeglichen)
            return {};
        for (const Fenster &f : m_fenster) {
            if (f.offen && f.flaeche == m_fokus)
                return f.titel;
        }
        return {};
    }
    bool fensterDa()
    {
        lies();
        return !m_fenster.isEmpty();
    }
    QStringList meldungen()
    {
        lies();
        return m_meldungen;
    }

private:
    void lies()
    {
        m_rest += m_programm.readAllStandardError();
        qsizetype ende;
        while ((ende = m_rest.indexOf('\n')) >= 0) {
            zeile(QString::fromUtf8(m_rest.left(ende)));
            m_rest.remove(0, ende + 1);
        }
    }

    void zeile(const QString &text)
    {
        static const QRegularExpression nachricht(
            R"(^\[[ 0-9.:]+\] +(?:\{[^}]*\} +)?(?:-> )?(\w+)[@#](\d+)\.(\w+)\((.*)\)$)");
        static const QRegularExpression neu(R"(new id \w+[@#](\d+))");
        static const QRegularExpression flaeche(R"(wl_surface[@#](\d+))");
        static const QRegularExpression text1(R"x(^"(.*)"$)x");
        static const QRegularExpression zahlen(R"(^(\d+), (\d+)$)");
        static const QRegularExpression rechteck(R"(^-?\d+, -?\d+, (\d+), (\d+)$)");
        static const QRegularExpression zeitstempel(R"(^\[[ 0-9.:]+\] )");
        if (!zeitstempel.match(text).hasMatch()) {
            m_meldungen.append(text);
            return;
        }
        const auto n = nachricht.match(text);
        if (!n.hasMatch())
            return;
        const QString schnittstelle = n.captured(1), was = n.captured(3), args = n.captured(4);
        const int objekt = n.captured(2).toInt();
        const auto zahl = [&](const QRegularExpression &muster) {
            return muster.match(args).captured(1).toInt();
        };
        Fenster *f = m_toplevel.contains(objekt) ? &m_fenster[m_toplevel[objekt]] : nullptr;
        if (schnittstelle == u"xdg_wm_base" && was == u"get_xdg_surface") {
            m_xdgFlaechen[zahl(neu)] = zahl(flaeche);
            m_xdgFenster.remove(zahl(neu));
        } else if (schnittstelle == u"xdg_surface" && was == u"get_toplevel") {
            m_toplevel[zahl(neu)] = m_xdgFenster[objekt] = m_fenster.size();
            m_fenster.append(Fenster());
            m_fenster.last().flaeche = m_xdgFlaechen.value(objekt);
        } else if (schnittstelle == u"xdg_surface" && was == u"set_window_geometry" &&
                   m_xdgFenster.contains(objekt)) {
            const auto r = rechteck.match(args);
            m_fenster[m_xdgFenster[objekt]].geometrie =
                QSize(r.captured(1).toInt(), r.captured(2).toInt());
        } else if (f && was == u"set_title") {
            f->titel = text1.match(args).captured(1);
        } else if (f && was == u"set_app_id") {
            f->kennung = text1.match(args).captured(1);
        } else if (f && (was == u"set_min_size" || was == u"set_max_size")) {
            const auto z = zahlen.match(args);
            (was == u"set_min_size" ? f->mindestens : f->hoechstens) =
                QSize(z.captured(1).toInt(), z.captured(2).toInt());
        } else if (f && was == u"destroy") {
            f->offen = false;
            m_toplevel.remove(objekt);
        } else if (schnittstelle == u"wl_keyboard" && (was == u"enter" || was == u"leave")) {
            m_fokus = was == u"enter" ? zahl(flaeche) : 0;
            m_fokusAbgeglichen = false;
        } else if (schnittstelle == u"wl_display" && was == u"sync") {
            m_abgleiche.insert(zahl(neu));
        } else if (schnittstelle == u"wl_callback" && was == u"done" &&
                   m_abgleiche.remove(objekt)) {
            // Round trips come back in the order they were asked for: with none outstanding,
            // the one asked for after the focus changed, or before and still outstanding then,
            // is back.
            m_fokusAbgeglichen = m_abgleiche.isEmpty();
        }
    }

    QProcess &m_programm;
    QByteArray m_rest;
    QList<Fenster> m_fenster;
    QHash<int, qsizetype> m_toplevel;   // xdg_toplevel id: index in m_fenster
    QHash<int, int> m_xdgFlaechen;      // xdg_surface id: wl_surface id
    QHash<int, qsizetype> m_xdgFenster; // xdg_surface id: index in m_fenster
    int m_fokus = 0;
    QSet<int> m_abgleiche; // wl_display.sync round trips not yet back, by their callback's id
    bool m_fokusAbgeglichen = false;
    QStringList m_meldungen;
};

// The startup notification messages sent on an X display (_NET_STARTUP_INFO), as texts.
class Startmeldungen {
public:
    explicit Startmeldungen(const QString &display)
        : m_verbindung(xcb_connect(qPrintable(display), nullptr), xcb_disconnect)
    {
        if (xcb_connection_has_error(m_verbindung.get()))
            return;
        const auto atom = [&](const char *name) {
            const auto anfrage = xcb_intern_atom(m_verbindung.get(), false, qstrlen(name), name);
            std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> antwort(
                xcb_intern_atom_reply(m_verbindung.get(), anfrage, nullptr), free);
            return antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
        };
        m_anfang = atom("_NET_STARTUP_INFO_BEGIN");
        m_fortsetzung = atom("_NET_STARTUP_INFO");
        // The messages go to the root window for whoever listens to its property changes.
        const xcb_window_t wurzel =
            xcb_setup_roots_iterator(xcb_get_setup(m_verbindung.get())).data->root;
        const quint32 maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_verbindung.get(), wurzel, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(m_verbindung.get());
    }

    bool bereit() const { return !xcb_connection_has_error(m_verbindung.get()); }

    // The messages complete so far. Each comes in pieces of 20 bytes, the first of them with its
    // own type, and ends with a zero byte.
    QStringList texte()
    {
        while (auto *e = xcb_poll_for_event(m_verbindung.get())) {
            const auto *nachricht = reinterpret_cast<const xcb_client_message_event_t *>(e);
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && nachricht->format == 8 &&
                (nachricht->type == m_anfang || nachricht->type == m_fortsetzung)) {
                if (nachricht->type == m_anfang)
                    m_teil.clear();
                m_teil.append(reinterpret_cast<const char *>(nachricht->data.data8), 20);
                if (const qsizetype ende = m_teil.indexOf('\0'); ende >= 0) {
                    m_texte.append(QString::fromUtf8(m_teil.left(ende)));
                    m_teil.clear();
                }
            }
            free(e);
        }
        return m_texte;
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_verbindung;
    xcb_atom_t m_anfang = XCB_ATOM_NONE, m_fortsetzung = XCB_ATOM_NONE;
    QByteArray m_teil;
    QStringList m_texte;
};

bool warteAufFokus(Protokoll &protokoll, const QString &titel)
{
    return Desktop::warteBis([&] { return protokoll.fokus() == titel; });
}

bool endetMitNull(QProcess &programm)
{
    return Desktop::warteBis([&] { return programm.state() == QProcess::NotRunning; }) &&
           programm.exitStatus() == QProcess::NormalExit && programm.exitCode() == 0;
}

} // namespace

// The program on a desktop that runs a Wayland compositor, weston, beside X11, as every Wayland
// session does: which of the two it takes, whether docks can tie its windows to its desktop entry
// on each, and, natively on Wayland, its keys, its fixed sizes, and its end, which must never be
// a crash.
class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void plattform_data();
    void plattform();
    void startmeldung();
    void aufWayland();
    void beendenAufWayland_data();
    void beendenAufWayland();

private:
    // The program with the desktop's environment, where QT_QPA_PLATFORM is unset, and these
    // variables set, or unset where null; its Wayland requests logged.
    QProcess &starte(const QList<QPair<QString, QString>> &variablen);
    // weston's output as it is now.
    QImage ausgabe() const { return m_desktop.bildschirm().copy(m_desktop.innenflaeche(m_weston)); }

    Desktop m_desktop{{1280, 1024}};
    quint32 m_weston = 0;
};

void TestWayland::initTestCase()
{
    QVERIFY2(m_desktop.fehler().isEmpty(), qPrintable(m_desktop.fehler()));
    m_weston = m_desktop.starteWeston({1024, 768});
    QVERIFY2(m_weston, qPrintable(m_desktop.fehler()));
    QVERIFY2(Desktop::warteBis([&] { return ausgabe().pixel(0, 0) == Desktop::westonHintergrund; }),
             "weston zeigt seinen Hintergrund nicht");
}

void TestWayland::init()
{
    // weston takes keys while its window has the X server's focus.
    m_desktop.aktiviere(m_weston);
    QVERIFY(m_desktop.warteAufAktiv(m_weston));
}

void TestWayland::cleanup() { m_desktop.beendeKlienten(); }

QProcess &TestWayland::starte(const QList<QPair<QString, QString>> &variablen)
{
    QProcessEnvironment umgebung = m_desktop.umgebung();
    umgebung.remove("QT_QPA_PLATFORM");
    umgebung.insert("WAYLAND_DEBUG", "client");
    for (const auto &[name, wert] : variablen) {
        if (wert.isNull())
            umgebung.remove(name);
        else
            umgebung.insert(name, wert);
    }
    return m_desktop.starte(programm, {}, umgebung);
}

void TestWayland::plattform_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("qtPlattform");
    QTest::addColumn<bool>("wayland");

    // Both displays at hand: X11, through Xwayland in a real session, unless the user names a
    // platform. Wayland without an X display, or with one that cannot be reached.
    const QString x11 = m_desktop.umgebung().value("DISPLAY");
    QTest::newRow("beide, keine Wahl") << x11 << QString() << false;
    QTest::newRow("beide, leere Wahl") << x11 << "" << false;
    QTest::newRow("beide, X11 gewählt") << x11 << "xcb" << false;
    QTest::newRow("beide, Wayland gewählt") << x11 << "wayland" << true;
    QTest::newRow("nur Wayland") << QString() << QString() << true;
    QTest::newRow("X11 nicht erreichbar") << "kein-display" << QString() << true;
}

void TestWayland::plattform()
{
    QFETCH(QString, display);
    QFETCH(QString, qtPlattform);
    QFETCH(bool, wayland);

    QProcess &p = starte({{"DISPLAY", display}, {"QT_QPA_PLATFORM", qtPlattform}});
    Protokoll protokoll(p);
    quint32 x11 = 0;
    QVERIFY2(Desktop::warteBis([&] {
                 x11 = m_desktop.fensterMitTitel(hauptfenster);
                 return x11 || protokoll.offen(hauptfenster);
             }),
             "kein Hauptfenster, weder auf X11 noch auf Wayland");

    // Docks tie a window to the desktop entry by the entry's file name, the Wayland app id with
    // ".desktop", or on X11 by its StartupWMClass, the class or instance of WM_CLASS.
    if (wayland) {
        QVERIFY2(!x11, "ein Fenster auf X11");
        QCOMPARE(protokoll.offen(hauptfenster)->kennung + ".desktop",
                 QFileInfo(VELTRANA_DESKTOPEINTRAG).fileName());
    } else {
        QVERIFY2(!protokoll.fensterDa(), "ein Fenster auf Wayland");
        QCOMPARE(m_desktop.werte(x11, "_NET_WM_PID"), QList<quint32>{quint32(p.processId())});
        QStringList klasse = m_desktop.atome(x11, "WM_CLASS"); // instance, class
        klasse.replaceInStrings("\"", "");
        QCOMPARE(klasse.size(), 2);
        QVERIFY2(klasse.contains(eintrag("StartupWMClass")),
                 qPrintable(klasse.join(", ") + " ohne " + eintrag("StartupWMClass")));
    }

    // Either way it follows the keys, and "B&eenden" ends it with status 0.
    if (wayland) {
        QVERIFY(warteAufFokus(protokoll, hauptfenster));
        m_desktop.tasten({"alt+e"});
        QVERIFY(warteAufFokus(protokoll, dialog));
    } else {
        QVERIFY(warteAufHauptfenster(m_desktop));
        QVERIFY(oeffne(m_desktop, dialog));
    }
    m_desktop.tasten({"Return"});
    QVERIFY2(endetMitNull(p), "\"B&eenden\" endet das Programm nicht mit Status 0");
    // Only where X11 fails does Qt say so before it turns to Wayland.
    if (display.isNull() || display == m_desktop.umgebung().value("DISPLAY"))
        QVERIFY2(protokoll.meldungen().isEmpty(), qPrintable(protokoll.meldungen().join('\n')));
}

// Started from its desktop entry on X11, the program is handed the launch's id and tells the
// desktop when its window is there, so that the launch feedback ends. The entry says it does.
void TestWayland::startmeldung()
{
    QCOMPARE(eintrag("StartupNotify"), "true");
    Startmeldungen meldungen(m_desktop.umgebung().value("DISPLAY"));
    QVERIFY(meldungen.bereit());
    const QString id = "veltrana-test_TIME42";
    starte({{"DESKTOP_STARTUP_ID", id}});
    QVERIFY(m_desktop.warteAufFenster(hauptfenster));
    QVERIFY2(Desktop::warteBis([&] { return meldungen.texte().contains("remove: ID=" + id); }),
             qPrintable("Meldungen: " + meldungen.texte().join(" | ")));
}

// Natively on Wayland the windows keep their fixed sizes and follow the keys, and the program
// ends with status 0 once its last window is closed by its close box.
void TestWayland::aufWayland()
{
    const QImage leer = m_desktop.ruhigeAufnahme(m_weston);
    QProcess &p = starte({{"DISPLAY", QString()}});
    Protokoll protokoll(p);
    QVERIFY2(warteAufFokus(protokoll, hauptfenster), "das Hauptfenster bekommt die Tasten nicht");

    struct {
        QString titel;
        QSize groesse;
    } const fenster[] = {{hauptfenster, {668, 675}}, {legende, {558, 447}}, {dialog, {402, 143}}};
    // A window is fixed when it announces one size as its least and its greatest. Qt 6.4 announces
    // the client area, Qt 6.8 as the protocol has it the window geometry, which adds the frame Qt
    // draws around the client area. So the announced size is the designed size plus margins: none,
    // or the frame that the window geometry shows, the same for every window of the run. A window
    // off its designed size stands out by other margins.
    std::optional<QSize> raender;
    const auto festeGroesse = [&](int i) {
        const auto text = [](QSize s) {
            return QStringLiteral("%1 × %2").arg(s.width()).arg(s.height());
        };
        QString befund = fenster[i].titel + " ist nicht offen";
        Desktop::warteBis([&] {
            const Protokoll::Fenster *f = protokoll.offen(fenster[i].titel);
            if (!f)
                return false;
            const QSize rand = f->mindestens - fenster[i].groesse;
            befund = fenster[i].titel + ": entworfen " + text(fenster[i].groesse) + ", von " +
                     text(f->mindestens) + " bis " + text(f->hoechstens) + ", Geometrie " +
                     text(f->geometrie) + ", Ränder zuvor " + (raender ? text(*raender) : "keine");
            const bool fest = f->mindestens == f->hoechstens &&
                              (rand.isNull() || f->mindestens == f->geometrie) &&
                              rand == raender.value_or(rand);
            if (fest) {
                raender = rand;
                befund.clear();
            }
            return fest;
        });
        return befund;
    };
    QString befund = festeGroesse(0);
    QVERIFY2(befund.isEmpty(), qPrintable(befund));

    // Down selects the first harbour: the picture changes.
    const QImage vorher = m_desktop.ruhigeAufnahme(m_weston);
    m_desktop.tasten({"Down"});
    QVERIFY2(Desktop::warteBis([&] { return ausgabe() != vorher; }), "Pfeil ab wählt nichts");

    // Alt+L opens the legend, where Alt+E closes it; Alt+E opens the dialog, where Alt+B is
    // "A&bbrechen".
    m_desktop.tasten({"alt+l"});
    QVERIFY2(warteAufFokus(protokoll, legende), "Alt+L öffnet die Legende nicht");
    befund = festeGroesse(1);
    QVERIFY2(befund.isEmpty(), qPrintable(befund));
    m_desktop.tasten({"alt+e"});
    QVERIFY2(Desktop::warteBis([&] { return !protokoll.offen(legende); }),
             "Alt+E schließt die Legende nicht");
    QVERIFY(warteAufFokus(protokoll, hauptfenster));
    m_desktop.tasten({"alt+e"});
    QVERIFY2(warteAufFokus(protokoll, dialog), "Alt+E öffnet den Dialog nicht");
    befund = festeGroesse(2);
    QVERIFY2(befund.isEmpty(), qPrintable(befund));
    m_desktop.tasten({"alt+b"});
    QVERIFY2(Desktop::warteBis([&] { return !protokoll.offen(dialog); }),
             "Alt+B schließt den Dialog nicht");
    QVERIFY(warteAufFokus(protokoll, hauptfenster));

    // The main window, the only one left, stands where the picture differs from the empty
    // desktop. Qt draws its frame: a title bar 30 pixels high with the close box on the right.
    const QImage jetzt = m_desktop.ruhigeAufnahme(m_weston);
    QRect rahmen;
    for (int y = 0; y < jetzt.height(); ++y) {
        for (int x = 0; x < jetzt.width(); ++x) {
            if (jetzt.pixel(x, y) != leer.pixel(x, y))
                rahmen |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(rahmen.width() > 668 && rahmen.height() > 675, "das Hauptfenster ist nicht zu sehen");
    const QPoint schliessfeld(rahmen.right() - 16, rahmen.top() + 15);
    m_desktop.klicke(m_desktop.innenflaeche(m_weston).topLeft() + schliessfeld);
    QVERIFY2(endetMitNull(p), "das Programm endet nicht mit dem Schließen des letzten Fensters");
    QVERIFY2(protokoll.meldungen().isEmpty(), qPrintable(protokoll.meldungen().join('\n')));
}

void TestWayland::beendenAufWayland_data()
{
    QTest::addColumn<bool>("mitLegende");
    QTest::newRow("ohne Legende") << false;
    QTest::newRow("Legende offen") << true;
}

// "B&eenden" ends the program with status 0 on Wayland, every time: the plug-in's crash on
// leaving depends on what happens to be open and focused, so one run proves nothing.
void TestWayland::beendenAufWayland()
{
    QFETCH(bool, mitLegende);
    for (int mal = 1; mal <= 10; ++mal) {
        QProcess &p = starte({{"DISPLAY", QString()}});
        Protokoll protokoll(p);
        QVERIFY(warteAufFokus(protokoll, hauptfenster));
        if (mitLegende) {
            m_desktop.tasten({"alt+l"});
            QVERIFY(warteAufFokus(protokoll, legende));
            // weston's window switcher brings the main window back to the front.
            m_desktop.tasten({"super+Tab"});
            QVERIFY(warteAufFokus(protokoll, hauptfenster));
        }
        m_desktop.tasten({"alt+e"});
        QVERIFY(warteAufFokus(protokoll, dialog));
        m_desktop.tasten({"Return"});
        QVERIFY2(endetMitNull(p),
                 qPrintable(QString("Lauf %1: Status %2, %3")
                                .arg(mal)
                                .arg(p.exitCode())
                                .arg(p.exitStatus() == QProcess::NormalExit ? "normal beendet"
                                                                            : "abgestürzt")));
        QVERIFY2(protokoll.meldungen().isEmpty(), qPrintable(protokoll.meldungen().join('\n')));
        m_desktop.beendeKlienten();
    }
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
