// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QRect>
#include <QWidget>

class Form1;

// The windows as a test meets them: found by name among the program's top-level windows.
namespace fenstertest {

// The open top-level window named `name`, or nullptr.
QWidget *fenster(QStringView name);
// How many top-level windows named `name` exist.
int anzahl(QStringView name);
// The control `name` of the open window `fenster`.
template <class T = QWidget> T *teil(QStringView fensterName, QStringView name)
{
    QWidget *f = fenster(fensterName);
    return f ? f->findChild<T *>(name.toString()) : nullptr;
}

// Creates and shows the main window as the program does, and waits until it is active.
Form1 *starte();
// Closes every window and destroys it.
void schliesseAlles();
// Makes `fenster` the active window and waits until it is.
bool aktiviere(QWidget *fenster);

// A rectangle given in twips, in pixels.
inline QRect twips(int links, int oben, int breite, int hoehe)
{
    return {links / 15, oben / 15, breite / 15, hoehe / 15};
}

} // namespace fenstertest
