// SPDX-License-Identifier: GPL-3.0-or-later
// How windows appear on X11, directly or through Xwayland, and the choice of X11 over Wayland.
#include "auftritt.h"
#include "skalierung.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace entwurf {

namespace {

// The frame as far as Qt's window knows it, which learns of the frame before the widget does;
// none before the window has been framed.
std::optional<QMargins> bekannterRahmen(const QWidget *fenster)
{
    const QWindow *fensterchen = fenster->windowHandle();
    if (!fensterchen || fensterchen->frameMargins().isNull())
        return std::nullopt;
    return fensterchen->frameMargins();
}

xcb_connection_t *x11()
{
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t wurzel(xcb_connection_t *verbindung)
{
    return xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data->root;
}

// The atoms the windows need, interned once and in one round trip to the X server.
struct Atome {
    xcb_atom_t rahmen, rahmenanfrage, unterstuetzt, zustand, ohneTaskleiste, arbeitsflaeche, aktiv;
};

const Atome &atome(xcb_connection_t *verbindung)
{
    static const Atome a = [verbindung] {
        const char *const namen[] = {
            "_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTED",
            "_NET_WM_STATE",      "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WORKAREA",
            "_NET_ACTIVE_WINDOW"};
        xcb_intern_atom_cookie_t anfragen[std::size(namen)];
        for (std::size_t i = 0; i < std::size(namen); ++i)
            anfragen[i] = xcb_intern_atom(verbindung, false, qstrlen(namen[i]), namen[i]);
        xcb_atom_t werte[std::size(namen)];
        for (std::size_t i = 0; i < std::size(namen); ++i) {
            xcb_intern_atom_reply_t *antwort =
                xcb_intern_atom_reply(verbindung, anfragen[i], nullptr);
            werte[i] = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
            free(antwort);
        }
        return Atome{werte[0], werte[1], werte[2], werte[3], werte[4], werte[5], werte[6]};
    }();
    return a;
}

// The 32-bit values of a window's property; empty when it has none.
std::vector<quint32> werte(xcb_connection_t *verbindung, xcb_window_t fenster, xcb_atom_t name,
                           xcb_atom_t typ, quint32 hoechstens)
{
    const auto anfrage = xcb_get_property(verbindung, false, fenster, name, typ, 0, hoechstens);
    xcb_get_property_reply_t *antwort = xcb_get_property_reply(verbindung, anfrage, nullptr);
    std::vector<quint32> w;
    if (antwort && antwort->format == 32) {
        const auto *anfang = static_cast<const quint32 *>(xcb_get_property_value(antwort));
        w.assign(anfang, anfang + xcb_get_property_value_length(antwort) / 4);
    }
    free(antwort);
    return w;
}

bool unterstuetzt(xcb_connection_t *verbindung, xcb_atom_t was)
{
    const std::vector<quint32> angeboten =
        werte(verbindung, wurzel(verbindung), atome(verbindung).unterstuetzt, XCB_ATOM_ATOM, 1024);
    return std::find(angeboten.begin(), angeboten.end(), was) != angeboten.end();
}

// A request to the window manager about a window, as EWMH has clients send them.
void bitte(xcb_connection_t *verbindung, xcb_window_t fenster, xcb_atom_t typ,
           std::array<quint32, 5> daten = {})
{
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = fenster;
    nachricht.type = typ;
    std::copy(daten.begin(), daten.end(), nachricht.data.data32);
    xcb_send_event(verbindung, false, wurzel(verbindung),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&nachricht));
    xcb_flush(verbindung);
}

// Asks the window manager for the frame it is going to give the window, well before the window
// is mapped, so that the window can appear in the middle rather than move there once it is
// framed. Returns false where the window manager does not take such requests.
bool frageNachRahmen(xcb_connection_t *verbindung, xcb_window_t fenster)
{
    if (!unterstuetzt(verbindung, atome(verbindung).rahmenanfrage))
        return false;
    bitte(verbindung, fenster, atome(verbindung).rahmenanfrage);
    return true;
}

// The window manager's answer to frageNachRahmen: the extents it has set on the window. It has
// usually answered by the time the window is shown, else it is given a few milliseconds. An answer
// of no frame at all tells nothing, as every window here asks for a title bar: mutter, which has
// its X11 frames drawn by a client of its own since GNOME 44, answers so at once, before that
// client has made the frame.
std::optional<QMargins> erfragterRahmen(xcb_connection_t *verbindung, xcb_window_t fenster)
{
    for (int versuch = 0; versuch < 50; ++versuch) {
        const std::vector<quint32> r =
            werte(verbindung, fenster, atome(verbindung).rahmen, XCB_ATOM_CARDINAL, 4);
        if (r == std::vector<quint32>(4, 0))
            return std::nullopt;
        if (r.size() == 4) // left, right, top, bottom in screen pixels
            return QMargins(int(r[0]), int(r[2]), int(r[1]), int(r[3]));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

// The same in the window's own pixels.
std::optional<QMargins> erfragterRahmen(xcb_connection_t *verbindung, const QWidget *fenster)
{
    const std::optional<QMargins> r = erfragterRahmen(verbindung, xcb_window_t(fenster->winId()));
    if (!r)
        return r;
    const qreal skala = fenster->devicePixelRatio();
    return QMargins(qRound(r->left() / skala), qRound(r->top() / skala), qRound(r->right() / skala),
                    qRound(r->bottom() / skala));
}

// The window manager clears a window's state whenever it is hidden, so this runs on every
// show, before Qt maps the window; Qt keeps the state it finds when it adds its own.
void ohneTaskleiste(xcb_connection_t *verbindung, QWidget *fenster)
{
    const Atome &a = atome(verbindung);
    xcb_change_property(verbindung, XCB_PROP_MODE_APPEND, fenster->winId(), a.zustand,
                        XCB_ATOM_ATOM, 32, 1, &a.ohneTaskleiste);
    xcb_flush(verbindung);
}

// An unmapped window of the program's own: a window mapped in it is not shown, and the window
// manager does not learn of it.
xcb_window_t versteck(xcb_connection_t *verbindung)
{
    static const xcb_window_t v = [verbindung] {
        const xcb_window_t id = xcb_generate_id(verbindung);
        const quint32 ohneFenstermanager = 1;
        xcb_create_window(verbindung, XCB_COPY_FROM_PARENT, id, wurzel(verbindung), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT, &ohneFenstermanager);
        return id;
    }();
    return v;
}

// Hands a window that Qt has mapped in versteck() to the window manager, with centre gravity
// (ICCCM) added to the hints Qt has written: the window manager keeps the middle of the window as
// requested as the middle of the window with its frame, whatever size the frame has. Taken back
// to the root while mapped, the window is mapped there anew, which is a request to the window
// manager as for any window; by then the gravity is in the hints. Qt writes its hints afresh, with
// its own gravity, whenever it moves the window, so that its later moves mean what it meant.
void zeigeMitMittigerSchwerkraft(xcb_connection_t *verbindung, xcb_window_t fenster)
{
    // flags, x, y, width, height, minimum, maximum, increments, aspects, base size, gravity
    std::vector<quint32> hinweise =
        werte(verbindung, fenster, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 18);
    hinweise.resize(18);
    constexpr quint32 mitSchwerkraft = 1 << 9; // PWinGravity
    hinweise[0] |= mitSchwerkraft;
    hinweise[17] = XCB_GRAVITY_CENTER;
    xcb_change_property(verbindung, XCB_PROP_MODE_REPLACE, fenster, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, hinweise.size(), hinweise.data());
    xcb_reparent_window(verbindung, fenster, wurzel(verbindung), qint16(hinweise[1]),
                        qint16(hinweise[2]));
    xcb_flush(verbindung);
}

// A window is centred as it is shown. On X11 the frame's size is asked of the window manager
// beforehand. Where it cannot tell, as KWin and GNOME's mutter cannot, the window manager centres
// the framed window itself by centre gravity. Qt writes the window's hints and maps it between the
// events Show and ShowToParent, and the window manager reads the hints as it is asked to map the
// window: Qt maps the window in versteck(), and the gravity goes into the hints before the window
// manager is asked. (Holding the server instead does not keep the window manager waiting under
// Xwayland.)
class Auftritt : public QObject {
public:
    static constexpr QLatin1StringView name{"auftritt"};

    Auftritt(QWidget *fenster, bool taskleiste)
        : QObject(fenster)
        , fenster(fenster)
        , taskleiste(taskleiste)
        , verbindung(x11())
    {
        setObjectName(name);
        fenster->installEventFilter(this);
        if (verbindung) {
            rahmenErfragt = frageNachRahmen(verbindung, fenster->winId());
            // Moved to a screen of another factor, a window keeps its size in screen pixels on
            // X11, which there is another size of its own: it is given its own again. Qt 6.4
            // tells of that size only after the screen, later releases before it.
            connect(fenster->windowHandle(), &QWindow::screenChanged, this, [this] {
                groesseFolgt = this->fenster->size() == this->fenster->minimumSize();
                this->fenster->resize(this->fenster->minimumSize());
            });
        }
    }

    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show) {
            if (verbindung && !taskleiste)
                ohneTaskleiste(verbindung, fenster);
            std::optional<QMargins> rahmen = bekannterRahmen(fenster);
            if (!rahmen && rahmenErfragt)
                rahmen = erfragterRahmen(verbindung, fenster);
            zentriere(fenster, rahmen.value_or(QMargins()));
            // A Show without a ShowToParent after it comes for a window that Qt has mapped
            // already, such as one brought back from being minimised.
            versteckt = verbindung && !rahmen && !fenster->windowHandle()->isVisible();
            if (versteckt)
                xcb_reparent_window(verbindung, fenster->winId(), versteck(verbindung), 0, 0);
        } else if (ereignis->type() == QEvent::ShowToParent) {
            if (versteckt)
                zeigeMitMittigerSchwerkraft(verbindung, fenster->winId());
            versteckt = false;
            if (std::exchange(aktivieren, false))
                bitteUmAktivierung();
        } else if (ereignis->type() == QEvent::Resize && groesseFolgt) {
            groesseFolgt = false;
            fenster->resize(fenster->minimumSize());
        }
        return false;
    }

    // Whether the window manager activates the window on request as it is next shown; else the
    // caller activates it through Qt.
    bool aktiviereBeimZeigen()
    {
        aktivieren = verbindung && unterstuetzt(verbindung, atome(verbindung).aktiv);
        return aktivieren;
    }

private:
    // Qt's activateWindow() on a window not yet mapped sends its request only once the program
    // has learnt that the window is mapped. On a busy machine that can be after the user has
    // turned to another window, whose activation the late request then undoes: the request goes
    // out right behind the map instead. It names no time (EWMH's source 1 with time 0): the
    // window managers take the window's user time, which Qt has set to the time of the input
    // that opened it, or their own time.
    void bitteUmAktivierung()
    {
        const QWindow *fokus = QGuiApplication::focusWindow();
        bitte(verbindung, xcb_window_t(fenster->winId()), atome(verbindung).aktiv,
              {1, XCB_CURRENT_TIME, fokus ? xcb_window_t(fokus->winId()) : xcb_window_t{XCB_NONE},
               0, 0});
    }

    QWidget *fenster;
    bool taskleiste;
    xcb_connection_t *verbindung;
    bool rahmenErfragt = false;
    bool versteckt = false;
    bool aktivieren = false;
    bool groesseFolgt = false; // after a change of screen, before Qt tells of the size
};

// The scale X11 desktops ask for: the font resolution Xft.dpi in the X resources over 96, as Qt
// reads it; 1 where none is set.
qreal xftSkala(xcb_connection_t *verbindung)
{
    const auto anfrage = xcb_get_property(verbindung, false, wurzel(verbindung),
                                          XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16);
    xcb_get_property_reply_t *antwort = xcb_get_property_reply(verbindung, anfrage, nullptr);
    int dpi = 0;
    if (antwort) {
        const QByteArray ressourcen(static_cast<const char *>(xcb_get_property_value(antwort)),
                                    xcb_get_property_value_length(antwort));
        for (const QByteArray &zeile : ressourcen.split('\n')) {
            if (zeile.startsWith("Xft.dpi:"))
                dpi = zeile.mid(8).trimmed().toInt();
        }
    }
    free(antwort);
    return dpi > 0 ? dpi / 96.0 : 1;
}

// What the window manager leaves of the screen for windows: all of it where it does not say.
QRect arbeitsflaeche(xcb_connection_t *verbindung)
{
    const std::vector<quint32> w = werte(verbindung, wurzel(verbindung),
                                         atome(verbindung).arbeitsflaeche, XCB_ATOM_CARDINAL, 4);
    if (w.size() < 4) {
        const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data;
        return {0, 0, s->width_in_pixels, s->height_in_pixels};
    }
    return QRect(int(w[0]), int(w[1]), int(w[2]), int(w[3]));
}

// The screens as Qt is going to know them: RandR's monitors, each by its name. Where the X server
// has no RandR 1.5, Qt's first screen, unnamed, with the whole root window.
QList<Schirm> bildschirme(xcb_connection_t *verbindung)
{
    const QRect frei = arbeitsflaeche(verbindung);
    const qreal skala = xftSkala(verbindung);
    xcb_randr_query_version_reply_t *version = xcb_randr_query_version_reply(
        verbindung, xcb_randr_query_version(verbindung, 1, 5), nullptr);
    const bool mitMonitoren =
        version && (version->major_version > 1 || version->minor_version >= 5);
    free(version);
    xcb_randr_get_monitors_reply_t *monitore =
        mitMonitoren
            ? xcb_randr_get_monitors_reply(
                  verbindung, xcb_randr_get_monitors(verbindung, wurzel(verbindung), 1), nullptr)
            : nullptr;
    if (!monitore)
        return {{{}, skala, frei.size(), {}}};
    QList<Schirm> schirme;
    for (auto m = xcb_randr_get_monitors_monitors_iterator(monitore); m.rem;
         xcb_randr_monitor_info_next(&m)) {
        xcb_get_atom_name_reply_t *name = xcb_get_atom_name_reply(
            verbindung, xcb_get_atom_name(verbindung, m.data->name), nullptr);
        if (name) {
            const QRect ort(m.data->x, m.data->y, m.data->width, m.data->height);
            schirme.append({QString::fromLatin1(xcb_get_atom_name_name(name),
                                                xcb_get_atom_name_name_length(name)),
                            skala,
                            (ort & frei).size(),
                            {}});
        }
        free(name);
    }
    free(monitore);
    return schirme;
}

// The frame the window manager is going to draw around a window, asked of it for a window made
// for the question. Window managers that cannot tell beforehand, KWin and mutter from GNOME 44 on,
// are taken to draw a title bar as high as theirs, 40 pixels at 96 dpi.
QMargins rahmenVorab(xcb_connection_t *verbindung, qreal skala)
{
    const xcb_window_t probe = xcb_generate_id(verbindung);
    xcb_create_window(verbindung, XCB_COPY_FROM_PARENT, probe, wurzel(verbindung), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    std::optional<QMargins> rahmen;
    if (frageNachRahmen(verbindung, probe))
        rahmen = erfragterRahmen(verbindung, probe);
    xcb_destroy_window(verbindung, probe);
    return rahmen.value_or(QMargins(0, qRound(40 * skala), 0, 0));
}

} // namespace

void waehleFenstersystem()
{
    // On Wayland no client may place its windows or keep one out of the task bar, and Qt's own
    // window decoration there offers minimise and maximise. Every Wayland session also runs
    // Xwayland, so unless the user has named a platform the program takes X11 where there is a
    // display, and Wayland only where there is none or X11 cannot be reached.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void waehleSkalierung(QSize groesse)
{
    // Natively on Wayland the compositor scales, and Qt rounds its scale to a whole one.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(u"xcb"))
        return;
    xcb_connection_t *verbindung = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(verbindung)) {
        QList<Schirm> schirme = bildschirme(verbindung);
        // The frame matters only where a screen might take more than factor 1, and asking for it
        // takes a few milliseconds.
        for (qsizetype i = 0; i < schirme.size(); ++i) {
            if (desktopfaktor(schirme[i], i) > 1) {
                const QMargins rahmen = rahmenVorab(verbindung, schirme[i].systemfaktor);
                for (Schirm &s : schirme)
                    s.rahmen = rahmen;
                break;
            }
        }
        setzeFaktoren(schirme, groesse);
    }
    xcb_disconnect(verbindung);
}

void zeigeMittig(QWidget *fenster, bool taskleiste) { new Auftritt(fenster, taskleiste); }

void endeVorDemAbbau(int status)
{
    // The plug-in is "wayland", or "wayland-egl" and the like where the user names one.
    if (!QGuiApplication::platformName().startsWith(u"wayland"))
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}

void zeigeAktiv(QWidget *fenster)
{
    auto *auftritt = static_cast<Auftritt *>(
        fenster->findChild<QObject *>(Auftritt::name, Qt::FindDirectChildrenOnly));
    const bool aufAnfrage = auftritt && auftritt->aktiviereBeimZeigen();
    fenster->show();
    if (!aufAnfrage) {
        fenster->raise();
        fenster->activateWindow();
    }
}

} // namespace entwurf
