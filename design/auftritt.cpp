#include "auftritt.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace entwurf {

namespace {

// Places the window's client area so that the window with its frame stands in the middle of its
// screen. Qt's window learns the frame's extents before the widget does, and the client area is
// placed directly, so that no stale idea of the frame comes in.
void zentriere(QWidget *fenster)
{
    const QWindow *fensterchen = fenster->windowHandle();
    const QMargins rahmen = fensterchen ? fensterchen->frameMargins() : QMargins();
    const QRect schirm = fenster->screen()->geometry();
    const QSize aussen = fenster->size().grownBy(rahmen);
    fenster->setGeometry({{schirm.x() + (schirm.width() - aussen.width()) / 2 + rahmen.left(),
                           schirm.y() + (schirm.height() - aussen.height()) / 2 + rahmen.top()},
                          fenster->size()});
}

xcb_connection_t *x11()
{
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(xcb_connection_t *verbindung, const char *name)
{
    const auto anfrage = xcb_intern_atom(verbindung, false, qstrlen(name), name);
    xcb_intern_atom_reply_t *antwort = xcb_intern_atom_reply(verbindung, anfrage, nullptr);
    const xcb_atom_t a = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(antwort);
    return a;
}

// The window manager clears a window's state whenever it is hidden, so this runs on every
// show, before Qt maps the window; Qt keeps the state it finds when it adds its own.
void ohneTaskleiste(xcb_connection_t *verbindung, QWidget *fenster)
{
    const xcb_atom_t zustand = atom(verbindung, "_NET_WM_STATE");
    const xcb_atom_t ohne = atom(verbindung, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_change_property(verbindung, XCB_PROP_MODE_APPEND, fenster->winId(), zustand, XCB_ATOM_ATOM,
                        32, 1, &ohne);
    xcb_flush(verbindung);
}

// A window is centred as it is shown. On X11 the size of the frame is known only once the
// window manager has framed the window and announced the frame's extents, so the window is
// centred again then, after Qt has taken note of them.
class Auftritt : public QObject, public QAbstractNativeEventFilter {
public:
    Auftritt(QWidget *fenster, bool taskleiste)
        : QObject(fenster)
        , fenster(fenster)
        , taskleiste(taskleiste)
        , verbindung(x11())
    {
        fenster->installEventFilter(this);
        if (verbindung) {
            rahmenAtom = atom(verbindung, "_NET_FRAME_EXTENTS");
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
    }

    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show) {
            if (verbindung && !taskleiste)
                ohneTaskleiste(verbindung, fenster);
            zentriere(fenster);
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &, void *nachricht, qintptr *) override
    {
        const auto *ereignis = static_cast<const xcb_generic_event_t *>(nachricht);
        if ((ereignis->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *aenderung = static_cast<const xcb_property_notify_event_t *>(nachricht);
        if (aenderung->atom == rahmenAtom && aenderung->window == fenster->internalWinId())
            QMetaObject::invokeMethod(
                fenster, [f = fenster] { zentriere(f); }, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget *fenster;
    bool taskleiste;
    xcb_connection_t *verbindung;
    xcb_atom_t rahmenAtom = XCB_ATOM_NONE;
};

} // namespace

void zeigeMittig(QWidget *fenster, bool taskleiste) { new Auftritt(fenster, taskleiste); }

void zeigeEinzeln(QPointer<QWidget> &offen, const std::function<QWidget *()> &neu)
{
    if (!offen) {
        offen = neu();
        offen->setAttribute(Qt::WA_DeleteOnClose);
    }
    offen->show();
    offen->raise();
    offen->activateWindow();
}

} // namespace entwurf
