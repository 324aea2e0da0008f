// SPDX-License-Identifier: GPL-3.0-or-later
// How windows appear on Windows.
#include "auftritt.h"
#include "skalierung.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <windows.h>

#include <shellscalingapi.h>

#include <algorithm>
#include <vector>

namespace entwurf {

namespace {

// A window of the program's own that is never shown. Windows gives an owned window no button in
// the task bar, and an owner that is never shown neither holds the window in front of another
// nor takes it along when minimised.
QWindow *unsichtbarerEigentuemer()
{
    static QWindow *eigentuemer = [] {
        auto *w = new QWindow;
        w->create();
        return w;
    }();
    return eigentuemer;
}

// Windows knows a window's frame from its styles as soon as the window exists, so the window is
// centred with its frame before it is first drawn. Qt hands a window's transient parent to Windows
// as its owner only as it shows the window, between the events Show and ShowToParent. Once it is
// shown, Qt takes it again for a window of its own, which keeps the program running while it is
// open, as every other window does.
class Auftritt : public QObject {
public:
    Auftritt(QWidget *fenster, bool taskleiste)
        : QObject(fenster)
        , fenster(fenster)
        , taskleiste(taskleiste)
    {
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        QWindow *fensterchen = fenster->windowHandle();
        if (ereignis->type() == QEvent::Show) {
            zentriere(fenster, fensterchen->frameMargins());
            if (!taskleiste)
                fensterchen->setTransientParent(unsichtbarerEigentuemer());
        } else if (ereignis->type() == QEvent::ShowToParent) {
            fensterchen->setTransientParent(nullptr);
        }
        return false;
    }

private:
    QWidget *fenster;
    bool taskleiste;
};

// The name of the monitor that Windows' display configuration gives its user, such as "DELL
// U2720Q", as Qt names the screen by it; empty where the configuration does not know the monitor.
QString anzeigename(const MONITORINFOEXW &monitor)
{
    std::vector<DISPLAYCONFIG_PATH_INFO> wege;
    std::vector<DISPLAYCONFIG_MODE_INFO> modi;
    LONG ergebnis = ERROR_INSUFFICIENT_BUFFER;
    while (ergebnis == ERROR_INSUFFICIENT_BUFFER) { // the monitors may change in between
        UINT32 anzahlWege = 0, anzahlModi = 0;
        if (GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &anzahlWege, &anzahlModi) !=
            ERROR_SUCCESS)
            return {};
        wege.resize(anzahlWege);
        modi.resize(anzahlModi);
        ergebnis = QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &anzahlWege, wege.data(), &anzahlModi,
                                      modi.data(), nullptr);
        wege.resize(anzahlWege);
    }
    if (ergebnis != ERROR_SUCCESS)
        return {};
    for (const DISPLAYCONFIG_PATH_INFO &weg : wege) {
        DISPLAYCONFIG_SOURCE_DEVICE_NAME quelle{};
        quelle.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME;
        quelle.header.size = sizeof quelle;
        quelle.header.adapterId = weg.sourceInfo.adapterId;
        quelle.header.id = weg.sourceInfo.id;
        if (DisplayConfigGetDeviceInfo(&quelle.header) != ERROR_SUCCESS ||
            wcscmp(quelle.viewGdiDeviceName, monitor.szDevice) != 0)
            continue;
        DISPLAYCONFIG_TARGET_DEVICE_NAME ziel{};
        ziel.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_TARGET_NAME;
        ziel.header.size = sizeof ziel;
        ziel.header.adapterId = weg.targetInfo.adapterId;
        ziel.header.id = weg.targetInfo.id;
        if (DisplayConfigGetDeviceInfo(&ziel.header) != ERROR_SUCCESS)
            return {};
        return QString::fromWCharArray(ziel.monitorFriendlyDeviceName);
    }
    return {};
}

// A monitor as Qt lists it: Qt names a screen by its monitor's name, else by its device, such as
// "\\.\DISPLAY1", and where several bear the same name it numbers them, "name (1)", "name (2)", in
// the order Windows lists the monitors; the main monitor comes first.
struct Monitor {
    QString name;
    int nummer = 0;
    entwurf::Schirm schirm;
};

BOOL CALLBACK erfasse(HMONITOR griff, HDC, LPRECT, LPARAM liste)
{
    auto &monitore = *reinterpret_cast<QList<Monitor> *>(liste);
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    UINT dpi = 0, dpiY = 0;
    if (!GetMonitorInfoW(griff, &info) ||
        GetDpiForMonitor(griff, MDT_EFFECTIVE_DPI, &dpi, &dpiY) != S_OK)
        return TRUE;

    Monitor m;
    m.name = anzeigename(info);
    if (m.name.isEmpty())
        m.name = QString::fromWCharArray(info.szDevice);
    const auto gleich = std::find_if(monitore.rbegin(), monitore.rend(),
                                     [&m](const Monitor &n) { return n.name == m.name; });
    if (gleich != monitore.rend()) {
        gleich->nummer = std::max(gleich->nummer, 1);
        m.nummer = gleich->nummer + 1;
    }
    // The frame Windows gives the program's windows: a fixed dialog frame with a title bar and
    // its close box (zeigeMittig), as Qt makes it of the window's flags.
    RECT rahmen{};
    AdjustWindowRectExForDpi(&rahmen, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, 0, dpi);
    const RECT &frei = info.rcWork;
    m.schirm = {{},
                dpi / 96.0,
                QSize(frei.right - frei.left, frei.bottom - frei.top),
                QMargins(-rahmen.left, -rahmen.top, rahmen.right, rahmen.bottom)};
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        monitore.prepend(m);
    else
        monitore.append(m);
    return TRUE;
}

} // namespace

void waehleFenstersystem() {} // Windows has but one.

void endeVorDemAbbau(int) {} // The program ends as usual.

void waehleSkalierung(QSize groesse)
{
    // Qt makes the program aware of each monitor's DPI only as it starts; until then Windows would
    // report every monitor scaled to 96 dpi. The thread keeps that awareness, which Qt then gives
    // the whole program: under Wine, put back to the program's, it lost keys to the windows.
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    QList<Monitor> monitore;
    EnumDisplayMonitors(nullptr, nullptr, erfasse, reinterpret_cast<LPARAM>(&monitore));

    QList<Schirm> schirme;
    for (Monitor &m : monitore) {
        m.schirm.name = m.nummer ? QStringLiteral("%1 (%2)").arg(m.name).arg(m.nummer) : m.name;
        schirme.append(m.schirm);
    }
    setzeFaktoren(schirme, groesse);
}

void zeigeMittig(QWidget *fenster, bool taskleiste)
{
    // Without this Qt keeps the sizing border on a window of fixed size.
    fenster->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    new Auftritt(fenster, taskleiste);
}

void zeigeAktiv(QWidget *fenster)
{
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

} // namespace entwurf
