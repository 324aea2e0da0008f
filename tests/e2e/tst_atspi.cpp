// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "hafenkatalog.h"
#include "veltrana.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace veltrana;

// The real program as a screen reader meets it: accessibility switched on through the desktop
// setting, the program's tree, events and actions read over AT-SPI by a separate client
// (atspi.py, libatspi through PyGObject), input from xdotool. Every test function starts the
// program afresh, with a client listening to its events from the start.
class TestAtspi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fenster_data();
    void fenster();
    void auswahl_data();
    void auswahl();
    void bedeutung();

private:
    QJsonObject baum();
    bool warteAufBaum(const std::function<bool(const QJsonObject &)> &bedingung);
    QList<QJsonObject> ereignisse();

    Desktop m_desktop;
    QProcess *m_lauscher = nullptr;
    QJsonObject m_baum; // the tree as last read
};

namespace {

const QString python = QStringLiteral("/usr/bin/python3");
const QString klient = QStringLiteral(ATSPI_KLIENT);

// Roles by their value in libatspi's role enum (AtspiRole), which is fixed; their names are not:
// 43 is printed "push button" up to libatspi 2.46 and "button" since, and its name in the enum
// changed with it.
enum Rolle { Dialog = 16, Frame = 23, Image = 27, Label = 29, Listeneintrag = 32, Knopf = 43 };

// The first node of that role and name; an empty object when there is none.
QJsonObject finde(const QJsonObject &wurzel, Rolle rolle, const QString &name)
{
    return veltrana::finde(wurzel, "rolle", rolle, name);
}

QStringList liste(const QJsonValue &wert)
{
    QStringList texte;
    for (const QJsonValue &t : wert.toArray())
        texte << t.toString();
    return texte;
}

// The label that the control named `beschriftung` labels; an empty object when there is none.
QJsonObject beschrifteterText(const QJsonObject &wurzel, const QString &beschriftung)
{
    for (const QJsonObject &k : knoten(wurzel)) {
        if (k["rolle"] == Label &&
            liste(k["beziehungen"]["labelled-by"]) == QStringList{beschriftung})
            return k;
    }
    return {};
}

bool hat(const QJsonObject &k, const QString &zustand)
{
    return liste(k["zustaende"]).contains(zustand);
}

// What labels each detail text, and that text of a harbour.
struct Feld {
    QString beschriftung;
    QStringView Hafen::*text;
};
const QList<Feld> felder{
    {"Koordinatien", &Hafen::Koordinaten},
    {symbol(Feldsymbol::Telefon).tooltip.toString(), &Hafen::Tel},
    {symbol(Feldsymbol::Fax).tooltip.toString(), &Hafen::Fax},
    {symbol(Feldsymbol::Liegeplatz).tooltip.toString(), &Hafen::Liegeplatz},
    {symbol(Feldsymbol::Tiefgang).tooltip.toString(), &Hafen::Tiefgang},
    {symbol(Feldsymbol::Offen).tooltip.toString(), &Hafen::Offen},
};

} // namespace

void TestAtspi::initTestCase()
{
    QVERIFY2(m_desktop.fehler().isEmpty(), qPrintable(m_desktop.fehler()));
    const QString fehler = m_desktop.schalteZugaenglichkeitEin();
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
}

void TestAtspi::init()
{
    m_lauscher =
        &m_desktop.starte(python, {klient, "lausche", "object:property-change:accessible-name",
                                   "object:state-changed:selected", "focus:"});
    QVERIFY2(Desktop::warteBis([&] { return m_lauscher->canReadLine(); }) &&
                 m_lauscher->readLine() == "bereit\n",
             m_lauscher->readAllStandardError());
    QVERIFY2(Desktop::warteBis([&] { return m_desktop.zugaenglichkeitAn(); }),
             "der Bus für Hilfsmittel ist nicht eingeschaltet");
    m_desktop.starte(programm);
    QVERIFY2(warteAufHauptfenster(m_desktop), "das Hauptfenster erscheint nicht");
    QVERIFY2(
        warteAufBaum([](const QJsonObject &b) { return !finde(b, Frame, hauptfenster).isEmpty(); }),
        "das Hauptfenster erscheint nicht im Baum");
}

void TestAtspi::cleanup() { m_desktop.beendeKlienten(); }

QJsonObject TestAtspi::baum()
{
    QProcess &p = m_desktop.starte(python, {klient, "baum", "veltrana"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning().noquote() << "atspi.py baum:" << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Reads the tree until it meets the condition; the last tree read stays in m_baum.
bool TestAtspi::warteAufBaum(const std::function<bool(const QJsonObject &)> &bedingung)
{
    return Desktop::warteBis([&] {
        m_baum = baum();
        return bedingung(m_baum);
    });
}

QList<QJsonObject> TestAtspi::ereignisse()
{
    QList<QJsonObject> liste;
    while (m_lauscher->canReadLine())
        liste << QJsonDocument::fromJson(m_lauscher->readLine()).object();
    return liste;
}

void TestAtspi::fenster_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<Rolle>("rolle");
    QTest::addColumn<QString>("fokus"); // the button that has the focus, if any

    QTest::newRow("Hauptfenster") << hauptfenster << Frame << QString();
    QTest::newRow("Legende") << veltrana::legende << Frame << "Legende beenden";
    QTest::newRow("Dialog") << dialog << Dialog << "Beenden";
}

// Each window is reported with its role and title; the dialog holds its farewell text as a label,
// which a screen reader reads when the dialog opens.
void TestAtspi::fenster()
{
    QFETCH(QString, titel);
    QFETCH(Rolle, rolle);
    QFETCH(QString, fokus);

    if (titel != hauptfenster)
        QVERIFY2(oeffne(m_desktop, titel), "das Fenster öffnet sich nicht");
    QVERIFY2(
        warteAufBaum([&](const QJsonObject &b) {
            const QJsonObject f = finde(b, rolle, titel);
            return !f.isEmpty() && hat(f, "active");
        }),
        qPrintable(titel + " ist kein aktives Fenster mit der Rolle " + QString::number(rolle)));
    const QJsonObject f = finde(m_baum, rolle, titel);
    if (!fokus.isEmpty())
        QVERIFY(hat(finde(f, Knopf, fokus), "focused"));
    if (titel == dialog) {
        const QJsonObject text = finde(f, Label, abschiedstext);
        QVERIFY2(!text.isEmpty(), "der Abschiedstext fehlt");
        QVERIFY(hat(text, "showing"));
    }
}

void TestAtspi::auswahl_data()
{
    QTest::addColumn<QString>("hafen");

    QTest::newRow("Bakar, der erste") << "Bakar (bei Rijeka)";
    QTest::newRow("Cres ACI, alles") << "Cres ACI (Insel Cres)";
    QTest::newRow("Novi Vinodolski") << "Novi Vinodolski (Vinodolski Kanal)";
}

// A harbour selected with the keys: each detail label is named by its text and labelled by its
// field, and the names change with events. The entry is reported selected and focused, and
// describes the harbour in the window's words: the details after their fields, then the
// facilities it offers.
void TestAtspi::auswahl()
{
    QFETCH(QString, hafen);

    const Hafen *h = Hafenkatalog::finde(hafen);
    QVERIFY(h);
    const auto zeile = Hafenkatalog::namen().indexOf(hafen);
    m_desktop.tasten(QStringList(zeile + 1, "Down"));
    QVERIFY2(warteAufBaum([&](const QJsonObject &b) {
                 return hat(finde(b, Listeneintrag, hafen), "selected") &&
                        beschrifteterText(b, felder[1].beschriftung)["name"] == h->Tel.toString();
             }),
             "die Auswahl kommt im Baum nicht an");

    QStringList ansage;
    for (const Feld &f : felder) {
        const QJsonObject text = beschrifteterText(m_baum, f.beschriftung);
        QVERIFY2(!text.isEmpty(), qPrintable("kein Text beschriftet von " + f.beschriftung));
        QCOMPARE(text["name"].toString(), (h->*f.text).toString());
        ansage << f.beschriftung + ": " + (h->*f.text).toString();
    }
    for (Infrastruktur k : alleInfrastrukturen) {
        if (h->bietet(k))
            ansage << symbol(k).tooltip.toString();
    }
    const QJsonObject eintrag = finde(m_baum, Listeneintrag, hafen);
    QCOMPARE(eintrag["beschreibung"].toString(), ansage.join(", "));

    QStringList namen, ausgewaehlt, fokus;
    QVERIFY(Desktop::warteBis([&] {
        for (const QJsonObject &e : ereignisse()) {
            const QString typ = e["typ"].toString();
            if (typ == "object:property-change:accessible-name" && e["rolle"] == Label)
                namen << e["name"].toString();
            else if (typ == "object:state-changed:selected" && e["detail1"] == 1)
                ausgewaehlt << e["name"].toString();
            else if (typ == "focus:")
                fokus << e["name"].toString();
        }
        return ausgewaehlt.contains(hafen) && fokus.contains(hafen) &&
               namen.contains(h->Tel.toString());
    }));
    for (const Feld &f : felder)
        QVERIFY2(namen.contains((h->*f.text).toString()), qPrintable(f.beschriftung));
}

// The legend's pictograms can be pressed through AT-SPI, as a mouse click does; the label in the
// frame "Bedeutung" is then named by the meaning, with an event. Pressing takes no keyboard focus.
// Pictures that do not answer to clicks offer no action.
void TestAtspi::bedeutung()
{
    QVERIFY(oeffne(m_desktop, veltrana::legende));
    QVERIFY(warteAufBaum(
        [](const QJsonObject &b) { return !finde(b, Frame, veltrana::legende).isEmpty(); }));
    const auto druckbar = [&](const QString &fenster) {
        qsizetype anzahl = 0;
        for (const QJsonObject &k : knoten(finde(m_baum, Frame, fenster)))
            anzahl += k["rolle"] == Image && liste(k["aktionen"]).contains("Press");
        return anzahl;
    };
    QCOMPARE(druckbar(veltrana::legende), 19);
    QCOMPARE(druckbar(hauptfenster), 0);

    for (const Symbol &s : {symbol(Feldsymbol::Liegeplatz), symbol(Infrastruktur::Werkstatt)}) {
        QProcess &druck =
            m_desktop.starte(python, {klient, "druecke", "veltrana", s.tooltip.toString(),
                                      QString::number(Image), "Press"});
        QVERIFY2(druck.waitForFinished(30000) && druck.exitCode() == 0,
                 druck.readAllStandardError());
        const QString bedeutung = s.bedeutung.toString();
        QVERIFY2(warteAufBaum([&](const QJsonObject &b) {
                     return beschrifteterText(b, "Bedeutung")["name"] == bedeutung;
                 }),
                 qPrintable("die Bedeutung ist nicht " + bedeutung));
        QVERIFY(hat(finde(m_baum, Knopf, "Legende beenden"), "focused"));
        QVERIFY(Desktop::warteBis([&] {
            for (const QJsonObject &e : ereignisse()) {
                if (e["typ"] == "object:property-change:accessible-name" && e["name"] == bedeutung)
                    return true;
            }
            return false;
        }));
    }
}

QTEST_MAIN(TestAtspi)
#include "tst_atspi.moc"
