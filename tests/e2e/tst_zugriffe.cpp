// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "veltrana.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace veltrana;

// Veltrana keeps all of its data inside and has no settings: at run time it writes nothing,
// reads nothing but what the system's libraries read for any program on the desktop, and never
// touches the network. One session of a user, traced with strace, has to show that.
class TestZugriffe : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eineSitzung();

private:
    Desktop m_desktop;
};

namespace {

// The system calls traced. Opening a file or folder counts as reading it, and is checked against
// the places below on every attempt, successful or not: a program that merely looks for a file of
// its own already depends on it. A call that changes the file system counts when it succeeded; the
// kernel refusing one leaves nothing changed. Internet sockets count on every attempt.
const QStringList oeffnen{"open", "openat", "openat2"};
const QStringList aendern{
    "creat",     "mkdir",    "mkdirat",   "mknod",     "mknodat",   "rmdir",       "unlink",
    "unlinkat",  "rename",   "renameat",  "renameat2", "link",      "linkat",      "symlink",
    "symlinkat", "truncate", "chmod",     "fchmodat",  "chown",     "lchown",      "fchownat",
    "utimensat", "utimes",   "futimesat", "setxattr",  "lsetxattr", "removexattr", "lremovexattr"};

struct Ort {
    QString pfad; // a folder ends in '/', anything else is one file or the stem of several
    const char *grund;
    // In a folder that the X cursor libraries search, nothing but a cursor theme's look-up.
    bool nurCursor = false;
};

// What the X cursor libraries (libXcursor, libxcb-cursor) look up in each folder of their search
// path: a theme's description, which names the themes it inherits from, and its cursors by name.
const QRegularExpression cursorsuche(R"(^[^/]+/(index\.theme|cursors/[^/]+)$)");

// Where the program may read, and why. The home folder is new and empty for every run, so only
// what the libraries look for there on any machine is listed for it.
QList<Ort> erlaubt(const QString &heim)
{
    return {
        {programm, "the program itself, started by strace"},
        {QFileInfo(programm).absolutePath() + '/',
         "Qt looks for plug-ins in the program's folder before its own"},
        {"/etc/ld.so.cache", "the dynamic linker finds the shared libraries"},
        {"/lib/", "shared libraries (the linker asks for them under /lib)"},
        {"/usr/lib/locale/", "the C library's locale"},
        {"/usr/lib/", "shared libraries, Qt's plug-ins, the character sets"},
        {"/usr/share/locale/", "the C library's locale names"},
        {"/sys/devices/system/cpu/", "the runtime asks how many processors there are"},
        {"/etc/fonts/", "fontconfig: configuration"},
        {"/usr/share/fontconfig/", "fontconfig: configuration"},
        {"/var/cache/fontconfig/", "fontconfig: the font cache"},
        {"/usr/share/fonts/", "the fonts"},
        {"/usr/local/share/fonts/", "fontconfig: the machine's own fonts, usually none"},
        {heim + "/.cache/fontconfig/", "fontconfig: the user's font cache"},
        {heim + "/.fontconfig/", "fontconfig: the user's font cache, old place"},
        // The cursor libraries' search path, in their order; not every release of them searches
        // every folder.
        {heim + "/.local/share/icons/", "the user's cursor themes", true},
        {heim + "/.icons/", "the user's cursor themes, old place", true},
        {"/usr/share/icons/", "the cursor theme", true},
        {"/usr/share/pixmaps/", "the cursor theme, old place", true},
        {"/usr/X11R6/lib/X11/icons/", "the cursor theme, X11R6's place, searched last", true},
        {"/usr/share/X11/", "X11: locale and compose tables"},
        {heim + "/.Xdefaults", "X11: the user's resources"},
        {"/usr/share/qt6/", "Qt: its logging rules"},
        {"/etc/xdg/QtProject/", "Qt: the machine's logging rules, where there are any"},
    };
}

const Ort *fundort(const QList<Ort> &orte, const QString &pfad)
{
    for (const Ort &ort : orte) {
        const bool darin =
            ort.pfad.endsWith('/') ? (pfad + '/').startsWith(ort.pfad) : pfad.startsWith(ort.pfad);
        if (darin && (!ort.nurCursor || cursorsuche.match(pfad.mid(ort.pfad.size())).hasMatch()))
            return &ort;
    }
    return nullptr;
}

// One line of strace -y: "name(arguments) = result", folders and files decorated "3</path>".
struct Aufruf {
    QString name;
    QString argumente;
    bool erfolgreich = false;
};

std::optional<Aufruf> aufruf(const QString &zeile)
{
    static const QRegularExpression muster(R"(^(\w+)\((.*)\)\s+=\s+(-?\d+|\?))");
    const auto treffer = muster.match(zeile);
    if (!treffer.hasMatch())
        return std::nullopt;
    return Aufruf{treffer.captured(1), treffer.captured(2), treffer.captured(3) != "-1"};
}

// The path a call names, made absolute with the folder its *at form starts from.
QString pfad(const Aufruf &a)
{
    static const QRegularExpression zeichenkette(R"re("((?:[^"\\]|\\.)*)")re");
    static const QRegularExpression ordner(R"(^[^,]*<([^>]*)>,)");
    const QString genannt = zeichenkette.match(a.argumente).captured(1);
    if (genannt.startsWith('/'))
        return QDir::cleanPath(genannt);
    return QDir::cleanPath(ordner.match(a.argumente).captured(1) + '/' + genannt);
}

} // namespace

void TestZugriffe::initTestCase()
{
    QVERIFY2(m_desktop.fehler().isEmpty(), qPrintable(m_desktop.fehler()));
}

void TestZugriffe::eineSitzung()
{
    const QString protokoll = m_desktop.arbeitsordner() + "/strace";
    QProcess &strace = m_desktop.starte(
        "strace", {"-f", "-ff", "-qq", "-y", "-e", "signal=none", "-e",
                   "trace=execve," + oeffnen.join(',') + ',' + aendern.join(',') + ",socket", "-o",
                   protokoll, programm});

    // A user's session: select a harbour, look up a pictogram in the legend and close it, then
    // leave through the exit dialog.
    const quint32 haupt = warteAufHauptfenster(m_desktop);
    QVERIFY2(haupt, "das Hauptfenster erscheint nicht");
    const QImage start = m_desktop.aufnahme(haupt);
    m_desktop.tasten(QStringList(9, "Down"));
    QVERIFY(Desktop::warteBis([&] { return m_desktop.aufnahme(haupt) != start; }));
    const quint32 legendenfenster = oeffne(m_desktop, legende);
    QVERIFY(legendenfenster);
    const QImage leer = m_desktop.aufnahme(legendenfenster);
    klicke(m_desktop, legendenfenster, legendeLiegeplatz);
    QVERIFY(Desktop::warteBis([&] { return m_desktop.aufnahme(legendenfenster) != leer; }));
    m_desktop.tasten({"alt+e"});
    QVERIFY(m_desktop.warteBisWeg(legendenfenster));
    QVERIFY(oeffne(m_desktop, dialog));
    m_desktop.tasten({"Return"});
    QVERIFY2(Desktop::warteBis([&] { return strace.state() == QProcess::NotRunning; }),
             "das Programm endet nicht");
    QCOMPARE(strace.exitCode(), 0);

    const QList<Ort> orte = erlaubt(m_desktop.heim());
    QMap<const Ort *, QSet<QString>> gelesen;
    QStringList verstoesse;
    const QDir ordner(m_desktop.arbeitsordner());
    const QStringList dateien = ordner.entryList({"strace.*"}, QDir::Files);
    QVERIFY2(!dateien.isEmpty(), "strace schreibt kein Protokoll");
    for (const QString &datei : dateien) {
        QFile f(ordner.filePath(datei));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!f.atEnd()) {
            const QString zeile = QString::fromUtf8(f.readLine()).trimmed();
            const auto a = aufruf(zeile);
            if (!a) {
                verstoesse.append("unverstanden: " + zeile);
                continue;
            }
            if (a->name == "socket") {
                if (a->argumente.startsWith("AF_INET"))
                    verstoesse.append("Netz: " + zeile);
            } else if (aendern.contains(a->name)) {
                if (a->erfolgreich)
                    verstoesse.append("ändert: " + zeile);
            } else {
                static const QRegularExpression schreibend(
                    R"(\b(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC)\b)");
                if (schreibend.match(a->argumente).hasMatch()) {
                    if (a->erfolgreich)
                        verstoesse.append("öffnet zum Schreiben: " + zeile);
                } else if (const Ort *ort = fundort(orte, pfad(*a))) {
                    gelesen[ort].insert(pfad(*a));
                } else {
                    verstoesse.append("liest: " + zeile);
                }
            }
        }
    }

    // What the program reads, for the record.
    for (const Ort &ort : orte) {
        if (gelesen.contains(&ort))
            qInfo().noquote() << gelesen[&ort].size() << ort.pfad << "-" << ort.grund;
    }
    verstoesse.removeDuplicates();
    for (const QString &verstoss : std::as_const(verstoesse))
        qWarning().noquote() << verstoss;
    QVERIFY2(verstoesse.isEmpty(), "das Programm schreibt, liest oder öffnet Unerlaubtes (oben)");
}

QTEST_GUILESS_MAIN(TestZugriffe)
#include "tst_zugriffe.moc"
