#include "form1.h"

#include <QApplication>

int main()
{
    // The program takes no command line, and Qt is handed none either: only the program's name,
    // so that Qt's own options such as -stylesheet are not honoured.
    int argc = 1;
    char name[] = "veltrana";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // The classic style draws frames, buttons and the list's border the way the windows were
    // designed, with frames in the window's own colour.
    QApplication::setStyle(QStringLiteral("Windows"));
    auto *form1 = new Form1; // destroys itself when closed
    form1->show();
    return QApplication::exec();
}
