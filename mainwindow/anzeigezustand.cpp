// SPDX-License-Identifier: GPL-3.0-or-later
#include "anzeigezustand.h"

#include "hafenkatalog.h"

void Anzeigezustand::load() { sichtbar.fill(false); }

void Anzeigezustand::select(QStringView eintrag)
{
    const Hafen *hafen = Hafenkatalog::finde(eintrag);
    if (!hafen)
        return;
    // Every item is set, so nothing of the previously shown harbour can remain.
    texte = {hafen->Koordinaten, hafen->Tel,      hafen->Fax,
             hafen->Liegeplatz,  hafen->Tiefgang, hafen->Offen};
    sichtbar = hafen->angebot;
}
