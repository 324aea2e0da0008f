// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "hafenkatalog.h"
#include "veltrana.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using namespace veltrana;

// The screen reader Orca itself, with the real program: accessibility switched on through the
// desktop setting, speech through speech-dispatcher and espeak-ng into a silent sound device, and
// what Orca says taken from its debug output. Orca runs throughout; every test function starts
// the program afresh, walks one way through it with xdotool and prints what Orca said meanwhile.
class TestOrca : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void liste();
    void flacheDurchsicht();
    void legende_data();
    void legende();
    void dialog();

private:
    bool warteAufGesagt(const QString &text);

    Desktop m_desktop;
    QProcess *m_orca = nullptr;
    QProcess *m_programm = nullptr;
    QStringList m_gesagt; // what Orca has said so far, one utterance an entry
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

    // Orca writes its debug output line by line only to a terminal, so it runs in one, with the
    // debug output on the terminal. Python's pty module makes the terminal: Orca needs Python
    // anyway, while script(1) is no longer in every release's essential packages.
    m_orca =
        &m_desktop.starte("/usr/bin/python3", {"-c", "import pty, sys; pty.spawn(sys.argv[1:])",
                                               "orca", "--debug-file=/dev/stdout"});
    QVERIFY2(warteAufGesagt("Screen reader on"), "Orca spricht nicht");
    QVERIFY2(Desktop::warteBis([&] { return m_desktop.zugaenglichkeitAn(); }),
             "der Bus für Hilfsmittel ist nicht eingeschaltet");
}

// Orca ends when asked; the speech-dispatcher it started ends a few seconds after it. Orca itself
// is asked and waited for, its terminal only then: Orca 43 refuses to start while another Orca of
// the user is still there, even one that is ending. The terminal would wait for the
// speech-dispatcher too, which holds on to it. On a busy machine Orca can take longer than asked
// to say goodbye; what matters here is only that it is gone, so it is then killed.
void TestOrca::cleanupTestCase()
{
    if (!m_orca)
        return;
    QFile kinder(QStringLiteral("/proc/%1/task/%1/children").arg(m_orca->processId()));
    QVERIFY(kinder.open(QIODevice::ReadOnly));
    const int pid = kinder.readAll().trimmed().toInt();
    const QString orca = QStringLiteral("/proc/%1").arg(pid);
    // Running, or ended and not yet collected ('Z' in its status).
    const auto laeuft = [&orca] {
        QFile status(orca + "/stat");
        return status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z ");
    };
    QVERIFY(laeuft());
    QCOMPARE(::kill(pid, SIGTERM), 0);
    if (!Desktop::warteBis([&] { return !laeuft(); })) {
        QCOMPARE(::kill(pid, SIGKILL), 0);
        QVERIFY2(Desktop::warteBis([&] { return !laeuft(); }), "Orca endet nicht");
    }
    // The terminal ends by itself once Orca and its speech-dispatcher have, which on a busy
    // machine can be before it is asked to; waitForFinished() is false for a process that has.
    m_orca->terminate();
    QVERIFY(m_orca->state() == QProcess::NotRunning || m_orca->waitForFinished());
    QVERIFY(Desktop::warteBis([&] { return !QFile::exists(orca); }));
}

void TestOrca::init()
{
    m_seit = m_gesagt.size();
    m_programm = &m_desktop.starte(programm);
    QVERIFY(warteAufHauptfenster(m_desktop));
    QVERIFY2(warteAufGesagt("Häfen und Marinas"), "Orca sagt die Liste nicht");
}

void TestOrca::cleanup()
{
    qInfo().noquote() << "Orca sagte:\n" + m_gesagt.sliced(m_seit).join('\n');
    m_programm->kill();
    m_programm->waitForFinished();
}

// Whether Orca says something containing `text` within a few seconds, or has said it since the
// program started.
bool TestOrca::warteAufGesagt(const QString &text)
{
    // Orca 43 logs a line of flat review as 'text'[{…}] or 'text'None.
    static const QRegularExpression sprachausgabe(
        QStringLiteral(R"(SPEECH OUTPUT: '(.*)'(?: ?\[?\{|None))"));
    return Desktop::warteBis([&] {
        while (m_orca->canReadLine()) {
            const auto treffer = sprachausgabe.match(QString::fromUtf8(m_orca->readLine()));
            if (treffer.hasMatch())
                m_gesagt << treffer.captured(1);
        }
        return std::any_of(m_gesagt.cbegin() + m_seit, m_gesagt.cend(),
                           [&](const QString &s) { return s.contains(text); });
    });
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
    if (maus) {
        // A person clicks once they have heard the window named, not within a few milliseconds:
        // Orca 51 takes a picture's focus event that follows the button's too closely, before
        // it has taken in the new window, for repetition and drops it.
        QTest::qWait(500);
        klicke(m_desktop, fenster, legendeLiegeplatz);
    } else {
        // 27 is a picture in libatspi's role enum (AtspiRole).
        QProcess &druck =
            m_desktop.starte("/usr/bin/python3", {ATSPI_KLIENT, "druecke", "veltrana",
                                                  anker.tooltip.toString(), "27", "Press"});
        QVERIFY2(druck.waitForFinished(30000) && druck.exitCode() == 0,
                 druck.readAllStandardError());
    }
    QVERIFY(warteAufGesagt(anker.bedeutung.toString()));
}

// The exit dialog is announced as a dialog, with its farewell text.
void TestOrca::dialog()
{
    QVERIFY(oeffne(m_desktop, veltrana::dialog));
    QVERIFY(warteAufGesagt(veltrana::dialog + " dialog " + abschiedstext));
}

QTEST_MAIN(TestOrca)
#include "tst_orca.moc"
