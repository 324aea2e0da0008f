// SPDX-License-Identifier: GPL-3.0-or-later
#include "hafenkatalog.h"

#include <QSet>
#include <QTest>

// Each private slot runs as a test, and a slot with a matching _data slot runs once per row that
// the _data slot adds, reading that row's columns through QFETCH or QTEST.
class TestKatalog : public QObject {
    Q_OBJECT

private slots:
    // Fixes the order of the fifteen Infrastruktur values, because the digit strings in
    // angebot_data and every index() lookup depend on it.
    void infrastrukturReihenfolge();
    void symboltexte_data();
    void symboltexte();
    void aciFehltInDerLegende();

    void invarianten();
    void reihenfolgeDerListe_data();
    void reihenfolgeDerListe();
    void suche_data();
    void suche();
    void abweichendeTexte_data();
    void abweichendeTexte();
    void angebot_data();
    void angebot();
};

void TestKatalog::infrastrukturReihenfolge()
{
    // Fifteen entries, one per digit of the strings in angebot_data, in the same order.
    const QList<Infrastruktur> erwartet{
        Infrastruktur::Werkstatt, Infrastruktur::Wasser, Infrastruktur::Strom,
        Infrastruktur::Rest,      Infrastruktur::Kaffee, Infrastruktur::Leben,
        Infrastruktur::WC,        Infrastruktur::Dusche, Infrastruktur::Park,
        Infrastruktur::Wasch,     Infrastruktur::Wetter, Infrastruktur::Tank,
        Infrastruktur::Kran,      Infrastruktur::Slip,   Infrastruktur::ACI};
    QCOMPARE(QList<Infrastruktur>(alleInfrastrukturen.begin(), alleInfrastrukturen.end()),
             erwartet);
    // index() must return each value's position in alleInfrastrukturen, so that angebot can use it
    // to pick the matching digit.
    for (std::size_t i = 0; i < alleInfrastrukturen.size(); ++i)
        QCOMPARE(index(alleInfrastrukturen[i]), i);
    // The same rule applies to field symbols: index() of each Feldsymbol is its position in
    // alleFeldsymbole.
    for (std::size_t i = 0; i < alleFeldsymbole.size(); ++i)
        QCOMPARE(index(alleFeldsymbole[i]), i);
}

// Rows where tooltip and meaning differ, or where a control name does not follow the key.
void TestKatalog::symboltexte_data()
{
    // Only the irregular symbols appear here, for example Werkstatt, whose tooltip is "Werkstatt"
    // but whose meaning is "Werkstätte".
    QTest::addColumn<Symbol>("symbol");
    QTest::addColumn<QString>("hauptfenster");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("bedeutung");

    QTest::newRow("Werkstatt") << symbol(Infrastruktur::Werkstatt) << "ImageWerkstatt"
                               << "Werkstatt"
                               << "imgWerkstatt"
                               << "Werkstätte";
    QTest::newRow("Wasser") << symbol(Infrastruktur::Wasser) << "ImageWasser"
                            << "Wasserversorgung"
                            << "imgWasseranschluss"
                            << "Wasserversorgung";
    QTest::newRow("Leben") << symbol(Infrastruktur::Leben) << "ImageLeben"
                           << "Lebensmittelversorgung"
                           << "imgLebensmittel"
                           << "Einkaufsmöglichkeit";
    QTest::newRow("Dusche") << symbol(Infrastruktur::Dusche) << "ImageDusche"
                            << "Duschen"
                            << "imgDusche"
                            << "Dusche";
    QTest::newRow("Park") << symbol(Infrastruktur::Park) << "ImagePark"
                          << "Parkplätze"
                          << "imgParkplatz"
                          << "Parkplätze";
    QTest::newRow("Wasch") << symbol(Infrastruktur::Wasch) << "ImageWasch"
                           << "Wäscherei"
                           << "imgWaescherei"
                           << "Wäscherei";
    QTest::newRow("Tank") << symbol(Infrastruktur::Tank) << "ImageTank"
                          << "Treibstoffversorgung"
                          << "imgTankstelle"
                          << "Treibstoffversorgung";
    QTest::newRow("Kran") << symbol(Infrastruktur::Kran) << "ImageKran"
                          << "Kran oder Travellift"
                          << "imgKran"
                          << "Kran oder Travellift";
    QTest::newRow("Fax") << symbol(Feldsymbol::Fax) << "ImageFax"
                         << "Telefax"
                         << "imgFax"
                         << "Fax";
    QTest::newRow("Liegeplatz") << symbol(Feldsymbol::Liegeplatz) << "ImageLiegeplatz"
                                << "Liegeplätze"
                                << "imgLiegeplatz"
                                << "Anzahl der Liegeplätze";
    QTest::newRow("Tiefgang") << symbol(Feldsymbol::Tiefgang) << "ImageTiefgang"
                              << "Maximale Wassertiefe"
                              << "imgTiefgang"
                              << "max. Wassertiefe";
    QTest::newRow("Offen") << symbol(Feldsymbol::Offen) << "ImageOffen"
                           << "Öffnungszeiten"
                           << "imgOeffnungszeit"
                           << "Öffnungszeiten";
}

void TestKatalog::symboltexte()
{
    QFETCH(Symbol, symbol);
    // toString() turns each view into a QString, so it compares against the QString column of the
    // same name.
    QTEST(symbol.hauptfenster.toString(), "hauptfenster");
    QTEST(symbol.tooltip.toString(), "tooltip");
    QTEST(symbol.legende.toString(), "legende");
    QTEST(symbol.bedeutung.toString(), "bedeutung");
}

// ACI has a main-window image and a tooltip but no legend entry.
void TestKatalog::aciFehltInDerLegende()
{
    const Symbol &aci = symbol(Infrastruktur::ACI);
    QCOMPARE(aci.hauptfenster, u"ImageACI");
    QCOMPARE(aci.tooltip, u"Im Verband der \"ACI-Marinas\"");
    // The tooltip is 28 characters: Im(2) + blank + Verband(7) + blank + der(3) + blank +
    // "ACI-Marinas" with its two quotes (13). This shows each quote is one character in the stored
    // text.
    QCOMPARE(aci.tooltip.size(), 28);
    // isNull rather than isEmpty: the legend and meaning are absent for ACI, which is stricter
    // than holding an empty string.
    QVERIFY(aci.legende.isNull());
    QVERIFY(aci.bedeutung.isNull());

    // Every other symbol has its own legend control and meaning: nineteen in all.
    QSet<QString> legende;
    for (Infrastruktur k : alleInfrastrukturen) {
        if (k == Infrastruktur::ACI)
            continue;
        // The fourteen infrastructures other than ACI must each have a non-empty legend control
        // and meaning.
        QVERIFY(!symbol(k).legende.isEmpty());
        QVERIFY(!symbol(k).bedeutung.isEmpty());
        legende.insert(symbol(k).legende.toString());
    }
    // The field symbols add their legend names to the same set, so a name shared with any other
    // symbol shrinks the count below nineteen.
    for (Feldsymbol k : alleFeldsymbole) {
        QVERIFY(!symbol(k).bedeutung.isEmpty());
        legende.insert(symbol(k).legende.toString());
    }
    // Checks that the legend names are distinct, because the set keeps one copy of each name.
    QCOMPARE(legende.size(), 19);
}

void TestKatalog::invarianten()
{
    // The static count anzahl and the size of the container returned by alle() must both be 87.
    QCOMPARE(Hafenkatalog::alle().size(), 87u);
    QCOMPARE(Hafenkatalog::anzahl, 87);

    QSet<QString> namen;
    for (const Hafen &hafen : Hafenkatalog::alle()) {
        const QString name = hafen.Name.toString();
        // Names must be unique, because finde looks a harbour up by name. The failure message
        // names the duplicated harbour.
        QVERIFY2(!namen.contains(name), qPrintable(name));
        namen.insert(name);
        // All seven text fields must be non-empty. Harbours without data carry text such as "keine
        // Angaben" instead (see abweichendeTexte_data).
        for (QStringView text : {hafen.Name, hafen.Koordinaten, hafen.Tel, hafen.Fax,
                                 hafen.Liegeplatz, hafen.Tiefgang, hafen.Offen})
            QVERIFY2(!text.isEmpty(), qPrintable(name));
        // Compares pointers: finde must return the catalogue's own entry, not a copy that merely
        // looks equal.
        QCOMPARE(Hafenkatalog::finde(hafen.Name), &hafen);
    }

    // namen() lists the names in exactly the order of alle(), so position i in one list matches
    // position i in the other.
    const QStringList liste = Hafenkatalog::namen();
    QCOMPARE(liste.size(), 87);
    for (qsizetype i = 0; i < liste.size(); ++i)
        QCOMPARE(liste[i], Hafenkatalog::alle()[i].Name);
}

// These rows fix places where plain character comparison would give a different order. "Novi "
// sorts before "Novig" because a blank precedes 'g', yet Novigrad is 32 and Novi Vinodolski is 33.
// Likewise, "Rab " would sort before "Raba", and "Zadar I" before "Zadar M".
void TestKatalog::reihenfolgeDerListe_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("name");
    QTest::newRow("erster") << 1 << "Bakar (bei Rijeka)";
    QTest::newRow("Cres") << 9 << "Cres ACI (Insel Cres)";
    QTest::newRow("Novigrad vor Novi") << 32 << "Novigrad (Istrien)";
    QTest::newRow("Novi nach Novigrad") << 33 << "Novi Vinodolski (Vinodolski Kanal)";
    QTest::newRow("Rabac vor Rab") << 50 << "Rabac (Istrien)";
    QTest::newRow("Rab nach Rabac") << 51 << "Rab ACI (Insel Rab)";
    QTest::newRow("Borik vor Iz") << 83 << "Zadar Marina Borik";
    QTest::newRow("Iz nach Borik") << 84 << "Zadar Iz (Insel Iz)";
    QTest::newRow("letzter") << 87 << "Zut ACI (Insel Zut)";
}

void TestKatalog::reihenfolgeDerListe()
{
    QFETCH(int, nummer);
    // nummer counts from 1, so row 1 is index 0 of namen().
    QTEST(Hafenkatalog::namen().at(nummer - 1), "name");
}

void TestKatalog::suche_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nummer"); // 0: no harbour
    // Only the exact name finds a harbour. Differences in case, leading or trailing blanks, a
    // prefix or an extra character all give nullptr.
    QTest::newRow("genau") << "Cres ACI (Insel Cres)" << 9;
    QTest::newRow("letzter") << "Zut ACI (Insel Zut)" << 87;
    QTest::newRow("klein geschrieben") << "cres aci (insel cres)" << 0;
    QTest::newRow("blank dahinter") << "Cres ACI (Insel Cres) " << 0;
    QTest::newRow("blank davor") << " Cres ACI (Insel Cres)" << 0;
    QTest::newRow("anfang") << "Cres ACI" << 0;
    QTest::newRow("verlaengert") << "Cres ACI (Insel Cres)x" << 0;
    QTest::newRow("leer") << "" << 0;
    // "Rab" is a prefix of both "Rab ACI (Insel Rab)" and "Rabac (Istrien)" but matches neither,
    // since finde accepts no partial match.
    QTest::newRow("Rab ist nicht Rabac") << "Rab" << 0;
}

void TestKatalog::suche()
{
    QFETCH(QString, text);
    QFETCH(int, nummer);
    // A nummer of 0 expects nullptr; any other value expects the address of entry nummer − 1 in
    // alle().
    const Hafen *erwartet = nummer ? &Hafenkatalog::alle()[nummer - 1] : nullptr;
    QCOMPARE(Hafenkatalog::finde(text), erwartet);
}

// Texts that depart from the usual forms are kept exactly as they stand.
void TestKatalog::abweichendeTexte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    // Shows the usual coordinate layout: degrees and minutes with a decimal comma, then three
    // blanks between latitude and longitude. The rows below depart from it.
    QTest::newRow("Bakar") << "Bakar (bei Rijeka)"
                           << "Koordinaten"
                           << "45°18,4'N   014°32,2'E";
    QTest::newRow("ohne Koordinaten") << "Biograd Sangulin"
                                      << "Koordinaten"
                                      << "keine Angaben";
    QTest::newRow("zwei Blanks") << "Ilovik (Insel Ilovik)"
                                 << "Koordinaten"
                                 << "44°28'N  014°33'E";
    QTest::newRow("ohne N") << "Solaris Marina"
                            << "Koordinaten"
                            << "43°41,9'   015°52,8'E";
    QTest::newRow("ohne Apostroph") << "Zut ACI (Insel Zut)"
                                    << "Koordinaten"
                                    << "43°53,2N   015°17,4'E";
    QTest::newRow("Laenge zweistellig") << "Rovinj ACI (Istrien)"
                                        << "Koordinaten"
                                        << "45°04,6'N   013°38,04'E";
    QTest::newRow("Breite zweistellig") << "Umag ACI (Istrien)"
                                        << "Koordinaten"
                                        << "45°26,02'N   013°31'E";
    QTest::newRow("kurzes Fax") << "Cres ACI (Insel Cres)"
                                << "Fax"
                                << "+385 57 11 25";
    QTest::newRow("Fax wie Tel") << "Betina (Insel Murter)"
                                 << "Fax"
                                 << "+385 22 43 44 97";
    QTest::newRow("Tel kurz") << "Starigrad Paklenica"
                              << "Tel"
                              << "+385 23 79 062";
    QTest::newRow("gross Liegeplatz") << "Tribunj Marina"
                                      << "Liegeplatz"
                                      << "Keine Angaben";
    QTest::newRow("gross Offen") << "Tribunj Marina"
                                 << "Offen"
                                 << "Keine Angaben";
    QTest::newRow("klein ganzjaehrig") << "Moscenicka Draga (Kvarner Bucht)"
                                       << "Offen"
                                       << "ganzjährig";
    QTest::newRow("Bereich") << "Rabac (Istrien)"
                             << "Tiefgang"
                             << "2-3m";
    QTest::newRow("Offen unbekannt") << "Rabac (Istrien)"
                                     << "Offen"
                                     << "keine Angaben";
    QTest::newRow("Saison") << "Palmizana ACI (Sv. Klement)"
                            << "Offen"
                            << "Mitte März bis Ende Okt.";
    QTest::newRow("Sommer") << "Valata Marina (Istrien)"
                            << "Offen"
                            << "nur im Sommer";
    QTest::newRow("Liegeplaetze") << "Sukosan Zlatna Luka (Zadar)"
                                  << "Liegeplatz"
                                  << "1200";
    QTest::newRow("Dezimalkomma") << "Betina (Insel Murter)"
                                  << "Tiefgang"
                                  << "2,6m";
    QTest::newRow("Wasserfaelle") << "Skradin ACI (Krka Wasserfälle)"
                                  << "Offen"
                                  << "Ganzjährig";
}

void TestKatalog::abweichendeTexte()
{
    QFETCH(QString, name);
    QFETCH(QString, feld);
    const Hafen *hafen = Hafenkatalog::finde(name);
    // Stops the row before the dereference below if the name is not in the catalogue.
    QVERIFY(hafen);
    // Maps a field name from the data row to the harbour's view of that field. An unknown name
    // makes value() return a default QStringView, so a misspelt field fails the comparison.
    const QHash<QString, QStringView> felder{{"Koordinaten", hafen->Koordinaten},
                                             {"Tel", hafen->Tel},
                                             {"Fax", hafen->Fax},
                                             {"Liegeplatz", hafen->Liegeplatz},
                                             {"Tiefgang", hafen->Tiefgang},
                                             {"Offen", hafen->Offen}};
    QTEST(felder.value(feld).toString(), "text");
}

void TestKatalog::angebot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ziffern"); // Infrastruktur order
    // Digit i is '1' exactly when the harbour offers the infrastructure with index i. Cres offers
    // all fifteen.
    QTest::newRow("alles") << "Cres ACI (Insel Cres)"
                           << "111111111111111";
    // The only '1' is at position 5, which is Leben in the order fixed by
    // infrastrukturReihenfolge.
    QTest::newRow("nur Leben") << "Rivanj (Insel Rivanj)"
                               << "000001000000000";
    // Has Wasser (1), Rest (3), Kaffee (4) and Leben (5), and has a 0 at position 2, Strom.
    QTest::newRow("ohne Strom") << "Lovran (Golf v. Rijeka)"
                                << "010111000000000";
    QTest::newRow("erster") << "Bakar (bei Rijeka)"
                            << "000101000000010";
    // Position 13 (Slip) is 0 and position 14 (ACI) is 1.
    QTest::newRow("ACI ohne Slip") << "Dubrovnik ACI"
                                   << "111111111111001";
    // Position 8 (Park) is 0 while position 10 (Wetter) is 1.
    QTest::newRow("Wetter ohne Park") << "Sutomiscica (Insel Ugljan)"
                                      << "111111110110010";
    QTest::newRow("letzter") << "Zut ACI (Insel Zut)"
                             << "011111110011001";
}

void TestKatalog::angebot()
{
    QFETCH(QString, name);
    QFETCH(QString, ziffern);
    const Hafen *hafen = Hafenkatalog::finde(name);
    QVERIFY(hafen);
    // Compares each facility's bietet() result with its digit. The failure message gives the
    // index, so the wrong position can be found in the string.
    for (Infrastruktur k : alleInfrastrukturen)
        QVERIFY2(hafen->bietet(k) == (ziffern[index(k)] == u'1'),
                 qPrintable(QString("facility %1").arg(index(k))));
}

// Builds main without creating an application object, so none of the tested calls may require one.
QTEST_APPLESS_MAIN(TestKatalog)
#include "tst_katalog.moc"
