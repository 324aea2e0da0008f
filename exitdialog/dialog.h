// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <functional>

// The farewell dialog: "B&eenden" ends the program, "A&bbrechen" closes the dialog. There is at
// most one; it is built when first shown and destroyed when closed. It is a plain window rather
// than a QDialog, which would close on Escape.
class Dialog : public QWidget {
    Q_OBJECT

public:
    // Shows the dialog, or brings the open one to the front.
    static void zeige();

    // What "B&eenden" does: ending the event loop at once, so that no window's handler runs.
    // Tests put something they can observe in its place.
    static inline std::function<void()> programmende = [] { QCoreApplication::exit(0); };

private:
    Dialog();
    void AbbrechenButton_Click();
    void OKButton_Click();
};
