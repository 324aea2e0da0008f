// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "hafenkatalog.h"
#include "veltrana.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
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
    void eintraege_data();
    void eintraege();
    void stellen();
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
enum Rolle {
    Dialog = 16,
    Frame = 23,
    Image = 27,
    Label = 29,
    Liste = 31,
    Listeneintrag = 32,
    Knopf = 43
};

const QString listenname = QStringLiteral("Häfen und Marinas");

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

QRect ort(const QJsonObject &k)
{
    const QJsonArray r = k["ort"].toArray();
    return {r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
}

// The row the letter leads to: the first entry that begins with it.
qsizetype ersterMit(const QString &buchstabe)
{
    const QStringList namen = Hafenkatalog::namen();
    for (qsizetype i = 0; i < namen.size(); ++i) {
        if (namen[i].startsWith(buchstabe, Qt::CaseInsensitive))
            return i;
    }
    return -1;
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

void TestAtspi::eintraege_data()
{
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<qsizetype>("zeile"); // the entry then selected; -1 for none

    QTest::newRow("am Anfang") << QStringList() << qsizetype(-1);
    QTest::newRow("20 mal Down") << QStringList(20, "Down") << qsizetype(19);
    QTest::newRow("End") << QStringList{"End"} << Hafenkatalog::namen().size() - 1;
    QTest::newRow("Buchstabe s") << QStringList{"s"} << ersterMit("s");
}

// The list has every harbour as an entry, each at its row in the catalogue, also the entries
// scrolled out of it. Only the rows on the screen are showing: a run of them, wholly within the
// list, that holds the selected entry. Below the last whole row the list keeps a strip lower than
// a row, in which the next entry begins without being on the screen.
void TestAtspi::eintraege()
{
    QFETCH(QStringList, tasten);
    QFETCH(qsizetype, zeile);

    const QStringList namen = Hafenkatalog::namen();
    QVERIFY(zeile < namen.size());
    m_desktop.tasten(tasten);
    QVERIFY2(warteAufBaum([&](const QJsonObject &b) {
                 const QJsonArray kinder = finde(b, Liste, listenname)["kinder"].toArray();
                 return kinder.size() == namen.size() &&
                        (zeile < 0 || hat(kinder[zeile].toObject(), "selected"));
             }),
             "die Liste hat nicht alle Einträge, oder die Auswahl kommt nicht an");

    const QJsonObject liste = finde(m_baum, Liste, listenname);
    const QRect rahmen = ort(liste);
    QList<qsizetype> zeigend, darin, ausgewaehlt;
    const QJsonArray kinder = liste["kinder"].toArray();
    for (qsizetype i = 0; i < kinder.size(); ++i) {
        const QJsonObject e = kinder[i].toObject();
        QCOMPARE(e["rolle"].toInt(), Listeneintrag);
        QCOMPARE(e["name"].toString(), namen[i]);
        QCOMPARE(e["index"].toInteger(), i);
        if (hat(e, "showing")) {
            zeigend << i;
            QVERIFY2(hat(e, "visible"), qPrintable(namen[i]));
        }
        if (rahmen.contains(ort(e)))
            darin << i;
        if (hat(e, "selected"))
            ausgewaehlt << i;
    }
    QCOMPARE(ausgewaehlt, zeile < 0 ? QList<qsizetype>() : QList<qsizetype>{zeile});

    QVERIFY2(zeigend.size() > 1 && zeigend.size() < namen.size(),
             qPrintable(QString::number(zeigend.size()) + " Einträge zeigen sich"));
    QCOMPARE(zeigend.last() - zeigend.first() + 1, zeigend.size());
    QCOMPARE(darin.mid(0, zeigend.size()), zeigend);
    QVERIFY2(darin.size() - zeigend.size() <= 1, "ein Eintrag in der Liste zeigt sich nicht");
    if (zeile >= 0)
        QVERIFY(zeigend.contains(zeile));
    else
        QCOMPARE(zeigend.first(), 0);
}

// Each entry tells its place among all entries, and the list their number, as attributes that
// screen readers take before they count the entries showing. Qt 6.4 has no attributes of the
// program's own to tell them by; screen readers there count the entries.
void TestAtspi::stellen()
{
    if (QLibraryInfo::version() < QVersionNumber(6, 8))
        QSKIP("Qt vor 6.8 gibt keine eigenen Attribute weiter");
    const QStringList namen = Hafenkatalog::namen();
    const QString anzahl = QString::number(namen.size());
    QVERIFY(warteAufBaum([&](const QJsonObject &b) {
        return finde(b, Liste, listenname)["kinder"].toArray().size() == namen.size();
    }));
    const QJsonObject liste = finde(m_baum, Liste, listenname);
    QCOMPARE(liste["attribute"]["setsize"].toString(), anzahl);
    const QJsonArray kinder = liste["kinder"].toArray();
    for (qsizetype i = 0; i < kinder.size(); ++i) {
        const QJsonObject e = kinder[i].toObject();
        QCOMPARE(e["attribute"]["posinset"].toString(), QString::number(i + 1));
        QCOMPARE(e["attribute"]["setsize"].toString(), anzahl);
    }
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
