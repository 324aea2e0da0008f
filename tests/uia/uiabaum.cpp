// SPDX-License-Identifier: GPL-3.0-or-later
// A plain UI Automation client, as a screen reader on Windows meets the program through Qt's UIA
// provider:
//
//   uiabaum TITEL   prints the tree of the top-level window with that title as JSON: each node
//                   with its control type (UIA_*ControlTypeId), name, full description, help
//                   text, whether it has the keyboard focus and whether it is a dialog
//
// It uses UIA's node functions (UiaNodeFromHandle, UiaNavigate, UiaGetPropertyValue), which
// Windows has and Wine 8 implements; Wine 8 has no IUIAutomation. A call that fails is named on
// standard error with its HRESULT, and the property stays null.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <windows.h>
// after windows.h
#include <uiautomation.h>

#include <cstdio>

namespace {

void melde(const char *aufruf, long argument, HRESULT hr)
{
    std::fprintf(stderr, "%s(%ld): 0x%08lx\n", aufruf, argument, static_cast<unsigned long>(hr));
}

QJsonValue eigenschaft(HUIANODE k, PROPERTYID id)
{
    VARIANT v;
    VariantInit(&v);
    const HRESULT hr = UiaGetPropertyValue(k, id, &v);
    if (FAILED(hr)) {
        melde("UiaGetPropertyValue", id, hr);
        return {};
    }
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

// The node in that direction from `k` in the raw view, which holds every element the program
// reports; null when there is none. UiaNodeRelease gives it back.
HUIANODE nachbar(HUIANODE k, NavigateDirection richtung)
{
    UiaCondition alle{ConditionType_True};
    UiaCacheRequest anfrage{};
    anfrage.pViewCondition = &alle;
    anfrage.Scope = TreeScope_Element;
    anfrage.automationElementMode = AutomationElementMode_Full;
    SAFEARRAY *daten = nullptr;
    BSTR struktur = nullptr;
    HRESULT hr = UiaNavigate(k, richtung, &alle, &anfrage, &daten, &struktur);
    SysFreeString(struktur);
    if (FAILED(hr)) {
        melde("UiaNavigate", richtung, hr);
        return nullptr;
    }
    if (!daten)
        return nullptr;
    // The answer's first column holds the node; the copy keeps it until UiaNodeRelease.
    LONG stelle[2] = {0, 0};
    VARIANT v;
    VariantInit(&v);
    hr = SafeArrayGetElement(daten, stelle, &v);
    SafeArrayDestroy(daten);
    HUIANODE ziel = nullptr;
    if (SUCCEEDED(hr))
        hr = UiaHUiaNodeFromVariant(&v, &ziel);
    if (FAILED(hr)) {
        melde("UiaHUiaNodeFromVariant", V_VT(&v), hr);
        VariantClear(&v);
        return nullptr;
    }
    return ziel;
}

QJsonObject alsJson(HUIANODE k)
{
    QJsonArray kinder;
    HUIANODE kind = nachbar(k, NavigateDirection_FirstChild);
    while (kind) {
        kinder << alsJson(kind);
        HUIANODE naechstes = nachbar(kind, NavigateDirection_NextSibling);
        UiaNodeRelease(kind);
        kind = naechstes;
    }
    return {
        {"typ", eigenschaft(k, UIA_ControlTypePropertyId)},
        {"name", eigenschaft(k, UIA_NamePropertyId)},
        {"beschreibung", eigenschaft(k, UIA_FullDescriptionPropertyId)},
        {"hilfe", eigenschaft(k, UIA_HelpTextPropertyId)},
        {"fokus", eigenschaft(k, UIA_HasKeyboardFocusPropertyId)},
        {"dialog", eigenschaft(k, UIA_IsDialogPropertyId)},
        {"kinder", kinder},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() != 2) {
        std::fputs("uiabaum TITEL\n", stderr);
        return 2;
    }
    // UIA's client functions need COM; with no window of its own, the tool takes the
    // multithreaded apartment.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const HWND fenster = FindWindowW(nullptr, reinterpret_cast<LPCWSTR>(argumente[1].utf16()));
    if (!fenster) {
        std::fputs("kein Fenster mit diesem Titel\n", stderr);
        return 1;
    }
    HUIANODE wurzel = nullptr;
    const HRESULT hr = UiaNodeFromHandle(fenster, &wurzel);
    if (FAILED(hr)) {
        melde("UiaNodeFromHandle", 0, hr);
        return 1;
    }
    const QByteArray json = QJsonDocument(alsJson(wurzel)).toJson(QJsonDocument::Compact);
    UiaNodeRelease(wurzel);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}
