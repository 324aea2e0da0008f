// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "hafenkatalog.h"
#include "veltrana.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <utility>

using namespace veltrana;

// The screen reader Orca itself, with the real program: accessibility switched on through the
// desktop setting, speech through speech-dispatcher and espeak-ng into a silent sound device, and
// what Orca says taken from its debug output. Every test function starts Orca and then the program
// afresh, walks one way through it with xdotool and prints what Orca said meanwhile. Orca starts
// anew each time because it remembers objects of a program that has gone by their Python hash, the
// address of their wrapper: an object of the next program whose wrapper comes to that address is
// taken for gone too, for up to a minute, and its focus goes unheard.
class TestOrca : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void liste();
    void anzahl();
    void stelle_data();
    void stelle();
    void flacheDurchsicht();
    void legende_data();
    void legende();
    void dialog();

private:
    bool warteAufGesagt(const QString &text);
    bool warteAufGesagt(const std::function<bool(const QString &)> &bedingung);
    QString druecke(const QString &name, int rolle);
    void beende();

    Desktop m_desktop;
    QProcess *m_orca = nullptr;
    QProcess *m_programm = nullptr;
    QStringList m_gesagt; // what this Orca has said so far, one utterance an entry
    qsizetype m_seit = 0; // the first utterance since the program started
};

void TestOrca::initTestCase()
{
    QVERIFY2(m_desktop.fehler().isEmpty(), qPrintable(m_desktop.fehler()));
    const QString fehler = m_desktop.schalteZugaenglichkeitEin();
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));

    // Speech goes to a sound device that swallows it: without one that opens, speech-dispatcher
    // and Orca with it hang.
    const QDir heim(m_desktop.heim());
    QVERIFY(heim.mkpath(".config/speech-dispatcher"));
    const auto schreibe = [&](const QString &datei, const QByteArray &inhalt) {
        QFile f(heim.filePath(datei));
        return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
    };
    QVERIFY(schreibe(".config/speech-dispatcher/speechd.conf",
                     "AudioOutputMethod \"alsa\"\n"
                     "DefaultModule espeak-ng\n"
                     "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"));
    QVERIFY(schreibe(".asoundrc", "pcm.!default { type null }\n"));

    // Orca speaks an entry's place in the list ("speak position in list" in its preferences): up
    // to Orca 48 as set in the default profile of its settings file, later as set in GSettings
    // (where an older Orca has no schema, gsettings changes nothing).
    QVERIFY(heim.mkpath(".local/share/orca"));
    QVERIFY(schreibe(".local/share/orca/user-settings.conf",
                     R"({"general": {"enablePositionSpeaking": true},
                         "profiles": {"default": {"profile": ["Default", "default"],
                                                  "enablePositionSpeaking": true}},
                         "pronunciations": {}, "keybindings": {}})"));
    m_desktop.einstellen("org.gnome.Orca.Speech:/org/gnome/orca/default/speech/",
                         "speak-position-in-set", "true");
}

void TestOrca::cleanupTestCase() { beende(); }

// Ends the program, once its windows are gone, and then Orca, whatever of them runs: after a test
// function, or before the next when one failed in init(), after which QtTest calls no cleanup().
// Orca ends when asked; the speech-dispatcher it started ends a few seconds after it. Orca itself
// is asked and waited for, its terminal only then: Orca refuses to start while another Orca of the
// user is still there, even one that is ending. The terminal would wait for the
// speech-dispatcher too, which holds on to it. On a busy machine Orca can take longer than asked
// to say goodbye; what matters here is only that it is gone, so it is then killed.
void TestOrca::beende()
{
    if (m_programm) {
        const quint32 fenster = m_desktop.fensterMitTitel(hauptfenster);
        m_programm->kill();
        m_programm->waitForFinished();
        m_programm = nullptr;
        QVERIFY(!fenster || m_desktop.warteBisWeg(fenster));
    }
    if (!m_orca)
        return;
    QProcess *terminal = std::exchange(m_orca, nullptr);
    // Orca is the terminal's only child, unless it has ended already.
    QFile kinder(QStringLiteral("/proc/%1/task/%1/children").arg(terminal->processId()));
    const int pid = kinder.open(QIODevice::ReadOnly) ? kinder.readAll().trimmed().toInt() : 0;
    const QString orca = QStringLiteral("/proc/%1").arg(pid);
    // Running, or ended and not yet collected ('Z' in its status).
    const auto laeuft = [&orca] {
        QFile status(orca + "/stat");
        return status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z ");
    };
    if (pid && laeuft()) {
        QCOMPARE(::kill(pid, SIGTERM), 0);
        if (!Desktop::warteBis([&] { return !laeuft(); })) {
            QCOMPARE(::kill(pid, SIGKILL), 0);
            QVERIFY2(Desktop::warteBis([&] { return !laeuft(); }), "Orca endet nicht");
        }
    }
    // Once Orca is gone its terminal may already have ended by itself, when nothing else held on
    // to it; waitForFinished() then answers false.
    terminal->terminate();
    QVERIFY(terminal->state() == QProcess::NotRunning || terminal->waitForFinished());
    QVERIFY(!pid || Desktop::warteBis([&] { return !QFile::exists(orca); }));
    // Until the registry has let go of its listeners, the next Orca's would seem registered.
    QVERIFY(
        Desktop::warteBis([&] { return !m_desktop.belauscht("object:state-changed:focused"); }));
}

void TestOrca::init()
{
    beende();
    if (QTest::currentTestFailed())
        return;
    m_gesagt.clear();
    m_seit = 0;
    // Orca writes its debug output line by line only to a terminal, so it runs in one, with the
    // debug output on the terminal. Python's pty module makes the terminal: Orca needs Python
    // anyway, while script(1) is no longer in every release's essential packages.
    m_orca =
        &m_desktop.starte("/usr/bin/python3", {"-c", "import pty, sys; pty.spawn(sys.argv[1:])",
                                               "orca", "--debug-file=/dev/stdout"});
    QVERIFY2(warteAufGesagt("Screen reader on"), "Orca spricht nicht");
    // Orca says so before it listens to the programs: the first focus of a program that came up
    // meanwhile would go unheard. It listens once the registry of the accessibility bus lists it
    // for a window's activation and for the focus.
    QVERIFY2(Desktop::warteBis([&] {
                 return m_desktop.belauscht("window:activate") &&
                        m_desktop.belauscht("object:state-changed:focused");
             }),
             "Orca lauscht nicht auf den Fokus");
    QVERIFY2(Desktop::warteBis([&] { return m_desktop.zugaenglichkeitAn(); }),
             "der Bus für Hilfsmittel ist nicht eingeschaltet");
    m_seit = m_gesagt.size();
    m_programm = &m_desktop.starte(programm);
    QVERIFY(warteAufHauptfenster(m_desktop));
    QVERIFY2(warteAufGesagt("Häfen und Marinas"), "Orca sagt die Liste nicht");
}

void TestOrca::cleanup()
{
    qInfo().noquote() << "Orca sagte:\n" + m_gesagt.sliced(m_seit).join('\n');
    beende();
}

// Whether Orca says something containing `text`, as below.
bool TestOrca::warteAufGesagt(const QString &text)
{
    return warteAufGesagt([&](const QString &s) { return s.contains(text); });
}

// Whether Orca says something that meets the condition within half a minute, or has said it since
// the program started. Orca takes the program's events one at a time, asking the program about
// each: on a busy machine it falls many seconds behind a run of keys, while what matters here is
// what it says.
bool TestOrca::warteAufGesagt(const std::function<bool(const QString &)> &bedingung)
{
    // Orca 43 logs a line of flat review as 'text'[{…}] or 'text'None.
    static const QRegularExpression sprachausgabe(
        QStringLiteral(R"(SPEECH OUTPUT: '(.*)'(?: ?\[?\{|None))"));
    return QTest::qWaitFor(
        [&] {
            while (m_orca->canReadLine()) {
                const auto treffer = sprachausgabe.match(QString::fromUtf8(m_orca->readLine()));
                if (treffer.hasMatch())
                    m_gesagt << treffer.captured(1);
            }
            return std::any_of(m_gesagt.cbegin() + m_seit, m_gesagt.cend(), bedingung);
        },
        30000);
}

// Arrowing down the list to Cres speaks its name, then its details: telephone and depth among
// them, each after its field.
void TestOrca::liste()
{
    const QString cres = "Cres ACI (Insel Cres)";
    const Hafen *h = Hafenkatalog::finde(cres);
    QVERIFY(h);
    m_desktop.tasten(QStringList(Hafenkatalog::namen().indexOf(cres) + 1, "Down"));
    QVERIFY(warteAufGesagt(cres));
    for (const auto &[feld, text] :
         {std::pair{Feldsymbol::Telefon, h->Tel}, std::pair{Feldsymbol::Tiefgang, h->Tiefgang}}) {
        const QString ansage = symbol(feld).tooltip.toString() + ": " + text.toString();
        QVERIFY2(warteAufGesagt(ansage), qPrintable(ansage));
    }
}

// As the list takes the focus, Orca names it and says how many entries it has: the first number
// it says after the list's name is the catalogue's, whatever the words around it.
void TestOrca::anzahl()
{
    static const QRegularExpression zahl(QStringLiteral(R"(\b\d+\b)"));
    const QString name = "Häfen und Marinas";
    QString gefunden;
    const bool gesagt = warteAufGesagt([&](const QString &) {
        const QString seitdem = m_gesagt.sliced(m_seit).join('\n');
        const auto treffer = zahl.match(seitdem, seitdem.indexOf(name));
        gefunden = treffer.captured();
        return treffer.hasMatch();
    });
    QVERIFY2(gesagt, "Orca sagt keine Anzahl der Einträge");
    QCOMPARE(gefunden, QString::number(Hafenkatalog::namen().size()));
}

void TestOrca::stelle_data()
{
    QTest::addColumn<QStringList>("tasten");
    QTest::addColumn<QString>("hafen"); // the entry the keys lead to

    const QStringList namen = Hafenkatalog::namen();
    const auto s = std::find_if(namen.cbegin(), namen.cend(),
                                [](const QString &n) { return n.startsWith('S'); });
    QTest::newRow("Down") << QStringList{"Down"} << namen.first();
    QTest::newRow("End") << QStringList{"End"} << namen.last();
    QTest::newRow("Buchstabe s") << QStringList{"s"} << *s;
    // The letter scrolls its entry into the list's last row: Down leads out of the list's rows.
    QTest::newRow("Buchstabe s, Down") << QStringList{"s", "Down"} << *std::next(s);
}

// With its position speaking on, Orca says the place of each entry it moves to among all
// entries, also of one that was scrolled out of the list: "56 of 87".
void TestOrca::stelle()
{
    QFETCH(QStringList, tasten);
    QFETCH(QString, hafen);

    static const QRegularExpression stelle(QStringLiteral(R"(\b(\d+) of (\d+)\b)"));
    const QStringList namen = Hafenkatalog::namen();
    const QString erwartet =
        QString::number(namen.indexOf(hafen) + 1) + '/' + QString::number(namen.size());
    const qsizetype anfang = m_gesagt.size();
    m_desktop.tasten(tasten);
    QVERIFY(warteAufGesagt(hafen));
    QStringList stellen;
    const bool gesagt = warteAufGesagt([&](const QString &) {
        stellen.clear();
        for (const QString &s : m_gesagt.sliced(anfang)) {
            for (const auto &t : stelle.globalMatch(s))
                stellen << t.captured(1) + '/' + t.captured(2);
        }
        return stellen.contains(erwartet);
    });
    QVERIFY2(gesagt, qPrintable("erwartet " + erwartet + ", gesagt: " + stellen.join(", ")));
}

// Flat review reads the main window line by line as it stands on the screen, from the top to the
// notice at its foot: the list's rows on the screen, among them the selected harbour, whose name
// the window shows nowhere else, and its six details. Plus on the keypad pressed twice reads the
// whole window so. It is pressed on the button "Legende", where it would do nothing should it
// reach the program, as a key that Orca 43 takes for itself now and then does. It goes by its key
// code, 86 in the keyboard map of every X server here: by its name, xdotool presses it with Alt
// on Debian unstable.
void TestOrca::flacheDurchsicht()
{
    const QString cres = "Cres ACI (Insel Cres)";
    const Hafen *h = Hafenkatalog::finde(cres);
    QVERIFY(h);
    m_desktop.tasten(QStringList(Hafenkatalog::namen().indexOf(cres) + 1, "Down"));
    QVERIFY(
        warteAufGesagt(symbol(Feldsymbol::Telefon).tooltip.toString() + ": " + h->Tel.toString()));
    m_desktop.tasten({"Tab"});
    QVERIFY(warteAufGesagt("Legende"));

    const qsizetype anfang = m_gesagt.size();
    m_desktop.tasten({"86", "86"});
    QVERIFY2(warteAufGesagt(hinweis), "die Durchsicht erreicht den Fuß des Fensters nicht");
    const QString durchsicht = m_gesagt.sliced(anfang).join('\n');
    for (const QStringView text :
         {h->Name, h->Koordinaten, h->Tel, h->Fax, h->Liegeplatz, h->Tiefgang, h->Offen})
        QVERIFY2(durchsicht.contains(text), qPrintable(text.toString()));
}

void TestOrca::legende_data()
{
    QTest::addColumn<bool>("maus");
    QTest::newRow("Klick") << true;
    QTest::newRow("Druck über AT-SPI") << false;
}

// In the legend a click on the anchor, or pressing it over AT-SPI as a screen reader does for its
// user, speaks the meaning, "Anzahl der Liegeplätze".
void TestOrca::legende()
{
    QFETCH(bool, maus);

    const quint32 fenster = oeffne(m_desktop, veltrana::legende);
    QVERIFY(fenster);
    QVERIFY(warteAufGesagt(veltrana::legende));
    const Symbol &anker = symbol(Feldsymbol::Liegeplatz);
    // A person acts once they have heard the window named, not within a few milliseconds: Orca 51
    // takes a focus event that follows another of the same program within 0.1 s for repetition
    // and drops it, as the picture's right after the legend's own.
    QTest::qWait(500);
    if (maus) {
        klicke(m_desktop, fenster, legendeLiegeplatz);
    } else {
        // 27 is a picture in libatspi's role enum (AtspiRole).
        const QString fehler = druecke(anker.tooltip.toString(), 27);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }
    QVERIFY(warteAufGesagt(anker.bedeutung.toString()));
}

// The exit dialog is announced as a dialog, with its farewell text. Its button is pressed over
// AT-SPI, as a screen reader does for its user, not by its key: Orca sees every key, and one that
// it takes in only once the dialog opened by it is the active window, as on a busy machine,
// makes it announce the dialog from the key by name and role alone and then pass over the
// dialog's own activation, the announcement with the text.
void TestOrca::dialog()
{
    // 43 is a push button in libatspi's role enum (AtspiRole).
    const QString fehler = druecke(veltrana::dialog, 43);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QVERIFY(m_desktop.warteAufAktiv(m_desktop.warteAufFenster(veltrana::dialog)));
    QVERIFY(warteAufGesagt(veltrana::dialog + " dialog " + abschiedstext));
}

// Does a control's action "Press" over AT-SPI; what went wrong, if anything.
QString TestOrca::druecke(const QString &name, int rolle)
{
    QProcess &druck = m_desktop.starte("/usr/bin/python3", {ATSPI_KLIENT, "druecke", "veltrana",
                                                            name, QString::number(rolle), "Press"});
    if (!druck.waitForFinished(30000))
        return "der Druck über AT-SPI endet nicht";
    return druck.exitCode() == 0 ? QString() : QString::fromUtf8(druck.readAllStandardError());
}

QTEST_MAIN(TestOrca)
#include "tst_orca.moc"
