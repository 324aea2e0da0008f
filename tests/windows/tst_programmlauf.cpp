// SPDX-License-Identifier: GPL-3.0-or-later
// The program's life: it runs while any of its windows is open, whichever that is, and ends when
// the last one closes. Only the running event loop does this accounting, so each case runs one.
#include "dialog.h"
#include "entwurf.h"
#include "fenstertest.h"
#include "form2.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace fenstertest;

namespace {

// One step a user takes: closing a window through its close box or through its own button.
// False when the window to close is not open.
bool schritt(const QString &was)
{
    const bool hauptfenster = was == u"Hauptfenster schließen";
    const bool legende = was == u"Legende schließen" || was == u"Legende beenden";
    QWidget *f = fenster(hauptfenster ? u"Form1" : legende ? u"Form2" : u"Dialog");
    if (!f)
        return false;
    if (was == u"Legende beenden")
        QTest::mouseClick(teil(u"Form2", u"Command1"), Qt::LeftButton);
    else if (was == u"Abbrechen")
        QTest::mouseClick(teil(u"Dialog", u"AbbrechenButton"), Qt::LeftButton);
    else
        f->close();
    return true;
}

} // namespace

class TestProgrammlauf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { entwurf::setzeStil(); }
    void cleanup() { schliesseAlles(); }

    void lebensdauer_data()
    {
        QTest::addColumn<bool>("legende");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QStringList>("schritte"); // the program ends with the last step
        QTest::newRow("Hauptfenster allein")
            << false << false << QStringList{"Hauptfenster schließen"};
        QTest::newRow("Legende überlebt das Hauptfenster")
            << true << false << QStringList{"Hauptfenster schließen", "Legende schließen"};
        QTest::newRow("Legende zuletzt mit ihrem Knopf")
            << true << false << QStringList{"Hauptfenster schließen", "Legende beenden"};
        QTest::newRow("Dialog überlebt das Hauptfenster")
            << false << true << QStringList{"Hauptfenster schließen", "Abbrechen"};
        QTest::newRow("Dialog zuletzt")
            << true << true
            << QStringList{"Hauptfenster schließen", "Legende schließen", "Abbrechen"};
        QTest::newRow("Legende zuletzt")
            << true << true
            << QStringList{"Abbrechen", "Hauptfenster schließen", "Legende beenden"};
        QTest::newRow("Hauptfenster zuletzt")
            << true << true
            << QStringList{"Legende schließen", "Abbrechen", "Hauptfenster schließen"};
    }

    void lebensdauer()
    {
        QFETCH(bool, legende);
        QFETCH(bool, dialog);
        QFETCH(QStringList, schritte);
        QVERIFY(starte());
        if (legende)
            QTest::mouseClick(teil(u"Form1", u"Command1"), Qt::LeftButton);
        if (dialog)
            QTest::mouseClick(teil(u"Form1", u"Command2"), Qt::LeftButton);

        QSignalSpy letztesFenster(qApp, &QGuiApplication::lastWindowClosed);
        QList<int> endeNachSchritt; // how often the program had ended after each step
        QObject kontext;
        std::function<void(int)> gehe = [&](int i) {
            QVERIFY2(schritt(schritte[i]), qPrintable(schritte[i]));
            endeNachSchritt << int(letztesFenster.count());
            if (i + 1 < schritte.size() && letztesFenster.isEmpty())
                QTimer::singleShot(0, &kontext, [&gehe, i] { gehe(i + 1); });
        };
        QTimer::singleShot(0, &kontext, [&gehe] { gehe(0); });
        // Only should the program fail to end does this end the loop, with another code.
        QTimer::singleShot(30000, &kontext, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);

        QList<int> erwartet(schritte.size(), 0);
        erwartet.last() = 1;
        QCOMPARE(endeNachSchritt, erwartet);
        // Every closed window is destroyed by the time the loop returns, so none is left for the
        // application object to tear down.
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
    }
};

QTEST_MAIN(TestProgrammlauf)
#include "tst_programmlauf.moc"
