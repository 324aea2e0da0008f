// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "aktion.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace robustheit {

// What the program shows, as far as the runs compare it: the windows, the main window's list
// and detail area, the legend's text, where the focus is, and whether the program has ended.
struct Zustand {
    std::array<int, 3> fenster{};  // instances of Form1, Form2 and Dialog that exist
    std::array<int, 3> sichtbar{}; // the shown ones among them

    // Form1, compared while it is open
    QList<int> auswahl;                 // selected rows of List1
    int aktuelleZeile = -1;             // List1's current row
    std::array<QString, 6> texte;       // Label1, LabelTel, LabelFax, ... LabelOffen
    std::array<bool, 15> piktogramme{}; // visible facility pictures, in Infrastruktur order
    std::array<QString, 3> fokus;       // per window, the control that holds its focus
    QString legendentext;               // Form2's LabelSymbol, compared while it is open
    QString aktiv;                      // the active window, empty for none

    int beendet = 0;          // calls of the end action behind "B&eenden"
    int letztesFensterZu = 0; // times the last window of the program was closed

    friend bool operator==(const Zustand &, const Zustand &) = default;
};

// Where `gesehen` departs from `erwartet`, one line each. Details of a window are compared
// only while the window is expected to be open and is.
QStringList unterschiede(const Zustand &erwartet, const Zustand &gesehen);

// The names of the controls the model speaks of.
namespace namen {
extern const std::array<QString, 6> feldtexte;    // Form1's detail labels, in Zustand order
extern const std::array<QString, 15> piktogramme; // Form1's facility pictures, same order
QStringList legendenpiktogramme();                // Form2's nineteen pictograms
} // namespace namen

// What the program must show after each action, derived from how the windows are meant to
// behave rather than from their code.
class Modell {
public:
    // `seite`: how many rows Page Up and Page Down move, one less than the rows the list shows.
    explicit Modell(int seite);

    const Zustand &zustand() const { return z; }
    bool offen(Fenster f) const { return z.fenster[index(f)] > 0; }
    // False once "B&eenden" was pressed or the last window was closed.
    bool laeuft() const { return z.beendet == 0 && z.letztesFensterZu == 0; }

    void wende(const Aktion &a);

private:
    void taste(const Aktion &a);
    void tasteListe(const Aktion &a);
    void suche(QChar zeichen, bool zuegig);
    void klick(const Aktion &a);
    void druecke(Fenster f, const QString &knopf);
    void waehle(int zeile);
    void oeffne(Fenster f);
    void schliesse(Fenster f);
    QString &fokus(Fenster f) { return z.fokus[index(f)]; }

    int seite;
    std::optional<QString> suchtext; // the list's type-ahead so far; none before the first letter
    Zustand z;
};

} // namespace robustheit
