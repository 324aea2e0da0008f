#include "veltrana.h"

namespace veltrana {

quint32 warteAufHauptfenster(const Desktop &desktop)
{
    const quint32 id = desktop.warteAufFenster(hauptfenster);
    return id && desktop.warteAufAktiv(id) ? id : 0;
}

quint32 oeffne(const Desktop &desktop, const QString &titel)
{
    const quint32 haupt = desktop.fensterMitTitel(hauptfenster);
    desktop.aktiviere(haupt);
    if (!haupt || !desktop.warteAufAktiv(haupt))
        return 0;
    desktop.tasten({titel == legende ? "alt+l" : "alt+e"});
    const quint32 id = desktop.warteAufFenster(titel);
    return id && desktop.warteAufAktiv(id) ? id : 0;
}

void klicke(const Desktop &desktop, quint32 fenster, QRect control)
{
    desktop.klicke(desktop.innenflaeche(fenster).topLeft() + control.center());
}

} // namespace veltrana
