// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "aktion.h"
#include "modell.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// Runs the real program on the offscreen platform, does actions on its windows as a user would,
// and compares the program with the model after each one.
namespace robustheit {

struct Fehler {
    qsizetype nachAktionen; // the departure showed after this many actions of the sequence
    QStringList unterschiede;
};

struct Ergebnis {
    QList<Aktion> aktionen; // those done, in order
    std::optional<Fehler> fehler;
    QList<qsizetype> enden; // after how many actions each run of the program ended
};

// The next action, chosen for the state the model is in, or none to stop.
using Quelle = std::function<std::optional<Aktion>(const Modell &)>;

// Starts the program as its entry does, inside the event loop, and does the actions one by one
// until the source has none left or the program departs from the model. When the program ends,
// the next action goes to a newly started one, as if the user started it again.
Ergebnis spiele(const Quelle &quelle);
Ergebnis spiele(const QList<Aktion> &aktionen);

// The actions, one a line, numbered from 1.
QString aufzaehlung(const QList<Aktion> &aktionen);

// Once per test program, before the first run: the settings the program's entry makes.
void richteEin();

} // namespace robustheit
