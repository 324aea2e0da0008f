// SPDX-License-Identifier: GPL-3.0-or-later
#include "auftritt.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

namespace entwurf {

void zentriere(QWidget *fenster, QMargins rahmen)
{
    // The client area is placed directly, so that no stale idea of the frame comes in.
    const QRect frei = fenster->screen()->availableGeometry();
    const QSize aussen = fenster->size().grownBy(rahmen);
    const QPoint ecke{frei.x() + std::max(0, (frei.width() - aussen.width()) / 2),
                      frei.y() + std::max(0, (frei.height() - aussen.height()) / 2)};
    fenster->setGeometry({ecke + QPoint(rahmen.left(), rahmen.top()), fenster->size()});
}

void zeigeEinzeln(QPointer<QWidget> &offen, const std::function<QWidget *()> &neu)
{
    if (!offen) {
        offen = neu();
        offen->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!offen->isVisible()) {
        zeigeAktiv(offen);
        return;
    }
    offen->raise();
    offen->activateWindow();
}

void entferneAlleFenster()
{
    // A window takes the windows it owns, such as its tooltip, with it: the list is asked afresh.
    while (!QApplication::topLevelWidgets().isEmpty())
        delete QApplication::topLevelWidgets().constFirst();
}

} // namespace entwurf
