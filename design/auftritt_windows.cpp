// SPDX-License-Identifier: GPL-3.0-or-later
// How windows appear on Windows.
#include "auftritt.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace entwurf {

namespace {

// A window of the program's own that is never shown. Windows gives an owned window no button in
// the task bar, and an owner that is never shown neither holds the window in front of another
// nor takes it along when minimised.
QWindow *unsichtbarerEigentuemer()
{
    static QWindow *eigentuemer = [] {
        auto *w = new QWindow;
        w->create();
        return w;
    }();
    return eigentuemer;
}

// Windows knows a window's frame from its styles as soon as the window exists, so the window is
// centred with its frame before it is first drawn. Qt hands a window's transient parent to Windows
// as its owner only as it shows the window, between the events Show and ShowToParent. Once it is
// shown, Qt takes it again for a window of its own, which keeps the program running while it is
// open, as every other window does.
class Auftritt : public QObject {
public:
    Auftritt(QWidget *fenster, bool taskleiste)
        : QObject(fenster)
        , fenster(fenster)
        , taskleiste(taskleiste)
    {
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        QWindow *fensterchen = fenster->windowHandle();
        if (ereignis->type() == QEvent::Show) {
            zentriere(fenster, fensterchen->frameMargins());
            if (!taskleiste)
                fensterchen->setTransientParent(unsichtbarerEigentuemer());
        } else if (ereignis->type() == QEvent::ShowToParent) {
            fensterchen->setTransientParent(nullptr);
        }
        return false;
    }

private:
    QWidget *fenster;
    bool taskleiste;
};

} // namespace

void waehleFenstersystem() {} // Windows has but one.

void waehleSkalierung(QSize) {} // to come: each screen's whole factor

void zeigeMittig(QWidget *fenster, bool taskleiste)
{
    // Without this Qt keeps the sizing border on a window of fixed size.
    fenster->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    new Auftritt(fenster, taskleiste);
}

} // namespace entwurf
