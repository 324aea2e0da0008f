// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The layout and the pictures are drawn for whole screen pixels: a fractional scale such as
    // 150 % becomes the nearest whole one, so that each picture pixel stays a square.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    entwurf::setzeStil();
    auto *form1 = new Form1; // destroys itself when closed
    form1->show();
    return QApplication::exec();
}
