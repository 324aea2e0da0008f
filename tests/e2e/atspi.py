#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A plain AT-SPI client, as a screen reader sees the program (libatspi through PyGObject).

  atspi.py baum PROGRAMM        prints the program's tree as JSON: each node with its role, name,
                                description, states, relations (the targets' names), actions,
                                attributes, place among its parent's children and extents on the
                                screen
  atspi.py druecke PROGRAMM NAME ROLLE AKTION
                                does the action on the first node of that name and role offering it
  atspi.py lausche EREIGNIS...  prints each event of these types as a line of JSON, with its
                                source's role and name, until it is ended; "bereit" once listening

The program is found by its application name among the desktop's applications. A role is given
as the value of libatspi's role enum (AtspiRole), which is fixed, while its names are not.
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def anwendung(programm):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == programm:
            return app
    sys.exit(f"{programm} ist nicht unter den Anwendungen")


def rolle(knoten):
    return int(knoten.get_role())


def aktionen(knoten):
    if "Action" not in knoten.get_interfaces():
        return []
    return [knoten.get_action_name(i) for i in range(knoten.get_n_actions())]


def ort(knoten):
    if "Component" not in knoten.get_interfaces():
        return None
    r = knoten.get_extents(Atspi.CoordType.SCREEN)
    return [r.x, r.y, r.width, r.height]


def knoten_als_json(knoten):
    beziehungen = {}
    for b in knoten.get_relation_set() or []:
        ziele = [b.get_target(i).get_name() for i in range(b.get_n_targets())]
        beziehungen.setdefault(b.get_relation_type().value_nick, []).extend(ziele)
    zustaende = knoten.get_state_set()
    return {
        "rolle": rolle(knoten),
        "name": knoten.get_name(),
        "beschreibung": knoten.get_description(),
        "zustaende": [s.value_nick for s in zustaende.get_states()],
        "beziehungen": beziehungen,
        "aktionen": aktionen(knoten),
        "attribute": knoten.get_attributes() or {},
        "index": knoten.get_index_in_parent(),
        "ort": ort(knoten),
        "kinder": [knoten_als_json(knoten.get_child_at_index(i))
                   for i in range(knoten.get_child_count())],
    }


def finde(knoten, name, gesucht, aktion):
    if knoten.get_name() == name and rolle(knoten) == gesucht \
            and aktion in aktionen(knoten):
        return knoten
    for i in range(knoten.get_child_count()):
        gefunden = finde(knoten.get_child_at_index(i), name, gesucht, aktion)
        if gefunden is not None:
            return gefunden
    return None


def lausche(ereignisse):
    def melde(e):
        print(json.dumps({"typ": e.type, "rolle": rolle(e.source),
                          "name": e.source.get_name(), "detail1": e.detail1},
                         ensure_ascii=False), flush=True)

    hoerer = Atspi.EventListener.new(melde)
    for ereignis in ereignisse:
        hoerer.register(ereignis)
    print("bereit", flush=True)
    Atspi.event_main()


def main(befehl, *argumente):
    if befehl == "baum":
        print(json.dumps(knoten_als_json(anwendung(argumente[0])), ensure_ascii=False))
    elif befehl == "druecke":
        programm, name, gesucht, aktion = argumente
        knoten = finde(anwendung(programm), name, int(gesucht), aktion)
        if knoten is None:
            sys.exit(f"keine Rolle {gesucht} {name} mit der Aktion {aktion}")
        knoten.do_action(aktionen(knoten).index(aktion))
    elif befehl == "lausche":
        lausche(argumente)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(*sys.argv[1:])
