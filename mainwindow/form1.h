// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "anzeigezustand.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
namespace entwurf {
class Liste;
}

// The main window: the harbour list, the detail area that shows the selected harbour, and the
// buttons to the legend and to the exit dialog. Closing it destroys it.
class Form1 : public QWidget {
    Q_OBJECT

public:
    Form1();

    // The client area's size in pixels at 96 dpi, the largest of the program's windows.
    static QSize groesse();

private:
    void Form_Load();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void spiegle();
    QString ansage() const;

    Anzeigezustand zustand;
    entwurf::Liste *List1;
    QPushButton *Command1;
    QPushButton *Command2;
    std::array<QLabel *, Anzeigezustand::AnzahlFelder> feldtexte; // in the order of `texte`
    std::array<QLabel *, alleInfrastrukturen.size()> piktogramme; // in Infrastruktur order
};
