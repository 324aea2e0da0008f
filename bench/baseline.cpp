// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Veltrana's start-up: the least a Qt Widgets program does to show one empty
// window of the main window's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leeres Fenster"));
    fenster.setFixedSize(668, 675);
    fenster.show();
    return app.exec();
}
