// SPDX-License-Identifier: GPL-3.0-or-later
#include "anzeigezustand.h"
#include "hafenkatalog.h"

#include <QTest>

class TestAnzeigezustand : public QObject {
    Q_OBJECT

private slots:
    void startzustand();
    void auswahl_data();
    void auswahl();
    void zeigtJedenHafenVollstaendig();
    void nichtsBleibtVomVorigenHafen();
    void unbekannterText_data();
    void unbekannterText();
    void zweimalDasselbe();
};

namespace {

// Returns a state that has been loaded, which, as startzustand shows, has every facility hidden
// and the headings in place; each test below starts from this loaded state rather than from a
// freshly constructed one.
Anzeigezustand geladen()
{
    Anzeigezustand zustand;
    zustand.load();
    return zustand;
}

// Copies the label texts into a QStringList so that QCOMPARE and QTEST can match them against
// ueberschriften or the data column and print both lists when they differ.
QStringList texte(const Anzeigezustand &zustand)
{
    QStringList liste;
    for (QStringView text : zustand.texte)
        liste.append(text.toString());
    return liste;
}

// Gives one digit per pictogram, in the order of zustand.sichtbar, with '1' for a shown one; for
// example, Rivanj's "000001000000000" means only the sixth is visible.
QString sichtbarkeit(const Anzeigezustand &zustand)
{
    QString ziffern;
    for (bool sichtbar : zustand.sichtbar)
        ziffern += sichtbar ? u'1' : u'0';
    return ziffern;
}

// The headings the six labels show before any harbour is selected; startzustand expects them both
// as created and after load().
const QStringList ueberschriften{"Koordinaten",         "Telefon",          "Telefax",
                                 "Liegeplatzkapazität", "max. Wassertiefe", "Öffnungszeiten"};

} // namespace

void TestAnzeigezustand::startzustand()
{
    Anzeigezustand zustand;
    // As created, every pictogram is there and the labels show their headings ...
    QCOMPARE(texte(zustand), ueberschriften);
    // A new state shows all fifteen pictograms; only load() hides them.
    QCOMPARE(sichtbarkeit(zustand), "111111111111111");
    // ... and loading hides the facilities without touching the headings.
    zustand.load();
    QCOMPARE(texte(zustand), ueberschriften);
    QCOMPARE(sichtbarkeit(zustand), "000000000000000");
}

void TestAnzeigezustand::auswahl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<QString>("sichtbar");
    QTest::newRow("Cres")
        << "Cres ACI (Insel Cres)"
        << QStringList{"44°57'N   014°24'E", "+385 51 57 16 22", "+385 57 11 25", "450", "5m",
                       "Ganzjährig"}
        << "111111111111111";
    // The texts are compared exactly, so each row keeps its record's own spelling, as in "keine
    // Angaben" here and "Keine Angaben" for Tribunj.
    QTest::newRow("Rivanj") << "Rivanj (Insel Rivanj)" << QStringList{"44°09'N   015°02'E",
                                                                      "keine Angaben",
                                                                      "keine Angaben",
                                                                      "keine Angaben",
                                                                      "3m",
                                                                      "Ganzjährig"}
                            << "000001000000000";
    QTest::newRow("Biograd Sangulin")
        << "Biograd Sangulin"
        << QStringList{"keine Angaben", "+385 23 38 50 20", "+385 23 38 49 44", "150",
                       "4,5m",          "Ganzjährig"}
        << "111111111011100";
    QTest::newRow("Tribunj") << "Tribunj Marina" << QStringList{"43°45'N   015°45'E",
                                                                "+385 22 447 140",
                                                                "+385 22 447 141",
                                                                "Keine Angaben",
                                                                "3m",
                                                                "Keine Angaben"}
                             << "111111111010110";
}

void TestAnzeigezustand::auswahl()
{
    QFETCH(QString, name);
    Anzeigezustand zustand = geladen();
    zustand.select(name);
    QTEST(texte(zustand), "texte");
    QTEST(sichtbarkeit(zustand), "sichtbar");
}

// Each field shows its own text of the record, and each pictogram its own facility.
void TestAnzeigezustand::zeigtJedenHafenVollstaendig()
{
    for (const Hafen &hafen : Hafenkatalog::alle()) {
        Anzeigezustand zustand = geladen();
        zustand.select(hafen.Name);
        // Each field is compared with the record's field of the same meaning, so any swap between
        // two labels fails here for some harbour.
        QCOMPARE(zustand.texte[Anzeigezustand::Koordinaten], hafen.Koordinaten);
        QCOMPARE(zustand.texte[Anzeigezustand::Tel], hafen.Tel);
        QCOMPARE(zustand.texte[Anzeigezustand::Fax], hafen.Fax);
        QCOMPARE(zustand.texte[Anzeigezustand::Liegeplatz], hafen.Liegeplatz);
        QCOMPARE(zustand.texte[Anzeigezustand::Tiefgang], hafen.Tiefgang);
        QCOMPARE(zustand.texte[Anzeigezustand::Offen], hafen.Offen);
        // Every facility is checked in both directions: shown when the harbour offers it, and
        // hidden when it does not.
        for (Infrastruktur k : alleInfrastrukturen)
            QCOMPARE(zustand.istSichtbar(k), hafen.bietet(k));
    }
}

// Whatever was shown before, a selection leaves exactly what selecting it first would.
void TestAnzeigezustand::nichtsBleibtVomVorigenHafen()
{
    // Every ordered pair is covered, including a harbour followed by itself, so the loop runs the
    // catalog's size squared times.
    for (const Hafen &vorher : Hafenkatalog::alle()) {
        for (const Hafen &nachher : Hafenkatalog::alle()) {
            Anzeigezustand zustand = geladen();
            zustand.select(vorher.Name);
            zustand.select(nachher.Name);
            Anzeigezustand frisch = geladen();
            frisch.select(nachher.Name);
            // Compares the whole state, texts and pictograms alike; a failure names the pair as
            // "vorher -> nachher".
            if (zustand != frisch)
                QFAIL(qPrintable(vorher.Name.toString() + " -> " + nachher.Name.toString()));
        }
    }
}

void TestAnzeigezustand::unbekannterText_data()
{
    // Each row gives a text that must change nothing: empty, a name not in the catalog, a known
    // name in lower case, or one with a trailing blank. Matching is therefore exact in case and
    // spacing.
    QTest::addColumn<QString>("vorher"); // empty: nothing selected yet
    QTest::addColumn<QString>("text");
    QTest::newRow("leer, am Anfang") << ""
                                     << "";
    QTest::newRow("unbekannt, am Anfang") << ""
                                          << "Venedig";
    QTest::newRow("klein, nach Cres") << "Cres ACI (Insel Cres)"
                                      << "rivanj (insel rivanj)";
    QTest::newRow("blank, nach Rivanj") << "Rivanj (Insel Rivanj)"
                                        << "Cres ACI (Insel Cres) ";
    QTest::newRow("leer, nach Rivanj") << "Rivanj (Insel Rivanj)"
                                       << "";
}

void TestAnzeigezustand::unbekannterText()
{
    QFETCH(QString, vorher);
    QFETCH(QString, text);
    Anzeigezustand zustand = geladen();
    if (!vorher.isEmpty())
        zustand.select(vorher);
    // The copy is taken before the second select, so that the comparison shows whether that call
    // altered anything at all.
    const Anzeigezustand erwartet = zustand;
    zustand.select(text);
    QVERIFY(zustand == erwartet);
}

void TestAnzeigezustand::zweimalDasselbe()
{
    Anzeigezustand einmal = geladen();
    einmal.select(u"Rivanj (Insel Rivanj)");
    // The copy already holds Rivanj; selecting it again must leave the state equal, not reset it
    // or toggle anything.
    Anzeigezustand zweimal = einmal;
    zweimal.select(u"Rivanj (Insel Rivanj)");
    QVERIFY(zweimal == einmal);
}

// No application object is created, so Anzeigezustand is tested as plain data without any widgets.
QTEST_APPLESS_MAIN(TestAnzeigezustand)
#include "tst_anzeigezustand.moc"
