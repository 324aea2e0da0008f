// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "hafenkatalog.h"
#include "veltrana.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace veltrana;

// The program built for Windows as a screen reader on Windows meets it, under Wine on a desktop
// of its own: its tree and events through UI Automation, read by a client of its own (uiaklient,
// built for Windows) as Narrator and NVDA read them through Qt's UIA provider, input from
// xdotool. Every test function starts the program afresh, with the client listening to focus
// changes and selections from the moment the main window shows. A call into UI Automation that does
// not come back is a failure that names the call, not a hung run.
class TestUia : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void fenster_data();
    void fenster();
    void knoepfe_data();
    void knoepfe();
    void liste();
    void tasten_data();
    void tasten();
    void legende();
    void beenden();
    void kontrast_data();
    void kontrast();

private:
    // Runs a program of Wine's in the prefix and waits for it; whether it succeeded.
    bool wine(const QStringList &argumente) const;
    // Starts the program, waits for its main window and starts the client listening to its
    // events; whether all went well.
    bool starte();
    // The tree of the window with that title as uiaklient reads it; an empty object, with a
    // warning that says why, when it cannot.
    QJsonObject baum(const QString &titel);
    bool warteAufBaum(const QString &titel,
                      const std::function<bool(const QJsonObject &)> &bedingung);
    // The events the client has told of since the last call.
    QList<QJsonObject> ereignisse();
    // Waits for a focus event on an element of that name, collecting the events on the way into
    // m_ereignisse; the last such event, else an empty object.
    QJsonObject warteAufFokus(const QString &name);

    Desktop m_desktop;
    QProcessEnvironment m_umgebung;
    QProcess *m_lauscher = nullptr;
    QProcess *m_programm = nullptr;
    QJsonObject m_baum; // the tree as last read
    QList<QJsonObject> m_ereignisse;
};

namespace {

const QString klient = QStringLiteral(VELTRANA_UIA_KLIENT);
// The prefix's system colours as Wine first wrote them.
const QString farbdatei = QStringLiteral("farben.reg");

// Control types by their fixed values (UIA_*ControlTypeId).
enum Typ {
    Knopf = 50000,
    Bild = 50006,
    Listeneintrag = 50007,
    Liste = 50008,
    Text = 50020,
    Gruppe = 50026,
    Fenster = 50032
};

// The first node of that type and name; an empty object when there is none.
QJsonObject finde(const QJsonObject &wurzel, Typ typ, const QString &name)
{
    return veltrana::finde(wurzel, "typ", typ, name);
}

// What a screen reader says of a harbour after its name: the details after their fields, in the
// order of the detail area, then the facilities it offers.
QString ansage(const Hafen &h)
{
    const QList<std::pair<QString, QStringView Hafen::*>> felder{
        {"Koordinatien", &Hafen::Koordinaten},
        {symbol(Feldsymbol::Telefon).tooltip.toString(), &Hafen::Tel},
        {symbol(Feldsymbol::Fax).tooltip.toString(), &Hafen::Fax},
        {symbol(Feldsymbol::Liegeplatz).tooltip.toString(), &Hafen::Liegeplatz},
        {symbol(Feldsymbol::Tiefgang).tooltip.toString(), &Hafen::Tiefgang},
        {symbol(Feldsymbol::Offen).tooltip.toString(), &Hafen::Offen},
    };
    QStringList teile;
    for (const auto &[feld, text] : felder)
        teile << feld + ": " + (h.*text).toString();
    for (Infrastruktur k : alleInfrastrukturen) {
        if (h.bietet(k))
            teile << symbol(k).tooltip.toString();
    }
    return teile.join(", ");
}

QString text(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

} // namespace

bool TestUia::wine(const QStringList &argumente) const
{
    QProcess p;
    p.setProcessEnvironment(m_umgebung);
    p.setWorkingDirectory(m_desktop.heim());
    p.start(argumente.first(), argumente.mid(1));
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool TestUia::starte()
{
    m_programm = &m_desktop.starte("wine", {VELTRANA_WINDOWS_PROGRAMM}, m_umgebung);
    const quint32 haupt = warteAufHauptfenster(m_desktop);
    if (!haupt) {
        qWarning("das Hauptfenster erscheint nicht");
        return false;
    }
    m_desktop.ruhigeAufnahme(haupt);
    m_lauscher = &m_desktop.starte("wine", {klient, "lausche", hauptfenster}, m_umgebung);
    if (!Desktop::warteBis([&] { return m_lauscher->canReadLine(); }) ||
        m_lauscher->readLine() != "bereit\n") {
        qWarning().noquote() << "uiaklient lauscht nicht:" << m_lauscher->readAllStandardError();
        return false;
    }
    return true;
}

QJsonObject TestUia::baum(const QString &titel)
{
    QProcess &p = m_desktop.starte("wine", {klient, "baum", titel}, m_umgebung);
    // The client ends itself on a call that hangs; a whole walk of the main window's tree is some
    // 1400 calls into the program, which on a busy machine take a while.
    if (!p.waitForFinished(120000)) {
        qWarning().noquote() << "uiaklient baum kommt nach 120 s nicht zurück";
        p.kill();
        return {};
    }
    if (p.exitCode() != 0) {
        qWarning().noquote() << "uiaklient baum:" << p.exitCode() << p.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Reads the tree until it meets the condition; the last tree read stays in m_baum.
bool TestUia::warteAufBaum(const QString &titel,
                           const std::function<bool(const QJsonObject &)> &bedingung)
{
    return Desktop::warteBis([&] {
        m_baum = baum(titel);
        return bedingung(m_baum);
    });
}

QList<QJsonObject> TestUia::ereignisse()
{
    QList<QJsonObject> liste;
    while (m_lauscher->canReadLine())
        liste << QJsonDocument::fromJson(m_lauscher->readLine()).object();
    return liste;
}

QJsonObject TestUia::warteAufFokus(const QString &name)
{
    QJsonObject gefunden;
    Desktop::warteBis([&] {
        for (const QJsonObject &e : ereignisse()) {
            m_ereignisse << e;
            if (e["ereignis"] == "fokus" && e["name"] == name)
                gefunden = e;
        }
        return !gefunden.isEmpty();
    });
    return gefunden;
}

void TestUia::initTestCase()
{
    QVERIFY2(m_desktop.fehler().isEmpty(), qPrintable(m_desktop.fehler()));
    m_umgebung = m_desktop.umgebung();
    m_umgebung.insert("WINEPREFIX", m_desktop.arbeitsordner() + "/wine");
    m_umgebung.insert("WINEDEBUG", "-all");
    QVERIFY2(wine({"wineboot", "--init"}), "Wine richtet sein Präfix nicht ein");
    // In the home folder, which is Wine's working folder.
    QVERIFY(wine({"wine", "reg", "export", R"(HKCU\Control Panel\Colors)", farbdatei, "/y"}));
}

void TestUia::init()
{
    m_ereignisse.clear();
    m_lauscher = nullptr;
}

void TestUia::cleanup()
{
    if (QTest::currentTestFailed()) {
        const QString pfad =
            QDir(QCoreApplication::applicationDirPath())
                .filePath(QString("fehler-uia-%1.png").arg(QTest::currentTestFunction()));
        m_desktop.bildschirm().save(pfad);
        qInfo().noquote() << "Bildschirm beim Fehler:" << pfad;
        for (const QJsonObject &e : m_ereignisse)
            qInfo().noquote() << "Ereignis:" << text(e);
        if (m_lauscher)
            qInfo().noquote() << "Fehler des Klienten:" << m_lauscher->readAllStandardError();
    }
    m_desktop.beendeKlienten();
    QVERIFY2(Desktop::warteBis([&] { return m_desktop.fenster().isEmpty(); }),
             "Fenster bleiben nach dem Ende des Programms stehen");
}

void TestUia::cleanupTestCase() { wine({"wineserver", "--kill"}); }

void TestUia::fenster_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<bool>("istDialog");
    QTest::addColumn<QString>("fokus"); // the button that has the focus, if any

    QTest::newRow("Hauptfenster") << hauptfenster << false << QString();
    QTest::newRow("Legende") << veltrana::legende << false << "Legende beenden";
    QTest::newRow("Dialog") << dialog << true << "Beenden";
}

// Each window is a window named by its title, the exit dialog a dialog, which holds its farewell
// text as a text; a newly opened window has the focus in its first control.
void TestUia::fenster()
{
    QFETCH(QString, titel);
    QFETCH(bool, istDialog);
    QFETCH(QString, fokus);

    QVERIFY(starte());
    if (titel != hauptfenster)
        QVERIFY2(oeffne(m_desktop, titel), "das Fenster öffnet sich nicht");
    QVERIFY2(warteAufBaum(titel, [&](const QJsonObject &b) { return b["fokus"] == true; }),
             qPrintable(titel + " ist nicht aktiv: " + text(m_baum)));
    QCOMPARE(m_baum["typ"].toInt(), int(Fenster));
    QCOMPARE(m_baum["name"].toString(), titel);
    QCOMPARE(m_baum["dialog"].toBool(), istDialog);
    if (!fokus.isEmpty()) {
        const QJsonObject knopf = finde(m_baum, Knopf, fokus);
        QVERIFY2(knopf["fokus"] == true, qPrintable(fokus + " hat nicht den Fokus"));
    }
    if (istDialog)
        QVERIFY2(!finde(m_baum, Text, abschiedstext).isEmpty(), "der Abschiedstext fehlt");
}

void TestUia::knoepfe_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("taste");

    QTest::newRow("Legende") << hauptfenster << "Legende"
                             << "Alt+L";
    QTest::newRow("Programm beenden") << hauptfenster << "Programm beenden"
                                      << "Alt+E";
    // A window's default button, which Enter presses, tells Enter in place of its mnemonic, as
    // Qt's button reports it; Alt+E presses it all the same (tst_wine).
    QTest::newRow("Legende beenden") << veltrana::legende << "Legende beenden"
                                     << "Enter";
    QTest::newRow("Beenden") << dialog << "Beenden"
                             << "Enter";
    QTest::newRow("Abbrechen") << dialog << "Abbrechen"
                               << "Alt+B";
}

// Each button is named by its text without the ampersand and tells its mnemonic as its access key,
// in whichever case its text has the letter.
void TestUia::knoepfe()
{
    QFETCH(QString, fenster);
    QFETCH(QString, knopf);
    QFETCH(QString, taste);

    QVERIFY(starte());
    if (fenster != hauptfenster)
        QVERIFY(oeffne(m_desktop, fenster));
    QVERIFY2(warteAufBaum(fenster,
                          [&](const QJsonObject &b) { return !finde(b, Knopf, knopf).isEmpty(); }),
             qPrintable("kein Knopf " + knopf + ": " + text(m_baum)));
    const QString gemeldet = finde(m_baum, Knopf, knopf)["taste"].toString();
    QVERIFY2(gemeldet.compare(taste, Qt::CaseInsensitive) == 0,
             qPrintable("Zugriffstaste " + gemeldet + ", erwartet " + taste));
}

// The list holds all harbours as its entries, in their order, the ones scrolled out of it among
// them, reported off screen: a screen reader that counts an entry's siblings tells its place among
// all of them. After End the last entry has the focus and is on the screen, the first is off it.
void TestUia::liste()
{
    QVERIFY(starte());
    const auto eintraege = [&] {
        const QJsonObject l = finde(m_baum, Liste, "Häfen und Marinas");
        QList<QJsonObject> alle;
        for (const QJsonValue &k : l["kinder"].toArray()) {
            if (k["typ"] == Listeneintrag)
                alle << k.toObject();
        }
        return alle;
    };
    const auto namen = [&] {
        QStringList n;
        for (const QJsonObject &e : eintraege())
            n << e["name"].toString();
        return n;
    };
    const QStringList haefen = Hafenkatalog::namen();
    QVERIFY2(
        warteAufBaum(hauptfenster, [&](const QJsonObject &) { return !eintraege().isEmpty(); }),
        "die Liste fehlt oder ist leer");
    QCOMPARE(namen(), haefen);
    QCOMPARE(eintraege().first()["ausserSicht"].toBool(), false);
    QCOMPARE(eintraege().last()["ausserSicht"].toBool(), true);

    m_desktop.tasten({"End"});
    QVERIFY2(warteAufBaum(hauptfenster,
                          [&](const QJsonObject &) {
                              return !eintraege().isEmpty() && eintraege().last()["fokus"] == true;
                          }),
             "der letzte Eintrag hat nach End nicht den Fokus");
    QCOMPARE(namen(), haefen);
    QCOMPARE(eintraege().last()["ausserSicht"].toBool(), false);
    QCOMPARE(eintraege().first()["ausserSicht"].toBool(), true);
    qsizetype gezeigt = 0;
    for (const QJsonObject &e : eintraege())
        gezeigt += !e["ausserSicht"].toBool();
    qInfo().noquote() << "Bericht: von" << haefen.size() << "Einträgen" << gezeigt
                      << "auf dem Bildschirm";
}

void TestUia::tasten_data()
{
    QTest::addColumn<QStringList>("folge");
    QTest::addColumn<QString>("hafen");

    QTest::newRow("Down") << QStringList{"Down"} << "Bakar (bei Rijeka)";
    QTest::newRow("Down bis Cres ACI, alles") << QStringList(9, "Down") << "Cres ACI (Insel Cres)";
    QTest::newRow("End") << QStringList{"End"} << "Zut ACI (Insel Zut)";
    QTest::newRow("End, Home") << QStringList{"End", "Home"} << "Bakar (bei Rijeka)";
    QTest::newRow("n") << QStringList{"n"} << "Nerezine (Insel Losinj)";
}

// Each key that selects a harbour moves the focus to its entry, which is selected, named by the
// harbour and describes it in the window's words.
void TestUia::tasten()
{
    QFETCH(QStringList, folge);
    QFETCH(QString, hafen);

    const Hafen *h = Hafenkatalog::finde(hafen);
    QVERIFY(h);
    QVERIFY(starte());
    m_desktop.tasten(folge);
    const QJsonObject fokus = warteAufFokus(hafen);
    QVERIFY2(!fokus.isEmpty(), qPrintable("kein Fokusereignis für " + hafen));
    QCOMPARE(fokus["typ"].toInt(), int(Listeneintrag));
    QCOMPARE(fokus["beschreibung"].toString(), ansage(*h));
    bool ausgewaehlt = false;
    for (const QJsonObject &e : m_ereignisse)
        ausgewaehlt = ausgewaehlt || (e["ereignis"] == "ausgewaehlt" && e["name"] == hafen);
    QVERIFY2(ausgewaehlt, qPrintable("kein Auswahlereignis für " + hafen));
}

// The legend's pictograms are images named by their tooltips and described by their meanings; a
// click on one draws the focus to it, with the meaning as its description.
void TestUia::legende()
{
    QVERIFY(starte());
    const quint32 id = oeffne(m_desktop, veltrana::legende);
    QVERIFY(id);
    QVERIFY(
        warteAufBaum(veltrana::legende, [](const QJsonObject &b) { return b["typ"] == Fenster; }));
    QList<Symbol> symbole;
    for (Infrastruktur k : alleInfrastrukturen) {
        if (!symbol(k).legende.isNull())
            symbole << symbol(k);
    }
    for (Feldsymbol k : alleFeldsymbole)
        symbole << symbol(k);
    for (const Symbol &s : symbole) {
        const QJsonObject bild = finde(m_baum, Bild, s.tooltip.toString());
        QVERIFY2(!bild.isEmpty(), qPrintable("kein Bild " + s.tooltip.toString()));
        QCOMPARE(bild["beschreibung"].toString(), s.bedeutung.toString());
    }

    klicke(m_desktop, id, legendeLiegeplatz);
    const Symbol &liegeplatz = symbol(Feldsymbol::Liegeplatz);
    const QJsonObject fokus = warteAufFokus(liegeplatz.tooltip.toString());
    QVERIFY2(!fokus.isEmpty(), "kein Fokusereignis nach dem Klick");
    QCOMPARE(fokus["typ"].toInt(), int(Bild));
    QCOMPARE(fokus["beschreibung"].toString(), liegeplatz.bedeutung.toString());
}

// "B&eenden" ends the program with status 0, with the client still reading it.
void TestUia::beenden()
{
    QVERIFY(starte());
    QVERIFY(oeffne(m_desktop, dialog));
    QVERIFY(warteAufFokus("Beenden").value("typ") == Knopf);
    m_desktop.tasten({"alt+e"});
    QVERIFY2(m_programm->waitForFinished(10000), "Alt+E im Dialog beendet das Programm nicht");
    QCOMPARE(m_programm->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_programm->exitCode(), 0);
}

void TestUia::kontrast_data()
{
    QTest::addColumn<QStringList>("farben"); // system colours as Windows' registry holds them
    QTest::addColumn<QRgb>("text");          // of the detail texts

    QTest::newRow("Wine") << QStringList() << textfarbe;
    // Windows 10's high-contrast themes "Kontrast schwarz" and "Kontrast weiß", as far as Qt reads
    // them: windows, buttons, texts, highlights, disabled text.
    QTest::newRow("Kontrast schwarz")
        << QStringList{"Window",      "0 0 0",      "WindowText",  "255 255 255", "ButtonFace",
                       "0 0 0",       "ButtonText", "255 255 255", "Hilight",     "26 235 255",
                       "HilightText", "0 0 0",      "GrayText",    "63 242 63"}
        << qRgb(255, 255, 255);
    QTest::newRow("Kontrast weiß")
        << QStringList{"Window",      "255 255 255", "WindowText", "0 0 0",   "ButtonFace",
                       "255 255 255", "ButtonText",  "0 0 0",      "Hilight", "55 0 110",
                       "HilightText", "255 255 255", "GrayText",   "96 0 0"}
        << qRgb(0, 0, 0);
}

// With the system colours of a high-contrast theme, which Qt takes for its palette, the detail
// texts are in the palette's text colour, as they are under a high-contrast palette on Linux;
// with Wine's own colours in the designed blue.
void TestUia::kontrast()
{
    QFETCH(QStringList, farben);
    QFETCH(QRgb, text);

    const QString schluessel = R"(HKCU\Control Panel\Colors)";
    for (qsizetype i = 0; i + 1 < farben.size(); i += 2)
        QVERIFY(
            wine({"wine", "reg", "add", schluessel, "/v", farben[i], "/d", farben[i + 1], "/f"}));
    // Wine takes the system colours from the registry as its server starts.
    QVERIFY(wine({"wineserver", "--kill"}));
    const auto zurueck = qScopeGuard([&] {
        wine({"wine", "reg", "delete", schluessel, "/f"});
        wine({"wine", "reg", "import", farbdatei});
        wine({"wineserver", "--kill"});
    });

    QVERIFY(starte());
    const quint32 haupt = m_desktop.fensterMitTitel(hauptfenster);
    QVERIFY(zeigeCres(m_desktop, haupt));
    const QImage bild = m_desktop.ruhigeAufnahme(haupt);
    for (const QRect &stelle : feldtexte) {
        const QImage feld = bild.copy(stelle);
        const double inTextfarbe = anteil(feld, [&](QRgb p) { return p == text; });
        const double blau =
            anteil(feld, [](QRgb p) { return qBlue(p) > std::max(qRed(p), qGreen(p)) + 100; });
        QVERIFY2(inTextfarbe > 0.005 && (text == textfarbe || blau == 0),
                 qPrintable(QString("Text bei %1,%2: %3 % in %4, %5 % blau")
                                .arg(stelle.x())
                                .arg(stelle.y())
                                .arg(100 * inTextfarbe)
                                .arg(QColor(text).name())
                                .arg(100 * blau)));
    }
}

QTEST_GUILESS_MAIN(TestUia)
#include "tst_uia.moc"
