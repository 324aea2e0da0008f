// SPDX-License-Identifier: GPL-3.0-or-later
// A UI Automation client, as a screen reader on Windows meets the program through Qt's UIA
// provider (CUIAutomation, as Windows and Wine 10 have it):
//
//   uiaklient baum TITEL   prints the tree of the top-level window with that title as one line of
//                          JSON: each element in the raw view with its control type
//                          (UIA_*ControlTypeId), name, full description, access key, whether it
//                          has the keyboard focus, is a dialog, is off screen, and its children
//   uiaklient lausche TITEL
//                          prints "bereit", then a line of JSON for each focus change anywhere
//                          on the desktop and each entry selected (ElementSelected) in that
//                          window: the event and the element's control type, name and full
//                          description
//
// Every call into UI Automation is watched: one that has not come back after ten seconds, as when
// the program's provider waits for a thread that waits for it, ends the client with status 3 and
// names the call on standard error. A call that fails is named there with its HRESULT, and its
// property stays null.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <initguid.h>
#include <windows.h>
// after windows.h
#include <fcntl.h>
#include <io.h>
#include <uiautomation.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

constexpr ULONGLONG frist = 10000; // ms

std::atomic<const char *> laufenderAufruf{nullptr};
std::atomic<ULONGLONG> aufrufSeit{0};

void wache()
{
    std::thread([] {
        for (;;) {
            Sleep(100);
            const char *aufruf = laufenderAufruf;
            if (aufruf && GetTickCount64() - aufrufSeit > frist) {
                std::fprintf(stderr, "UIA-Aufruf %s kommt nach %llu s nicht zurück\n", aufruf,
                             frist / 1000);
                std::fflush(stderr);
                TerminateProcess(GetCurrentProcess(), 3);
            }
        }
    }).detach();
}

// Makes the call `aufruf` under watch.
template <typename Aufruf> HRESULT rufe(const char *name, Aufruf aufruf)
{
    aufrufSeit = GetTickCount64();
    laufenderAufruf = name;
    const HRESULT hr = aufruf();
    laufenderAufruf = nullptr;
    if (FAILED(hr))
        std::fprintf(stderr, "%s: 0x%08lx\n", name, static_cast<unsigned long>(hr));
    return hr;
}

IUIAutomation *uia = nullptr;

QJsonValue eigenschaft(IUIAutomationElement *e, PROPERTYID id)
{
    VARIANT v;
    VariantInit(&v);
    if (FAILED(rufe("GetCurrentPropertyValueEx",
                    [&] { return e->GetCurrentPropertyValueEx(id, FALSE, &v); })))
        return {};
    QJsonValue wert;
    if (V_VT(&v) == VT_BSTR)
        wert = QString::fromWCharArray(V_BSTR(&v), int(SysStringLen(V_BSTR(&v))));
    else if (V_VT(&v) == VT_I4)
        wert = int(V_I4(&v));
    else if (V_VT(&v) == VT_BOOL)
        wert = V_BOOL(&v) != VARIANT_FALSE;
    VariantClear(&v);
    return wert;
}

QJsonObject element(IUIAutomationElement *e)
{
    return {
        {"typ", eigenschaft(e, UIA_ControlTypePropertyId)},
        {"name", eigenschaft(e, UIA_NamePropertyId)},
        {"beschreibung", eigenschaft(e, UIA_FullDescriptionPropertyId)},
    };
}

QJsonObject alsJson(IUIAutomationTreeWalker *weg, IUIAutomationElement *e)
{
    QJsonObject knoten = element(e);
    knoten["taste"] = eigenschaft(e, UIA_AccessKeyPropertyId);
    knoten["fokus"] = eigenschaft(e, UIA_HasKeyboardFocusPropertyId);
    knoten["dialog"] = eigenschaft(e, UIA_IsDialogPropertyId);
    knoten["ausserSicht"] = eigenschaft(e, UIA_IsOffscreenPropertyId);
    QJsonArray kinder;
    IUIAutomationElement *kind = nullptr;
    rufe("GetFirstChildElement", [&] { return weg->GetFirstChildElement(e, &kind); });
    while (kind) {
        kinder << alsJson(weg, kind);
        IUIAutomationElement *naechstes = nullptr;
        rufe("GetNextSiblingElement", [&] { return weg->GetNextSiblingElement(kind, &naechstes); });
        kind->Release();
        kind = naechstes;
    }
    knoten["kinder"] = kinder;
    return knoten;
}

void gib(const QJsonObject &zeile)
{
    static std::mutex ausgabe;
    const std::lock_guard sperre(ausgabe);
    const QByteArray json = QJsonDocument(zeile).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fflush(stdout);
}

// The element of the top-level window with that title; null, with the reason on standard error,
// when there is none.
IUIAutomationElement *fenster(const QString &titel)
{
    const HWND hwnd = FindWindowW(nullptr, reinterpret_cast<LPCWSTR>(titel.utf16()));
    if (!hwnd) {
        std::fputs("kein Fenster mit diesem Titel\n", stderr);
        return nullptr;
    }
    IUIAutomationElement *e = nullptr;
    rufe("ElementFromHandle", [&] { return uia->ElementFromHandle(hwnd, &e); });
    return e;
}

int baum(IUIAutomationElement *wurzel)
{
    // The raw view, with every element the program reports, by a walker over all of them, as
    // Wine 10 has no ready-made walker.
    IUIAutomationCondition *alle = nullptr;
    IUIAutomationTreeWalker *weg = nullptr;
    if (FAILED(rufe("CreateTrueCondition", [&] { return uia->CreateTrueCondition(&alle); })) ||
        FAILED(rufe("CreateTreeWalker", [&] { return uia->CreateTreeWalker(alle, &weg); })))
        return 1;
    gib(alsJson(weg, wurzel));
    weg->Release();
    alle->Release();
    return 0;
}

// Tells the events it is handed, as a screen reader hears of them.
class Lauscher : public IUIAutomationFocusChangedEventHandler, public IUIAutomationEventHandler {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **schnittstelle) override
    {
        if (iid == IID_IUnknown || iid == IID_IUIAutomationFocusChangedEventHandler)
            *schnittstelle = static_cast<IUIAutomationFocusChangedEventHandler *>(this);
        else if (iid == IID_IUIAutomationEventHandler)
            *schnittstelle = static_cast<IUIAutomationEventHandler *>(this);
        else {
            *schnittstelle = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    // Lives as long as the client.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *e) override
    {
        QJsonObject zeile = element(e);
        zeile["ereignis"] = "fokus";
        gib(zeile);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(IUIAutomationElement *e, EVENTID) override
    {
        QJsonObject zeile = element(e);
        zeile["ereignis"] = "ausgewaehlt";
        gib(zeile);
        return S_OK;
    }
};

int lausche(IUIAutomationElement *wurzel)
{
    static Lauscher lauscher;
    if (FAILED(rufe("AddFocusChangedEventHandler",
                    [&] { return uia->AddFocusChangedEventHandler(nullptr, &lauscher); })) ||
        FAILED(rufe("AddAutomationEventHandler", [&] {
            return uia->AddAutomationEventHandler(UIA_SelectionItem_ElementSelectedEventId, wurzel,
                                                  TreeScope_SubTree, nullptr, &lauscher);
        })))
        return 1;
    std::fputs("bereit\n", stdout);
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() != 3 || (argumente[1] != u"baum" && argumente[1] != u"lausche")) {
        std::fputs("uiaklient baum TITEL | uiaklient lausche TITEL\n", stderr);
        return 2;
    }
    // Lines end in LF alone.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    wache();
    // The client has no window of its own and takes the multithreaded apartment, in which UI
    // Automation calls its event handlers.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(rufe("CoCreateInstance(CUIAutomation)", [&] {
            return CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IUIAutomation, reinterpret_cast<void **>(&uia));
        })))
        return 1;
    IUIAutomationElement *wurzel = fenster(argumente[2]);
    if (!wurzel)
        return 1;
    return argumente[1] == u"baum" ? baum(wurzel) : lausche(wurzel);
}
