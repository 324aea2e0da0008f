// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell.h"

#include "hafenkatalog.h"

#include <algorithm>
#include <variant>

using namespace Qt::StringLiterals;

namespace robustheit {

namespace namen {

const std::array<QString, 6> feldtexte{u"Label1"_s,          u"LabelTel"_s,      u"LabelFax"_s,
                                       u"LabelLiegeplatz"_s, u"LabelTiefgang"_s, u"LabelOffen"_s};

const std::array<QString, 15> piktogramme{
    u"ImageWerkstatt"_s, u"ImageWasser"_s, u"ImageStrom"_s,  u"ImageRest"_s, u"ImageKaffee"_s,
    u"ImageLeben"_s,     u"ImageWC"_s,     u"ImageDusche"_s, u"ImagePark"_s, u"ImageWasch"_s,
    u"ImageWetter"_s,    u"ImageTank"_s,   u"ImageKran"_s,   u"ImageSlip"_s, u"ImageACI"_s};

} // namespace namen

namespace {

// Until a harbour is selected, the detail labels show their headings.
const std::array<QString, 6> ueberschriften{u"Koordinaten"_s,      u"Telefon"_s,
                                            u"Telefax"_s,          u"Liegeplatzkapazität"_s,
                                            u"max. Wassertiefe"_s, u"Öffnungszeiten"_s};

using Symbolschluessel = std::variant<Infrastruktur, Feldsymbol>;

struct Legendenpiktogramm {
    QString name;
    Symbolschluessel schluessel;
};

// The legend's pictograms and the symbol each one explains.
const Legendenpiktogramm legendenpiktogramme[] = {
    {u"imgLiegeplatz"_s, Feldsymbol::Liegeplatz},  {u"imgOeffnungszeit"_s, Feldsymbol::Offen},
    {u"imgTelefon"_s, Feldsymbol::Telefon},        {u"imgFax"_s, Feldsymbol::Fax},
    {u"imgParkplatz"_s, Infrastruktur::Park},      {u"imgWC"_s, Infrastruktur::WC},
    {u"imgDusche"_s, Infrastruktur::Dusche},       {u"imgTiefgang"_s, Feldsymbol::Tiefgang},
    {u"imgRestaurant"_s, Infrastruktur::Rest},     {u"imgKaffee"_s, Infrastruktur::Kaffee},
    {u"imgLebensmittel"_s, Infrastruktur::Leben},  {u"imgWasseranschluss"_s, Infrastruktur::Wasser},
    {u"imgStrom"_s, Infrastruktur::Strom},         {u"imgTankstelle"_s, Infrastruktur::Tank},
    {u"imgWaescherei"_s, Infrastruktur::Wasch},    {u"imgWetter"_s, Infrastruktur::Wetter},
    {u"imgKran"_s, Infrastruktur::Kran},           {u"imgSlipstelle"_s, Infrastruktur::Slip},
    {u"imgWerkstatt"_s, Infrastruktur::Werkstatt},
};

// The controls that take the focus, in tab order.
QStringList tabreihe(Fenster f)
{
    switch (f) {
    case Fenster::Form1:
        return {u"List1"_s, u"Command1"_s, u"Command2"_s};
    case Fenster::Form2:
        return {u"Command1"_s};
    case Fenster::Dialog:
        return {u"OKButton"_s, u"AbbrechenButton"_s};
    }
    Q_UNREACHABLE();
}

struct Mnemonic {
    Fenster fenster;
    Qt::Key taste; // pressed with Alt
    QString knopf;
};

const Mnemonic mnemonics[] = {
    {Fenster::Form1, Qt::Key_L, u"Command1"_s},         {Fenster::Form1, Qt::Key_E, u"Command2"_s},
    {Fenster::Form2, Qt::Key_E, u"Command1"_s},         {Fenster::Dialog, Qt::Key_E, u"OKButton"_s},
    {Fenster::Dialog, Qt::Key_B, u"AbbrechenButton"_s},
};

QString bedeutung(const QString &piktogramm)
{
    for (const auto &p : legendenpiktogramme) {
        if (p.name == piktogramm)
            return std::visit([](auto k) { return symbol(k).bedeutung.toString(); }, p.schluessel);
    }
    return {};
}

QString text(const QString &s) { return u'"' + s + u'"'; }
QString text(int i) { return QString::number(i); }
QString text(const QList<int> &zeilen)
{
    QStringList teile;
    for (int z : zeilen)
        teile.append(QString::number(z));
    return u'[' + teile.join(u", ") + u']';
}

} // namespace

QStringList namen::legendenpiktogramme()
{
    QStringList liste;
    for (const auto &p : robustheit::legendenpiktogramme)
        liste.append(p.name);
    return liste;
}

QStringList unterschiede(const Zustand &erwartet, const Zustand &gesehen)
{
    QStringList zeilen;
    const auto vergleiche = [&](const QString &was, const auto &e, const auto &g) {
        if (e != g)
            zeilen.append(u"%1: expected %2, found %3"_s.arg(was, text(e), text(g)));
    };
    vergleiche(u"calls of the end action"_s, erwartet.beendet, gesehen.beendet);
    vergleiche(u"last window closed"_s, erwartet.letztesFensterZu, gesehen.letztesFensterZu);
    for (Fenster f : alleFenster) {
        vergleiche(name(f) + u" windows"_s, erwartet.fenster[index(f)], gesehen.fenster[index(f)]);
        vergleiche(name(f) + u" windows shown"_s, erwartet.sichtbar[index(f)],
                   gesehen.sichtbar[index(f)]);
    }
    vergleiche(u"active window"_s, erwartet.aktiv, gesehen.aktiv);

    const auto offen = [&](Fenster f) {
        return erwartet.sichtbar[index(f)] == 1 && gesehen.sichtbar[index(f)] == 1;
    };
    for (Fenster f : alleFenster) {
        if (offen(f))
            vergleiche(name(f) + u" focus"_s, erwartet.fokus[index(f)], gesehen.fokus[index(f)]);
    }
    if (offen(Fenster::Form1)) {
        vergleiche(u"List1 selection"_s, erwartet.auswahl, gesehen.auswahl);
        vergleiche(u"List1 current row"_s, erwartet.aktuelleZeile, gesehen.aktuelleZeile);
        for (std::size_t i = 0; i < erwartet.texte.size(); ++i)
            vergleiche(namen::feldtexte[i], erwartet.texte[i], gesehen.texte[i]);
        for (std::size_t i = 0; i < erwartet.piktogramme.size(); ++i) {
            const auto sichtbar = [](bool s) { return s ? u"shown"_s : u"hidden"_s; };
            vergleiche(namen::piktogramme[i], sichtbar(erwartet.piktogramme[i]),
                       sichtbar(gesehen.piktogramme[i]));
        }
    }
    if (offen(Fenster::Form2))
        vergleiche(u"LabelSymbol"_s, erwartet.legendentext, gesehen.legendentext);
    return zeilen;
}

Modell::Modell(int seite)
    : seite(seite)
{
    z.fenster[index(Fenster::Form1)] = z.sichtbar[index(Fenster::Form1)] = 1;
    z.texte = ueberschriften;
    fokus(Fenster::Form1) = u"List1"_s;
    z.aktiv = name(Fenster::Form1);
}

void Modell::wende(const Aktion &a)
{
    using Art = Aktion::Art;
    switch (a.art) {
    case Art::Taste:
        taste(a);
        return;
    case Art::Klick:
        for (int i = 0; i < a.klicks; ++i)
            klick(a);
        return;
    case Art::Zeile:
        if (!offen(Fenster::Form1))
            return;
        z.aktiv = name(Fenster::Form1);
        fokus(Fenster::Form1) = u"List1"_s;
        // Ctrl+click on the selected entry would deselect it, which the list does not allow.
        if (!(a.zusatz & Qt::ControlModifier) || z.aktuelleZeile != a.zeile)
            waehle(a.zeile);
        return;
    case Art::Rollen:
        if (offen(Fenster::Form1))
            z.aktiv = name(Fenster::Form1);
        return;
    case Art::Schliessfeld:
        if (offen(a.fenster))
            schliesse(a.fenster);
        return;
    case Art::NachVorn:
        if (offen(a.fenster))
            z.aktiv = name(a.fenster);
        return;
    }
}

void Modell::taste(const Aktion &a)
{
    const auto aktiv = std::find_if(alleFenster.begin(), alleFenster.end(),
                                    [&](Fenster f) { return name(f) == z.aktiv; });
    if (aktiv == alleFenster.end())
        return; // with no window active, a key goes nowhere
    const Fenster f = *aktiv;
    const auto mit = [&](Qt::Key taste, Qt::KeyboardModifiers zusatz = {}) {
        return a.taste == taste && a.zusatz == zusatz;
    };

    if (a.zusatz == Qt::AltModifier) {
        for (const auto &[fenster, taste, knopf] : mnemonics) {
            if (fenster == f && taste == a.taste)
                druecke(f, knopf);
        }
        return;
    }
    // Tab moves the focus along the window's tab order, and so do the arrow keys on a button.
    const QStringList reihe = tabreihe(f);
    const auto i = reihe.indexOf(fokus(f));
    const bool liste = fokus(f) == u"List1";
    if (mit(Qt::Key_Tab) || (!liste && mit(Qt::Key_Down)))
        fokus(f) = reihe[(i + 1) % reihe.size()];
    else if (mit(Qt::Key_Tab, Qt::ShiftModifier) || (!liste && mit(Qt::Key_Up)))
        fokus(f) = reihe[(i + reihe.size() - 1) % reihe.size()];
    else if (liste && a.zusatz == Qt::NoModifier)
        tasteListe(a);
    else if (mit(Qt::Key_Return) || mit(Qt::Key_Enter) || mit(Qt::Key_Space))
        druecke(f, fokus(f)); // no window has a default or a cancel button
}

// The list's keys move the selection, starting from the first entry while none is selected;
// Enter does nothing there.
void Modell::tasteListe(const Aktion &a)
{
    const int letzte = Hafenkatalog::anzahl - 1;
    const int r = z.aktuelleZeile;
    const bool keine = r < 0;
    switch (a.taste) {
    case Qt::Key_Down:
        waehle(keine ? 0 : std::min(r + 1, letzte));
        return;
    case Qt::Key_Up:
        waehle(keine ? 0 : std::max(r - 1, 0));
        return;
    case Qt::Key_PageDown:
        waehle(keine ? 0 : std::min(r + seite, letzte));
        return;
    case Qt::Key_PageUp:
        waehle(keine ? 0 : std::max(r - seite, 0));
        return;
    case Qt::Key_Home:
        waehle(0);
        return;
    case Qt::Key_End:
        waehle(letzte);
        return;
    case Qt::Key_Space:
        suche(u' ', a.zuegig);
        return;
    default:
        if (a.taste >= Qt::Key_A && a.taste <= Qt::Key_Z)
            suche(QChar(u'a' + (a.taste - Qt::Key_A)), a.zuegig);
        return;
    }
}

// Type-ahead: a letter after a pause looks for the next entry, after the selected one and
// wrapping round, that begins with it; a letter typed in quick succession looks for an entry
// that begins with all the letters so far, from the selected one on. Case does not matter;
// nothing found, nothing changes.
void Modell::suche(QChar zeichen, bool zuegig)
{
    bool danach = z.aktuelleZeile >= 0;
    if (suchtext && zuegig) {
        *suchtext += zeichen;
        danach = false;
    } else {
        suchtext = QString(zeichen);
    }
    const int n = Hafenkatalog::anzahl;
    const int start = (std::max(z.aktuelleZeile, 0) + (danach ? 1 : 0)) % n;
    for (int i = 0; i < n; ++i) {
        const int zeile = (start + i) % n;
        if (Hafenkatalog::alle()[zeile].Name.startsWith(*suchtext, Qt::CaseInsensitive)) {
            waehle(zeile);
            return;
        }
    }
}

void Modell::klick(const Aktion &a)
{
    if (!offen(a.fenster))
        return;
    // A click first activates its window; a button takes the focus as it is pressed.
    z.aktiv = name(a.fenster);
    if (tabreihe(a.fenster).contains(a.steuerelement)) {
        fokus(a.fenster) = a.steuerelement;
        druecke(a.fenster, a.steuerelement);
    } else if (a.fenster == Fenster::Form2 &&
               namen::legendenpiktogramme().contains(a.steuerelement)) {
        z.legendentext = bedeutung(a.steuerelement);
    }
}

void Modell::druecke(Fenster f, const QString &knopf)
{
    switch (f) {
    case Fenster::Form1:
        if (knopf == u"Command1")
            oeffne(Fenster::Form2);
        else if (knopf == u"Command2")
            oeffne(Fenster::Dialog);
        return;
    case Fenster::Form2:
        schliesse(Fenster::Form2);
        return;
    case Fenster::Dialog:
        if (knopf == u"OKButton")
            ++z.beendet; // the program ends at once, with every window as it is
        else
            schliesse(Fenster::Dialog);
        return;
    }
}

void Modell::waehle(int zeile)
{
    z.auswahl = {zeile};
    z.aktuelleZeile = zeile;
    const Hafen &h = Hafenkatalog::alle()[zeile];
    z.texte = {h.Koordinaten.toString(), h.Tel.toString(),      h.Fax.toString(),
               h.Liegeplatz.toString(),  h.Tiefgang.toString(), h.Offen.toString()};
    for (std::size_t i = 0; i < alleInfrastrukturen.size(); ++i)
        z.piktogramme[i] = h.bietet(alleInfrastrukturen[i]);
}

// Showing a window creates it afresh unless it is open, and brings it to the front, active.
void Modell::oeffne(Fenster f)
{
    if (!offen(f)) {
        z.fenster[index(f)] = z.sichtbar[index(f)] = 1;
        if (f == Fenster::Form2) {
            z.legendentext.clear();
            fokus(f) = u"Command1"_s;
        } else {
            fokus(f) = u"OKButton"_s;
        }
    }
    z.aktiv = name(f);
}

// Closing destroys the window with its state; the program ends with its last window. No
// other window becomes active: on the offscreen platform, as under a window manager that
// leaves the choice to the user, the next window is activated by clicking it.
void Modell::schliesse(Fenster f)
{
    z.fenster[index(f)] = z.sichtbar[index(f)] = 0;
    fokus(f).clear();
    if (z.aktiv == name(f))
        z.aktiv.clear();
    if (std::all_of(z.sichtbar.begin(), z.sichtbar.end(), [](int n) { return n == 0; }))
        ++z.letztesFensterZu;
}

} // namespace robustheit
