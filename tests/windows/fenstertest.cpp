// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenstertest.h"

#include "form1.h"

#include <QTest>

namespace fenstertest {

// Only a visible window counts, and the first match in the order topLevelWidgets() returns wins.
QWidget *fenster(QStringView name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Unlike fenster, this also counts hidden windows.
int anzahl(QStringView name)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->objectName() == name;
    return n;
}

Form1 *starte()
{
    auto *f = new Form1;
    f->show();
    // A window that does not become active only draws a warning; the caller still gets it.
    if (!aktiviere(f))
        qWarning("the main window did not become active");
    return f;
}

void schliesseAlles()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    // close() only queues self-deleting windows for deletion; sending the posted DeferredDelete
    // events destroys them before this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool aktiviere(QWidget *fenster)
{
    fenster->activateWindow();
    return QTest::qWaitForWindowActive(fenster);
}

} // namespace fenstertest
