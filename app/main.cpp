// SPDX-License-Identifier: GPL-3.0-or-later
#include "auftritt.h"
#include "entwurf.h"
#include "form1.h"

#include <QApplication>

using namespace entwurf;

int main(int, char **)
{
    // The program takes no command line, and Qt is handed none either: only the program's name,
    // so that Qt's own options such as -stylesheet are not honoured.
    int argc = 1;
    char name[] = "veltrana";
    char *argv[] = {name, nullptr};
    waehleFenstersystem();
    waehleSkalierung(Form1::groesse());
    // The name under which docks and task bars find the desktop entry: Wayland's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kalvemor.Veltrana"));
    // The layout and the pictures are drawn for whole screen pixels: a screen that
    // waehleSkalierung did not know, such as one plugged in later, takes the whole factor nearest
    // its desktop's scale.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    setzeStil();
    auto *form1 = new Form1; // destroys itself when closed
    form1->show();
    const int status = QApplication::exec();
    endeVorDemAbbau(status);
    entferneAlleFenster();
    return status;
}
