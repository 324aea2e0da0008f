// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The legend: clicking one of the pictograms names its meaning. There is at most one legend; it
// is built when first shown and destroyed when closed.
class Form2 : public QWidget {
    Q_OBJECT

public:
    // Shows the legend, or brings the open one to the front.
    static void zeige();

private:
    Form2();
    void Command1_Click();
    void img_Click(QStringView bedeutung);

    QLabel *LabelSymbol;
};
