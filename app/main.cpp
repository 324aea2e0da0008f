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
    QApplication app(argc, argv);
    entwurf::setzeStil();
    auto *form1 = new Form1; // destroys itself when closed
    form1->show();
    return QApplication::exec();
}
