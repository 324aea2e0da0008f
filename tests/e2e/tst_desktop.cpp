// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "veltrana.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace veltrana;

// The real program on a desktop with a window manager, driven from outside with keys and clicks
// and read back from window properties and the screen. Every test function starts the program
// afresh; a failure leaves a picture of the screen beside the test and names its path.
class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fenster_data();
    void fenster();
    void taskleiste();
    void auswahl_data();
    void auswahl();
    void escapeAendertNichts_data();
    void escapeAendertNichts();
    void beendenGleichNachDemOeffnen_data();
    void beendenGleichNachDemOeffnen();
    void schliessenUeberDenRahmen_data();
    void schliessenUeberDenRahmen();
    void dialogRahmenIstAbbrechen();

private:
    bool reagiert(const QString &titel);

    Desktop m_desktop;
    std::unique_ptr<Rahmenbeobachter> m_beobachter;
    QProcess *m_programm = nullptr;
    quint32 m_haupt = 0;
};

namespace {

// Input for a window: a key as xdotool names it, or, without one, a click in the middle of a
// control.
struct Schritt {
    QString taste;
    QRect control;
};
using Schritte = QList<Schritt>;

void gib(const Desktop &desktop, quint32 fenster, const Schritte &schritte)
{
    for (const Schritt &s : schritte) {
        if (s.taste.isEmpty())
            klicke(desktop, fenster, s.control);
        else
            desktop.tasten({s.taste});
    }
}

} // namespace

void TestDesktop::initTestCase()
{
    QVERIFY2(m_desktop.fehler().isEmpty(), qPrintable(m_desktop.fehler()));
}

void TestDesktop::init()
{
    m_beobachter = std::make_unique<Rahmenbeobachter>(m_desktop.umgebung().value("DISPLAY"));
    m_programm = &m_desktop.starte(programm);
    m_haupt = gemalt(m_desktop, warteAufHauptfenster(m_desktop));
    QVERIFY2(m_haupt, "das Hauptfenster erscheint nicht gezeichnet als aktives Fenster");
}

void TestDesktop::cleanup()
{
    const QString protokoll = m_desktop.nimmProtokoll();
    if (QTest::currentTestFailed()) {
        qInfo().noquote() << "Was auf dem Desktop geschah:\n" + protokoll;
        const QString name = QString("fehler-%1-%2.png")
                                 .arg(QTest::currentTestFunction(), QTest::currentDataTag())
                                 .replace(QRegularExpression("[^A-Za-z0-9.-]+"), "_");
        const QString pfad = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        m_desktop.bildschirm().save(pfad);
        qInfo().noquote() << "Bildschirm beim Fehler:" << pfad;
    }
    m_desktop.beendeKlienten();
    QVERIFY2(Desktop::warteBis([&] { return m_desktop.fenster().isEmpty(); }),
             "Fenster bleiben nach dem Ende des Programms stehen");
}

// Brings a window forward and gives it input with a visible effect: the next harbour in the main
// window, another meaning in the legend, the focus on the other button in the dialog. True when
// the window shows the effect, that is, when the program still runs and serves the window.
bool TestDesktop::reagiert(const QString &titel)
{
    const quint32 id = m_desktop.fensterMitTitel(titel);
    m_desktop.aktiviere(id);
    if (!id || !m_desktop.warteAufAktiv(id))
        return false;
    const auto aendert = [&](const Schritt &schritt) {
        const QImage vorher = m_desktop.ruhigeAufnahme(id);
        gib(m_desktop, id, {schritt});
        return Desktop::warteBis([&] { return m_desktop.aufnahme(id) != vorher; });
    };
    if (titel != legende)
        return aendert({titel == hauptfenster ? "Down" : "Tab", {}});
    // The legend keeps the meaning last clicked, so a probe leaves it where it found it: the
    // meaning of the workshop, or none before the first probe. The berths differ from both.
    return aendert({{}, legendeLiegeplatz}) && aendert({{}, legendeWerkstatt});
}

void TestDesktop::fenster_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<bool>("ohneTaskleiste");
    QTest::addColumn<bool>("symbolMitDurchblick");

    // The lighthouse fills its icon; the hand and the smiley let the ground show around them.
    QTest::newRow("Hauptfenster") << hauptfenster << QSize(668, 675) << false << false;
    QTest::newRow("Legende") << legende << QSize(558, 447) << false << true;
    QTest::newRow("Dialog") << dialog << QSize(402, 143) << true << true;
}

void TestDesktop::fenster()
{
    QFETCH(QString, titel);
    QFETCH(QSize, groesse);
    QFETCH(bool, ohneTaskleiste);
    QFETCH(bool, symbolMitDurchblick);

    const quint32 id =
        titel == hauptfenster ? m_haupt : gemalt(m_desktop, oeffne(m_desktop, titel));
    QVERIFY2(id, qPrintable("das Fenster \"" + titel + "\" öffnet nicht mit seiner Taste"));
    QCOMPARE(m_desktop.innenflaeche(id).size(), groesse);

    // WM_NORMAL_HINTS: flags, x, y, width, height, minimum width and height, maximum ...
    const QList<quint32> hinweise = m_desktop.werte(id, "WM_NORMAL_HINTS");
    QVERIFY(hinweise.size() >= 9);
    constexpr quint32 mindestgroesse = 1 << 4, hoechstgroesse = 1 << 5;
    QVERIFY2((hinweise[0] & mindestgroesse) && (hinweise[0] & hoechstgroesse),
             "keine feste Größe angekündigt");
    QCOMPARE(QSize(hinweise[5], hinweise[6]), groesse);
    QCOMPARE(QSize(hinweise[7], hinweise[8]), groesse);

    // _MOTIF_WM_HINTS: flags, functions, decorations. Without the "all" bit, each list names
    // exactly what the window manager may offer.
    const QList<quint32> motif = m_desktop.werte(id, "_MOTIF_WM_HINTS");
    QVERIFY2(motif.size() >= 3, "keine _MOTIF_WM_HINTS");
    constexpr quint32 funktionen = 1, dekoration = 2;
    constexpr quint32 alle = 1, verkleinernF = 8, vergroessernF = 16, schliessenF = 32;
    constexpr quint32 verkleinernD = 32, vergroessernD = 64;
    QVERIFY2(motif[0] & funktionen, "die Funktionen des Fensters sind nicht eingeschränkt");
    QVERIFY2(!(motif[1] & alle) && (motif[1] & schliessenF), "Schließen fehlt");
    QVERIFY2(!(motif[1] & (verkleinernF | vergroessernF)), "Minimieren oder Maximieren angeboten");
    if (motif[0] & dekoration) {
        QVERIFY2(!(motif[2] & (alle | verkleinernD | vergroessernD)),
                 "Knöpfe zum Minimieren oder Maximieren im Rahmen");
    }

    // Centred on the screen with the window manager's frame, once the frame is known.
    const QPoint mitte = QRect(QPoint(), m_desktop.bildschirmgroesse()).center();
    QRect aussen;
    QVERIFY2(Desktop::warteBis([&] {
                 aussen = m_desktop.mitRahmen(id);
                 const QPoint abweichung = aussen.center() - mitte;
                 return aussen.isValid() && qAbs(abweichung.x()) <= 1 && qAbs(abweichung.y()) <= 1;
             }),
             qPrintable(QString("nicht mittig: Rahmen %1,%2 %3 x %4")
                            .arg(aussen.x())
                            .arg(aussen.y())
                            .arg(aussen.width())
                            .arg(aussen.height())));
    // It stood there from the moment it was mapped.
    const QList<QRect> orte = m_beobachter->orte(id);
    QVERIFY2(!orte.isEmpty(), "kein Rahmen zum Fenster gesehen");
    for (const QRect &ort : orte)
        QVERIFY2(ort.center() == aussen.center(),
                 qPrintable(QString("der Rahmen steht nach dem Abbilden bei %1,%2 %3 x %4")
                                .arg(ort.x())
                                .arg(ort.y())
                                .arg(ort.width())
                                .arg(ort.height())));

    // _NET_WM_ICON: width, height, then width * height ARGB pixels, for each size offered.
    // The window manager puts an icon of its own on windows without one, but not at 32 x 32.
    const QList<quint32> symbole = m_desktop.werte(id, "_NET_WM_ICON");
    QList<quint32> symbol32;
    for (qsizetype i = 0; i + 2 <= symbole.size();
         i += 2 + qsizetype(symbole[i]) * symbole[i + 1]) {
        if (symbole[i] == 32 && symbole[i + 1] == 32)
            symbol32 = symbole.mid(i + 2, 32 * 32);
    }
    QVERIFY2(symbol32.size() == 32 * 32, "kein 32 x 32 großes Fenstersymbol");
    // The mask comes through: transparent pixels are there exactly where the icon has them.
    const auto durchsichtig =
        std::count_if(symbol32.begin(), symbol32.end(), [](quint32 p) { return qAlpha(p) == 0; });
    QCOMPARE(durchsichtig > 0, symbolMitDurchblick);
    QVERIFY2(durchsichtig < symbol32.size(), "das Fenstersymbol ist ganz durchsichtig");

    QCOMPARE(m_desktop.atome(id, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"),
             ohneTaskleiste);
}

void TestDesktop::taskleiste()
{
    QVERIFY(gemalt(m_desktop, oeffne(m_desktop, legende)));
    // The dialog has no entry of its own in the task bar, also when it comes a second time; the
    // main window and the legend each have one.
    for (int mal = 1; mal <= 2; ++mal) {
        const quint32 id = gemalt(m_desktop, oeffne(m_desktop, dialog));
        QVERIFY2(id, "der Dialog öffnet nicht");
        QStringList mitEintrag;
        for (const Desktop::Fenster &f : m_desktop.fenster()) {
            if (!m_desktop.atome(f.id, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"))
                mitEintrag.append(f.titel);
        }
        mitEintrag.sort();
        QCOMPARE(mitEintrag, QStringList({legende, hauptfenster}));
        m_desktop.schliesse(id);
        QVERIFY2(m_desktop.warteBisWeg(id), "der Dialog schließt nicht über den Rahmen");
    }
}

void TestDesktop::auswahl_data()
{
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<QString>("einrichtungen");

    // The list has the focus from the start, so its keys select a harbour. The digits are the
    // harbour's facility flags as the catalogue lists them, ACI last.
    QTest::newRow("Start") << QStringList() << "000000000000000";
    QTest::newRow("Pfeil ab: Bakar") << QStringList{"Down"} << "000101000000010";
    QTest::newRow("neunmal Pfeil ab: Cres ACI") << QStringList(9, "Down") << "111111111111111";
    QTest::newRow("Ende: Zut ACI") << QStringList{"End"} << "011111110011001";
    QTest::newRow("Pfeil ab und wieder auf: Bakar")
        << QStringList{"Down", "Down", "Up"} << "000101000000010";
}

void TestDesktop::auswahl()
{
    QFETCH(QStringList, tasten);
    QFETCH(QString, einrichtungen);

    const QImage start = m_desktop.aufnahme(m_haupt);
    if (!tasten.isEmpty()) {
        m_desktop.tasten(tasten);
        QVERIFY2(Desktop::warteBis(
                     [&] { return sichtbarkeit(m_desktop.aufnahme(m_haupt)) == einrichtungen; }),
                 qPrintable("Piktogramme (0 leer, 1 gezeigt, ? weder noch): " +
                            sichtbarkeit(m_desktop.aufnahme(m_haupt)) + ", erwartet " +
                            einrichtungen));
    }
    const QImage bild = m_desktop.ruhigeAufnahme(m_haupt);
    QCOMPARE(sichtbarkeit(bild), einrichtungen);
    for (const QRect &stelle : feldsymbole)
        QVERIFY2(zeigtBild(bild.copy(stelle)), "ein Feldsymbol fehlt");
    // Every detail text is written in its colour; after a selection each shows the harbour's
    // value instead of its heading.
    for (const QRect &stelle : feldtexte) {
        QVERIFY2(anteil(bild.copy(stelle), [](QRgb p) { return p == textfarbe; }) > 0,
                 "ein Feld zeigt keinen Text in seiner Farbe");
        if (!tasten.isEmpty())
            QVERIFY2(bild.copy(stelle) != start.copy(stelle),
                     "ein Feld zeigt noch die Überschrift");
    }
}

void TestDesktop::escapeAendertNichts_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<Schritte>("hin");
    QTest::addColumn<Schritte>("zurueck");

    // Two inputs that lead from one look of the window to another and back. Escape comes before
    // the way back: the window must end up as it was, still open.
    QTest::newRow("Hauptfenster") << hauptfenster << Schritte{{"Down", {}}, {"Down", {}}}
                                  << Schritte{{"Up", {}}};
    QTest::newRow("Legende") << legende << Schritte{{{}, legendeLiegeplatz}, {{}, legendeWerkstatt}}
                             << Schritte{{{}, legendeLiegeplatz}};
    QTest::newRow("Dialog") << dialog << Schritte{{"Tab", {}}, {"Tab", {}}}
                            << Schritte{{"Tab", {}}};
}

void TestDesktop::escapeAendertNichts()
{
    QFETCH(QString, titel);
    QFETCH(Schritte, hin);
    QFETCH(Schritte, zurueck);

    const quint32 id =
        titel == hauptfenster ? m_haupt : gemalt(m_desktop, oeffne(m_desktop, titel));
    QVERIFY(id);
    const QImage anfang = m_desktop.aufnahme(id);
    gib(m_desktop, id, {hin.first()});
    QVERIFY2(Desktop::warteBis([&] { return m_desktop.aufnahme(id) != anfang; }),
             "die Eingabe ändert das Fenster nicht");
    const QImage ziel = m_desktop.ruhigeAufnahme(id);
    gib(m_desktop, id, hin.mid(1));
    QVERIFY2(Desktop::warteBis([&] { return m_desktop.aufnahme(id) != ziel; }),
             "die Eingabe ändert das Fenster nicht");
    m_desktop.tasten({"Escape"});
    gib(m_desktop, id, zurueck);
    QVERIFY2(Desktop::warteBis([&] { return m_desktop.aufnahme(id) == ziel; }),
             "nach Escape sieht das Fenster anders aus als vorher");
    QVERIFY2(m_desktop.sichtbar(id), "Escape schließt das Fenster");
    QCOMPARE(m_desktop.fenster().size(), titel == hauptfenster ? 1 : 2);
}

void TestDesktop::beendenGleichNachDemOeffnen_data()
{
    QTest::addColumn<bool>("mitLegende");
    QTest::addColumn<QString>("taste");

    QTest::newRow("Enter") << false << "Return";
    QTest::newRow("Enter, Legende offen") << true << "Return";
    QTest::newRow("Leertaste") << false << "space";
}

void TestDesktop::beendenGleichNachDemOeffnen()
{
    QFETCH(bool, mitLegende);
    QFETCH(QString, taste);

    if (mitLegende)
        QVERIFY(oeffne(m_desktop, legende));
    // "B&eenden" has the focus as the dialog opens.
    QVERIFY(oeffne(m_desktop, dialog));
    m_desktop.tasten({taste});
    QVERIFY2(Desktop::warteBis([&] { return m_programm->state() == QProcess::NotRunning; }),
             "das Programm läuft nach \"B&eenden\" weiter");
    QCOMPARE(m_programm->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_programm->exitCode(), 0);
}

void TestDesktop::schliessenUeberDenRahmen_data()
{
    QTest::addColumn<QStringList>("offen");
    QTest::addColumn<QStringList>("reihenfolge");

    // The windows opened besides the main window, then the order in which the window manager
    // closes them. The program runs while any window is open, and ends with the last.
    QTest::newRow("nur das Hauptfenster") << QStringList() << QStringList{hauptfenster};
    QTest::newRow("Hauptfenster, dann Legende")
        << QStringList{legende} << QStringList{hauptfenster, legende};
    QTest::newRow("Legende, dann Hauptfenster")
        << QStringList{legende} << QStringList{legende, hauptfenster};
    QTest::newRow("Hauptfenster, dann Dialog")
        << QStringList{dialog} << QStringList{hauptfenster, dialog};
    QTest::newRow("Dialog, Hauptfenster, Legende")
        << QStringList{legende, dialog} << QStringList{dialog, hauptfenster, legende};
}

void TestDesktop::schliessenUeberDenRahmen()
{
    QFETCH(QStringList, offen);
    QFETCH(QStringList, reihenfolge);

    for (const QString &titel : offen)
        QVERIFY(gemalt(m_desktop, oeffne(m_desktop, titel)));
    QStringList uebrig = reihenfolge;
    while (!uebrig.isEmpty()) {
        const QString titel = uebrig.takeFirst();
        const quint32 id = m_desktop.fensterMitTitel(titel);
        QVERIFY(id);
        m_desktop.schliesse(id);
        QVERIFY2(m_desktop.warteBisWeg(id), qPrintable(titel + " schließt nicht"));
        for (const QString &andere : uebrig) {
            QVERIFY2(reagiert(andere),
                     qPrintable(titel + " geschlossen, und " + andere + " reagiert nicht mehr"));
        }
    }
    QVERIFY2(Desktop::warteBis([&] { return m_programm->state() == QProcess::NotRunning; }),
             "das Programm läuft nach dem letzten Fenster weiter");
    QCOMPARE(m_programm->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_programm->exitCode(), 0);
}

void TestDesktop::dialogRahmenIstAbbrechen()
{
    m_desktop.tasten({"Down", "Down"}); // the second harbour, Baska
    QVERIFY(Desktop::warteBis(
        [&] { return sichtbarkeit(m_desktop.aufnahme(m_haupt)) == "010111000010000"; }));
    const QImage vorher = m_desktop.ruhigeAufnahme(m_haupt);
    const quint32 id = gemalt(m_desktop, oeffne(m_desktop, dialog));
    QVERIFY(id);
    m_desktop.schliesse(id);
    QVERIFY2(m_desktop.warteBisWeg(id), "der Dialog schließt nicht über den Rahmen");
    // The main window keeps its selection and details, and still serves the user.
    QVERIFY2(Desktop::warteBis([&] { return m_desktop.aufnahme(m_haupt) == vorher; }),
             "das Hauptfenster sieht nach dem Dialog anders aus");
    QVERIFY(reagiert(hauptfenster));
}

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
