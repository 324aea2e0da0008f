// SPDX-License-Identifier: GPL-3.0-or-later
#include "auftritt.h"
#include "entwurf.h"
#include "form1.h"

#include <QApplication>

int main()
{
    // The program takes no command line, and Qt is handed none either: only the program's name,
    // so that Qt's own options such as -stylesheet are not honoured.
    int argc = 1;
    char name[] = "veltrana";
    char *argv[] = {name, nullptr};
    // On Wayland no client may place its windows or keep one out of the task bar, and Qt's own
    // window decoration there offers minimise and maximise. Every Wayland session also runs
    // Xwayland, so unless the user has named a platform the program takes X11 where there is a
    // display, and Wayland only where there is none or X11 cannot be reached.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    // The name under which docks and task bars find the desktop entry: Wayland's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kalvemor.Veltrana"));
    // The layout and the pictures are drawn for whole screen pixels: a fractional scale such as
    // 150 % becomes the nearest whole one, so that each picture pixel stays a square.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    entwurf::setzeStil();
    auto *form1 = new Form1; // destroys itself when closed
    form1->show();
    const int status = QApplication::exec();
    entwurf::entferneAlleFenster();
    return status;
}
