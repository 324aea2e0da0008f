// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the palette that the desktop hands a Qt program started in the same environment, as Qt
// and its platform theme give it: the colour of a window's ground, then of its text, one a line.
// tst_kontraste compares the program's windows with it, so that it expects what each Qt release
// and desktop theme really hand over rather than colours written into the test.
#include <QApplication>
#include <QPalette>
#include <QTextStream>

int main(int argc, char *argv[])
{
    const QApplication app(argc, argv);
    const QPalette palette = QGuiApplication::palette();
    QTextStream(stdout) << palette.color(QPalette::Window).name() << '\n'
                        << palette.color(QPalette::WindowText).name() << '\n';
}
