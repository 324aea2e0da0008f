// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

struct xcb_connection_t;

// A desktop of its own for driving a program from outside as a user does: an X server on a free
// display, the openbox window manager and a session bus, each a child process ended by its PID.
// Everything runs against this display; the display the tests were started from is never used.
class Desktop {
public:
    // A managed top-level window: its X id and its title.
    struct Fenster {
        quint32 id = 0;
        QString titel;
    };

    // Sets the desktop up on a screen of that many pixels.
    explicit Desktop(QSize bildschirmgroesse = {1024, 768});
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // Empty once the desktop is ready, else what failed while setting it up.
    QString fehler() const { return m_fehler; }
    QSize bildschirmgroesse() const { return m_bildschirm; }
    // The folder that holds everything of this desktop and goes with it, and in it the home
    // folder, which is also every client's working folder.
    QString arbeitsordner() const { return m_ordner.path(); }
    QString heim() const { return m_umgebung.value(QStringLiteral("HOME")); }

    // Switches assistive technology on for the clients to come, as a user does: the desktop
    // setting that the accessibility bus launcher follows, which is started with it. Call it before
    // any client. Empty once the launcher is on the session bus, else what failed.
    QString schalteZugaenglichkeitEin();
    // Whether the accessibility bus tells programs that assistive technology is in use. With
    // at-spi2-core 2.46 and 2.56 the desktop setting says so; with 2.62 an assistive technology
    // listening for events does, and the setting alone no longer counts.
    bool zugaenglichkeitAn() const;

    // Serves the desktop's settings to programs through the settings portal, as GNOME does:
    // xdg-desktop-portal with its GTK back end, which reads them where einstellen() keeps them.
    // Call it before any client. Empty once the portal is on the session bus, else what failed.
    QString starteEinstellungsportal();
    // Changes a desktop setting as the desktop's own settings do; the portal, if started, passes
    // the change on to the programs.
    void einstellen(const QString &schema, const QString &schluessel, const QString &wert) const;
    // Starts a client of this desktop with an environment built from scratch: the X display, the
    // session bus and a fresh, empty home folder, nothing inherited from the caller.
    QProcess &starte(const QString &programm, const QStringList &argumente = {});
    // The same with an environment of the caller's, such as umgebung() with changes.
    QProcess &starte(const QString &programm, const QStringList &argumente,
                     const QProcessEnvironment &umgebung);
    QProcessEnvironment umgebung() const { return m_umgebung; }

    // Adds a Wayland compositor, weston, as a window of this desktop with an output of that many
    // pixels, and names its socket in the environment of the clients started from then on
    // (WAYLAND_DISPLAY). Its window's id, or 0 with the reason in fehler(). Only before the first
    // client.
    quint32 starteWeston(QSize ausgabe);
    // The colour of weston's background, which it shows once it is ready for clients.
    static constexpr QRgb westonHintergrund = qRgb(0x20, 0x40, 0x60);
    // Adds KWin, the window manager and compositor, as a window of this desktop with an output of
    // that many pixels, and runs the KWin script `skript` in it. From then on the clients and the
    // tools reading windows and giving input work on KWin's X server (Xwayland), whose windows
    // KWin manages; the pictures of the screen still show this desktop. KWin, whose standard error
    // carries what the script prints, or null with the reason in fehler(). Only before the first
    // client.
    QProcess *starteKWin(QSize ausgabe, const QString &skript);
    // Adds GNOME Shell, headless with a virtual monitor of that many pixels, on a system bus of its
    // own. From then on the clients and the tools reading windows and giving input work on the
    // shell's X server (Xwayland), as programs started from a terminal in a GNOME session do, with
    // the shell's Wayland display named beside it. Empty once the shell has started and left its
    // overview, else what failed. Only before the first client.
    QString starteGnome(QSize ausgabe);
    // Gives the shell's monitor the fractional scale `skala`, as GNOME's display settings do,
    // through GNOME's display tool gdctl (GNOME 48 on), and starts GNOME's service that hands the
    // desktop's scale to X programs as Xft.dpi. Empty once the X screen has its new size and
    // Xft.dpi is set, else what failed. After starteGnome(), before the first client.
    QString skaliereGnome(double skala);
    // Sets the X resources that programs read as they start, such as the desktop's font resolution
    // "Xft.dpi:\t144\n"; none for an empty text.
    void setzeRessourcen(const QString &text) const;
    // Divides the screen into monitors as RandR 1.5 lists them, the first with the screen's
    // output; a name beginning with * marks the primary one. Whether RandR lists them all then.
    bool teileBildschirm(const QList<std::pair<QString, QRect>> &monitore) const;
    // Adds a panel along the screen's bottom edge, `hoehe` pixels high, that keeps windows off
    // its strip as a task bar does (_NET_WM_STRUT_PARTIAL). Empty once the window manager has
    // taken it off its work area, else what failed.
    QString starteLeiste(int hoehe);
    // What the window manager leaves for windows: the screen without the panels' strips.
    QRect arbeitsflaeche() const;
    // Kills every client started by starte() that still runs.
    void beendeKlienten();

    // The windows the window manager manages, in the order it lists them.
    QList<Fenster> fenster() const;
    // The window with exactly this title; id 0 when there is none or more than one.
    quint32 fensterMitTitel(const QString &titel) const;
    quint32 aktivesFenster() const;
    bool sichtbar(quint32 id) const;

    // The client area on the screen, and the same area with the window manager's frame.
    QRect innenflaeche(quint32 id) const;
    QRect mitRahmen(quint32 id) const;
    // The 32-bit values of a window property, and the names of an atom list property.
    QList<quint32> werte(quint32 id, const QString &eigenschaft) const;
    QStringList atome(quint32 id, const QString &eigenschaft) const;

    // Input as a user makes it, sent to whatever window has the keyboard focus. After a click
    // the pointer goes back to the screen's corner, where no window is, so that it neither shows
    // in pictures of windows nor wakes a tooltip.
    void tasten(const QStringList &folge) const;
    void klicke(QPoint punkt) const;
    // Bringing a window forward as a click on it does, moving it to a place on the screen and
    // closing it, through the window manager.
    void aktiviere(quint32 id) const;
    void verschiebe(quint32 id, QPoint ort) const;
    void schliesse(quint32 id) const;

    // The screen as it is now, and one window's part of it: its client area, or with its frame.
    QImage bildschirm() const;
    QImage aufnahme(quint32 id) const;
    QImage aufnahmeMitRahmen(quint32 id) const;
    // A window's client area once the program has finished painting it: two pictures in a row
    // agree.
    QImage ruhigeAufnahme(quint32 id) const;

    // Bounded waits; each gives up after a few seconds and says so by its result.
    quint32 warteAufFenster(const QString &titel) const;
    bool warteAufAktiv(quint32 id) const;
    bool warteBisWeg(quint32 id) const;
    static bool warteBis(const std::function<bool()> &bedingung);

    // What happened on the desktop's own X server since the last call, for the account of a step
    // that failed: every request to activate a window, a program's as well as the tests', the
    // active window, the input focus and the order of the windows as they changed, and the input
    // given, each with its time.
    QString nimmProtokoll() const;

    // Whether an assistive tool listens to an event ("object:state-changed:focused"), as the
    // registry of the accessibility bus lists it.
    bool belauscht(const QString &ereignis) const;

private:
    class Protokoll;

    // Runs a helper tool against this display and returns its standard output.
    QString werkzeug(const QString &programm, const QStringList &argumente) const;
    // Calls a method on the session bus and returns its answer as gdbus prints it.
    QString frageBus(const QString &ziel, const QString &pfad, const QString &methode,
                     const QStringList &argumente) const;
    QProcess &kind(const QString &programm, const QStringList &argumente);
    // Starts a service of the desktop and waits until it owns its name on the session bus; empty
    // then, else what failed.
    QString starteDienst(const QString &programm, const QString &busname);
    void richteEin();

    QTemporaryDir m_ordner;
    QProcessEnvironment m_umgebung;
    QSize m_bildschirm;
    QString m_fehler;
    // Xvfb, session bus, window manager and weston, then the clients, in order of their start.
    std::vector<std::unique_ptr<QProcess>> m_prozesse;
    std::size_t m_dienste = 0;
    // The connection that holds the panel; the panel goes with it.
    xcb_connection_t *m_leiste = nullptr;
    std::unique_ptr<Protokoll> m_protokoll;
};

// Follows, over a connection of its own, the windows the window manager puts on the screen, its
// frames: where each is as it is mapped, and where it goes afterwards.
class Rahmenbeobachter {
public:
    explicit Rahmenbeobachter(const QString &display);
    ~Rahmenbeobachter();
    Rahmenbeobachter(const Rahmenbeobachter &) = delete;
    Rahmenbeobachter &operator=(const Rahmenbeobachter &) = delete;

    // The places of the frame around the client window `fenster`, from the one it was mapped at on.
    QList<QRect> orte(quint32 fenster);

private:
    xcb_connection_t *m_c;
    QHash<quint32, QRect> m_jetzt;
    QHash<quint32, QList<QRect>> m_orte;
};
