// SPDX-License-Identifier: GPL-3.0-or-later
// Random user actions over all three windows, each followed by a comparison of the program with
// the model. Every run draws fresh seeds unless VELTRANA_SEED names one, or VELTRANA_NACHSPIEL a
// file of actions to replay. A failure, be it a departure from the model, a crash or a
// sanitizer's report, is reported with its seed and a shortened sequence that still fails.
#include "hafenkatalog.h"
#include "lauf.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace robustheit;

namespace {

constexpr int seeds = 8;
constexpr int aktionenJeSeed = 2500;

// One in this many of the drawn actions that would end the program through "B&eenden" is kept,
// so that most runs go on for a while.
constexpr int endeSelten = 6;

// Attempts to replay a shortened sequence before the shortest found so far is reported.
constexpr int verkuerzungsversuche = 300;

enum class Vorhaben {
    Pfeil,
    Seite,
    AnfangEnde,
    Buchstabe,
    Wort,
    Leertaste,
    Enter,
    Tab,
    Escape,
    Kuerzel,
    Zeile,
    ZeileDoppelt,
    StrgKlick,
    Rollen,
    Knopf,
    Doppelklick,
    Piktogramm,
    Sonstwo,
    Schliessfeld,
    NachVorn,
};

// How often each kind of action is drawn, relative to the others. Mnemonics are rarer because
// each waits for its button's pressed look to pass.
constexpr std::pair<Vorhaben, int> gewichte[] = {
    {Vorhaben::Pfeil, 120},       {Vorhaben::Seite, 40},      {Vorhaben::AnfangEnde, 20},
    {Vorhaben::Buchstabe, 50},    {Vorhaben::Wort, 20},       {Vorhaben::Leertaste, 20},
    {Vorhaben::Enter, 30},        {Vorhaben::Tab, 40},        {Vorhaben::Escape, 15},
    {Vorhaben::Kuerzel, 3},       {Vorhaben::Zeile, 110},     {Vorhaben::ZeileDoppelt, 30},
    {Vorhaben::StrgKlick, 10},    {Vorhaben::Rollen, 20},     {Vorhaben::Knopf, 50},
    {Vorhaben::Doppelklick, 20},  {Vorhaben::Piktogramm, 80}, {Vorhaben::Sonstwo, 40},
    {Vorhaben::Schliessfeld, 25}, {Vorhaben::NachVorn, 50},
};

// Controls whose click changes nothing but the active window.
const QStringList stilleSteuerelemente[] = {
    {u"Label1"_s,      u"Label2"_s,          u"Label3"_s,          u"Label4"_s,
     u"LabelTel"_s,    u"LabelFax"_s,        u"LabelLiegeplatz"_s, u"LabelTiefgang"_s,
     u"LabelOffen"_s,  u"Frame1"_s,          u"Frame2"_s,          u"Image1"_s,
     u"ImageACI"_s,    u"ImageWerkstatt"_s,  u"ImageWasser"_s,     u"ImageStrom"_s,
     u"ImageRest"_s,   u"ImageKaffee"_s,     u"ImageLeben"_s,      u"ImageWC"_s,
     u"ImageDusche"_s, u"ImagePark"_s,       u"ImageWasch"_s,      u"ImageWetter"_s,
     u"ImageTank"_s,   u"ImageKran"_s,       u"ImageSlip"_s,       u"ImageTelefon"_s,
     u"ImageFax"_s,    u"ImageLiegeplatz"_s, u"ImageTiefgang"_s,   u"ImageOffen"_s},
    {u"Image1"_s, u"Label1"_s, u"Frame1"_s, u"LabelSymbol"_s},
    {u"Label1"_s},
};

const QStringList knoepfe[] = {
    {u"Command1"_s, u"Command2"_s},
    {u"Command1"_s},
    {u"AbbrechenButton"_s, u"OKButton"_s},
};

class Generator {
public:
    explicit Generator(quint32 seed)
        : zufall(seed)
    {
    }

    Aktion naechste(const Modell &modell)
    {
        if (!wort.isEmpty())
            return wort.takeFirst();
        for (;;) {
            const std::optional<Aktion> a = vorschlag(modell);
            if (!a)
                continue;
            Modell danach = modell;
            danach.wende(*a);
            if (danach.zustand().beendet == 0 || zahl(endeSelten) == 0)
                return *a;
        }
    }

private:
    int zahl(int n) { return int(zufall.bounded(n)); }
    template <class T> const T &eines(const QList<T> &liste) { return liste[zahl(liste.size())]; }

    Vorhaben ziehe()
    {
        int summe = 0;
        for (const auto &[v, g] : gewichte)
            summe += g;
        int z = zahl(summe);
        for (const auto &[v, g] : gewichte) {
            if (z < g)
                return v;
            z -= g;
        }
        Q_UNREACHABLE();
    }

    // The action drawn, or none when it needs a window that is not open.
    std::optional<Aktion> vorschlag(const Modell &m)
    {
        QList<Fenster> offen;
        for (Fenster f : alleFenster) {
            if (m.offen(f))
                offen.append(f);
        }
        const bool aktiv = !m.zustand().aktiv.isEmpty();
        const bool form1 = m.offen(Fenster::Form1);
        const int zeile = zahl(Hafenkatalog::anzahl);

        switch (ziehe()) {
        case Vorhaben::Pfeil:
            return taste(aktiv, zahl(2) ? Qt::Key_Down : Qt::Key_Up);
        case Vorhaben::Seite:
            return taste(aktiv, zahl(2) ? Qt::Key_PageDown : Qt::Key_PageUp);
        case Vorhaben::AnfangEnde:
            return taste(aktiv, zahl(2) ? Qt::Key_Home : Qt::Key_End);
        case Vorhaben::Buchstabe:
            return aktiv ? std::optional(Aktion::tippe(QChar(u'a' + zahl(26)), false))
                         : std::nullopt;
        case Vorhaben::Wort:
            return aktiv ? std::optional(tippeWort()) : std::nullopt;
        case Vorhaben::Leertaste:
            return aktiv ? std::optional(Aktion::tippe(u' ', false)) : std::nullopt;
        case Vorhaben::Enter:
            return taste(aktiv, zahl(4) ? Qt::Key_Return : Qt::Key_Enter);
        case Vorhaben::Tab:
            return taste(aktiv, Qt::Key_Tab, zahl(3) ? Qt::NoModifier : Qt::ShiftModifier);
        case Vorhaben::Escape:
            return taste(aktiv, Qt::Key_Escape);
        case Vorhaben::Kuerzel:
            return taste(aktiv, eines(QList{Qt::Key_L, Qt::Key_E, Qt::Key_B}), Qt::AltModifier);
        case Vorhaben::Zeile:
            return wenn(form1, Aktion::zeilenklick(zeile));
        case Vorhaben::ZeileDoppelt:
            return wenn(form1, Aktion::zeilenklick(zeile, 2));
        case Vorhaben::StrgKlick:
            // Mostly on the selected entry, which Ctrl+click must not deselect.
            return wenn(form1, Aktion::zeilenklick(zahl(3) && m.zustand().aktuelleZeile >= 0
                                                       ? m.zustand().aktuelleZeile
                                                       : zeile,
                                                   1, Qt::ControlModifier));
        case Vorhaben::Rollen:
            return wenn(form1, Aktion::rolle(zeile));
        case Vorhaben::Knopf: {
            if (offen.isEmpty())
                return std::nullopt;
            const Fenster f = eines(offen);
            return Aktion::klick(f, eines(knoepfe[index(f)]));
        }
        case Vorhaben::Doppelklick: {
            // On controls that leave their window open, so that the second click finds it.
            if (offen.isEmpty())
                return std::nullopt;
            const Fenster f = eines(offen);
            QStringList ziele = stilleSteuerelemente[index(f)];
            if (f == Fenster::Form1)
                ziele += knoepfe[index(f)];
            else if (f == Fenster::Form2)
                ziele += namen::legendenpiktogramme();
            return Aktion::klick(f, eines(ziele), 2);
        }
        case Vorhaben::Piktogramm:
            return wenn(m.offen(Fenster::Form2),
                        Aktion::klick(Fenster::Form2, eines(namen::legendenpiktogramme())));
        case Vorhaben::Sonstwo: {
            if (offen.isEmpty())
                return std::nullopt;
            const Fenster f = eines(offen);
            return Aktion::klick(f, eines(stilleSteuerelemente[index(f)]));
        }
        case Vorhaben::Schliessfeld: {
            // The main window less often, so that most actions find it open.
            const Fenster f = eines(QList{Fenster::Form1, Fenster::Form2, Fenster::Form2,
                                          Fenster::Dialog, Fenster::Dialog});
            return wenn(m.offen(f), Aktion::schliesse(f));
        }
        case Vorhaben::NachVorn:
            if (offen.isEmpty())
                return std::nullopt;
            return Aktion::nachVorn(eines(offen));
        }
        Q_UNREACHABLE();
    }

    static std::optional<Aktion> wenn(bool moeglich, const Aktion &a)
    {
        return moeglich ? std::optional(a) : std::nullopt;
    }

    static std::optional<Aktion> taste(bool aktiv, Qt::Key t, Qt::KeyboardModifiers z = {})
    {
        return wenn(aktiv, Aktion::drueck(t, z));
    }

    // Letters in quick succession: mostly the beginning of a harbour's name, sometimes one
    // letter again and again. Returns the first and keeps the others for the next actions.
    Aktion tippeWort()
    {
        QString buchstaben;
        if (zahl(10) < 7) {
            const QStringView name = Hafenkatalog::alle()[zahl(Hafenkatalog::anzahl)].Name;
            for (QChar c : name.first(std::min<qsizetype>(name.size(), 2 + zahl(4)))) {
                if (!c.isLetter() && c != u' ')
                    break;
                buchstaben += c;
            }
        } else {
            buchstaben.fill(QChar(u'a' + zahl(26)), 2 + zahl(3));
        }
        for (qsizetype i = 1; i < buchstaben.size(); ++i)
            wort.append(Aktion::tippe(buchstaben[i], true));
        return Aktion::tippe(buchstaben[0], false);
    }

    QRandomGenerator zufall;
    QList<Aktion> wort;
};

// A run of this test program in a process of its own, so that a crash or a sanitizer's report
// ends only that process. It writes each action to its log before doing it.
struct Kindlauf {
    bool bestanden;
    QList<Aktion> getan; // up to and including the one that failed
    QString meldung;     // what failed, from the process's output
};

void schreibe(QIODevice &datei, const Aktion &a) { datei.write(alsZeile(a).toLatin1() + '\n'); }

QList<Aktion> lies(QIODevice &datei)
{
    QList<Aktion> aktionen;
    for (const QByteArray &zeile : datei.readAll().split('\n')) {
        if (!zeile.isEmpty())
            aktionen.append(ausZeile(QString::fromLatin1(zeile)));
    }
    return aktionen;
}

// The test's own failure message, or the first lines of a crash's or a sanitizer's report.
QString meldung(const QString &ausgabe)
{
    const QStringList zeilen = ausgabe.split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].startsWith(u"FAIL!")) {
            QStringList text{zeilen[i].section(u") "_s, 1)};
            for (qsizetype j = i + 1; j < zeilen.size() && !zeilen[j].contains(u"Loc: ["); ++j)
                text.append(zeilen[j].trimmed());
            return text.join(u"\n    ");
        }
        if (zeilen[i].contains(u"Received signal") || zeilen[i].contains(u"Sanitizer") ||
            zeilen[i].contains(u"runtime error"))
            return zeilen.mid(i, 8).join(u"\n    ");
    }
    return zeilen.mid(std::max<qsizetype>(zeilen.size() - 8, 0)).join(u"\n    ");
}

Kindlauf imKindprozess(const QString &variable, const QString &wert)
{
    QTemporaryFile protokoll;
    if (!protokoll.open())
        qFatal("no temporary file");
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"VELTRANA_PROTOKOLL"_s, protokoll.fileName());
    umgebung.insert(variable, wert);
    umgebung.insert(u"QTEST_DISABLE_STACK_DUMP"_s, u"1"_s);
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(QCoreApplication::applicationFilePath(), {u"zufallslauf"_s});
    const bool fertig = prozess.waitForFinished(10 * 60 * 1000);
    return {fertig && prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0,
            lies(protokoll),
            fertig ? meldung(QString::fromLocal8Bit(prozess.readAll()))
                   : u"the process did not end"_s};
}

Kindlauf spieleNach(const QList<Aktion> &folge)
{
    QTemporaryFile datei;
    if (!datei.open())
        qFatal("no temporary file");
    for (const Aktion &a : folge)
        schreibe(datei, a);
    datei.close();
    return imKindprozess(u"VELTRANA_NACHSPIEL"_s, datei.fileName());
}

// Shortens a failing sequence: drops ever smaller blocks of actions as long as what remains still
// fails, and cuts it after the action where it does.
QList<Aktion> verkuerze(QList<Aktion> folge, QString &meldung)
{
    qsizetype bloecke = 2;
    int versuche = 0;
    while (!folge.isEmpty() && versuche < verkuerzungsversuche) {
        const qsizetype laenge = (folge.size() + bloecke - 1) / bloecke;
        bool kuerzer = false;
        for (qsizetype start = 0; start < folge.size() && versuche < verkuerzungsversuche;
             start += laenge) {
            QList<Aktion> rest = folge;
            rest.remove(start, std::min(laenge, folge.size() - start));
            ++versuche;
            const Kindlauf k = spieleNach(rest);
            if (!k.bestanden) {
                folge = k.getan;
                meldung = k.meldung;
                kuerzer = true;
                break;
            }
        }
        if (kuerzer)
            bloecke = std::max<qsizetype>(bloecke - 1, 2);
        else if (laenge == 1)
            break;
        else
            bloecke = std::min(bloecke * 2, folge.size());
    }
    return folge;
}

// What a process started by the test itself does: the actions of one seed, or those of a file,
// each written to the log before it is done.
void spieleMitProtokoll(quint32 seed)
{
    QFile protokoll(qEnvironmentVariable("VELTRANA_PROTOKOLL"));
    if (!protokoll.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(protokoll.fileName()));
    QList<Aktion> nachspiel;
    QFile datei(qEnvironmentVariable("VELTRANA_NACHSPIEL"));
    if (!datei.fileName().isEmpty()) {
        if (!datei.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(datei.fileName()));
        nachspiel = lies(datei);
    }
    Generator generator(seed);
    qsizetype getan = 0;
    const qsizetype anzahl = datei.fileName().isEmpty() ? aktionenJeSeed : nachspiel.size();
    const Ergebnis e = spiele([&](const Modell &m) -> std::optional<Aktion> {
        if (getan == anzahl)
            return std::nullopt;
        const Aktion a = datei.fileName().isEmpty() ? generator.naechste(m) : nachspiel[getan];
        ++getan;
        schreibe(protokoll, a);
        protokoll.flush();
        return a;
    });
    if (e.fehler)
        QFAIL(qPrintable(u"the program departs from the model:\n    "_s +
                         e.fehler->unterschiede.join(u"\n    ")));
}

} // namespace

class TestZufallslauf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { richteEin(); }

    void zufallslauf_data()
    {
        QTest::addColumn<quint32>("seed");
        bool gesetzt = false;
        const quint32 seed = qEnvironmentVariable("VELTRANA_SEED").toUInt(&gesetzt);
        if (qEnvironmentVariableIsSet("VELTRANA_NACHSPIEL")) {
            QTest::newRow("replay") << seed;
            return;
        }
        if (gesetzt) {
            QTest::addRow("seed %u", seed) << seed;
            return;
        }
        for (int i = 0; i < seeds; ++i) {
            const quint32 s = QRandomGenerator::system()->generate();
            QTest::addRow("seed %u", s) << s;
        }
    }

    // Runs the seed in a process of its own; should it fail, replays ever shorter parts of what
    // it did, each in a process of its own again.
    void zufallslauf()
    {
        QFETCH(quint32, seed);
        if (qEnvironmentVariableIsSet("VELTRANA_PROTOKOLL")) {
            spieleMitProtokoll(seed);
            return;
        }
        const Kindlauf lauf = imKindprozess(u"VELTRANA_SEED"_s, QString::number(seed));
        if (lauf.bestanden) {
            const qsizetype erwartet = qEnvironmentVariableIsSet("VELTRANA_NACHSPIEL")
                                           ? lauf.getan.size()
                                           : aktionenJeSeed;
            QCOMPARE(lauf.getan.size(), erwartet);
            return;
        }
        QString kurzeMeldung = lauf.meldung;
        const QList<Aktion> folge = verkuerze(lauf.getan, kurzeMeldung);
        QFAIL(
            qPrintable(u"Seed %1 fails after %2 actions:\n    %3\n"
                       u"Shortened to %4 actions from the program's start:\n%5"
                       u"which give:\n    %6\nRepeat with VELTRANA_SEED=%1."_s.arg(
                           QString::number(seed), QString::number(lauf.getan.size()), lauf.meldung,
                           QString::number(folge.size()), aufzaehlung(folge), kurzeMeldung)));
    }
};

QTEST_MAIN(TestZufallslauf)
#include "tst_zufallslauf.moc"
