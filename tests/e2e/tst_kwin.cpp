// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "veltrana.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace veltrana;

// The program under KWin, which cannot tell a window's frame before it frames the window: KWin's
// own account of each window, from a KWin script, says where the window first appeared and
// whether it moved afterwards.
namespace {

constexpr QSize ausgabe{1024, 768};

} // namespace

class TestKWin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void erscheintMittig_data();
    void erscheintMittig();

private:
    // The frame geometries KWin has reported for the window with that title so far, from the
    // first one on, and whether KWin has removed the window.
    struct Verlauf {
        QList<QRect> rahmen;
        bool weg = false;
    };
    Verlauf verlauf(const QString &titel);

    // Room for KWin's window with its output and openbox's frame around it.
    Desktop m_desktop{{1280, 1024}};
    QProcess *m_kwin = nullptr;
    QString m_bericht;
};

void TestKWin::initTestCase()
{
    if (QStandardPaths::findExecutable("kwin_wayland").isEmpty())
        QSKIP("KWin ist nicht installiert; scripts/setup installiert es nur unter Debian 13");
    QVERIFY2(m_desktop.fehler().isEmpty(), qPrintable(m_desktop.fehler()));
    m_kwin = m_desktop.starteKWin(ausgabe, KWIN_BERICHT);
    QVERIFY2(m_kwin, qPrintable(m_desktop.fehler()));
}

void TestKWin::init()
{
    m_kwin->readAllStandardError();
    m_bericht.clear();
    m_desktop.starte(programm);
    QVERIFY2(warteAufHauptfenster(m_desktop),
             "das Hauptfenster erscheint nicht als aktives Fenster");
}

void TestKWin::cleanup()
{
    m_desktop.beendeKlienten();
    QVERIFY2(Desktop::warteBis([&] { return m_desktop.fenster().isEmpty(); }),
             "Fenster bleiben nach dem Ende des Programms stehen");
}

TestKWin::Verlauf TestKWin::verlauf(const QString &titel)
{
    m_bericht += QString::fromUtf8(m_kwin->readAllStandardError());
    const QRegularExpression zeile(
        QStringLiteral(R"(veltrana-fenster (neu|bewegt|weg) (-?\d+),(-?\d+),(\d+),(\d+) (.*))"));
    Verlauf v;
    for (const QString &text : m_bericht.split('\n')) {
        const QRegularExpressionMatch m = zeile.match(text);
        if (!m.hasMatch() || m.captured(6) != titel)
            continue;
        if (m.captured(1) == u"weg")
            v.weg = true;
        else if (m.captured(1) == u"neu" || !v.rahmen.isEmpty())
            v.rahmen.append({m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                             m.captured(5).toInt()});
    }
    return v;
}

void TestKWin::erscheintMittig_data()
{
    QTest::addColumn<QString>("titel");

    QTest::newRow("Hauptfenster") << hauptfenster;
    QTest::newRow("Legende") << legende;
    QTest::newRow("Dialog") << dialog;
}

void TestKWin::erscheintMittig()
{
    QFETCH(QString, titel);

    if (titel != hauptfenster)
        QVERIFY2(oeffne(m_desktop, titel), qPrintable(titel + " öffnet nicht"));
    // The window's whole life: the program ends, and KWin removes the window.
    m_desktop.beendeKlienten();
    Verlauf v;
    QVERIFY2(Desktop::warteBis([&] { return (v = verlauf(titel)).weg; }),
             qPrintable("KWin meldet das Fenster nicht oder entfernt es nicht:\n" + m_bericht));
    QVERIFY2(!v.rahmen.isEmpty(), qPrintable("KWin meldet das Fenster nicht:\n" + m_bericht));

    const QRect zuerst = v.rahmen.first();
    const QPoint abweichung = zuerst.center() - QRect(QPoint(), ausgabe).center();
    QVERIFY2(qAbs(abweichung.x()) <= 1 && qAbs(abweichung.y()) <= 1,
             qPrintable(QString("erscheint nicht mittig: Rahmen %1,%2 %3 x %4")
                            .arg(zuerst.x())
                            .arg(zuerst.y())
                            .arg(zuerst.width())
                            .arg(zuerst.height())));
    for (const QRect &r : v.rahmen)
        QVERIFY2(r.topLeft() == zuerst.topLeft(),
                 qPrintable(
                     QString("bewegt sich nach dem Erscheinen nach %1,%2").arg(r.x()).arg(r.y())));
}

QTEST_GUILESS_MAIN(TestKWin)
#include "tst_kwin.moc"
