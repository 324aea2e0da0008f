// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

#include <array>

// The user's actions on the three windows, as the randomized runs and the closing orders replay
// them. An action names its target, not a place on the screen, so that a shortened sequence can
// replay it in whatever state the windows are; an action on a window that is not open does
// nothing, and a key goes to the active window, if there is one.
namespace robustheit {

enum class Fenster { Form1, Form2, Dialog };
inline constexpr std::array alleFenster{Fenster::Form1, Fenster::Form2, Fenster::Dialog};

constexpr std::size_t index(Fenster f) { return static_cast<std::size_t>(f); }
QString name(Fenster f); // the window's objectName

struct Aktion {
    enum class Art {
        Taste,        // a key, to the active window
        Klick,        // a click on a control of a window
        Zeile,        // a click on an entry of `List1`, once or twice, scrolled into view first
        Rollen,       // dragging the scroll bar of `List1` to a row
        Schliessfeld, // the close box in a window's title bar
        NachVorn,     // a click on a window's title bar, which brings it to the front
    };

    Art art;
    Fenster fenster = Fenster::Form1;
    QString steuerelement = {};        // Klick: the control's objectName
    int zeile = 0;                     // Zeile, Rollen
    int klicks = 1;                    // Klick, Zeile: 2 for a double click
    Qt::Key taste = Qt::Key_unknown;   // Taste
    Qt::KeyboardModifiers zusatz = {}; // Taste, Zeile: Alt, Shift, Ctrl held down
    // Taste: typed right after the previous letter, so that the list's type-ahead goes on
    // with the letters before rather than starting a new search.
    bool zuegig = false;

    static Aktion drueck(Qt::Key taste, Qt::KeyboardModifiers zusatz = {});
    static Aktion tippe(QChar zeichen, bool zuegig);
    static Aktion klick(Fenster f, const QString &steuerelement, int klicks = 1);
    static Aktion zeilenklick(int zeile, int klicks = 1, Qt::KeyboardModifiers zusatz = {});
    static Aktion rolle(int zeile);
    static Aktion schliesse(Fenster f);
    static Aktion nachVorn(Fenster f);
};

QString beschreibe(const Aktion &a);

// One line of text per action, to hand sequences from one process to another.
QString alsZeile(const Aktion &a);
Aktion ausZeile(QStringView zeile);

} // namespace robustheit
