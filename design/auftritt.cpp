#include "auftritt.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

namespace entwurf {

namespace {

void zentriere(QWidget *fenster)
{
    const QRect schirm = fenster->screen()->geometry();
    const QSize rahmen = fenster->frameGeometry().size();
    fenster->move(schirm.x() + (schirm.width() - rahmen.width()) / 2,
                  schirm.y() + (schirm.height() - rahmen.height()) / 2);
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
void ohneTaskleiste(QWidget *fenster)
{
    if (QGuiApplication::platformName() != u"xcb")
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *verbindung = x11->connection();
    const xcb_atom_t zustand = atom(verbindung, "_NET_WM_STATE");
    const xcb_atom_t ohne = atom(verbindung, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_change_property(verbindung, XCB_PROP_MODE_APPEND, fenster->winId(), zustand, XCB_ATOM_ATOM,
                        32, 1, &ohne);
    xcb_flush(verbindung);
}

// The frame's size is known only once the window manager has framed the shown window, which it
// has by the time the window is first painted; so the window is centred as it is shown, and
// once more when it is painted with a frame of another size.
class Auftritt : public QObject {
public:
    Auftritt(QWidget *fenster, bool taskleiste)
        : QObject(fenster)
        , taskleiste(taskleiste)
    {
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        auto *fenster = static_cast<QWidget *>(objekt);
        if (ereignis->type() == QEvent::Show) {
            if (!taskleiste)
                ohneTaskleiste(fenster);
            zentriere(fenster);
            rahmen = fenster->frameGeometry().size();
        } else if (ereignis->type() == QEvent::Paint && fenster->frameGeometry().size() != rahmen) {
            zentriere(fenster);
            rahmen = fenster->frameGeometry().size();
        }
        return false;
    }

private:
    bool taskleiste;
    QSize rahmen;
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
