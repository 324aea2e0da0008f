// SPDX-License-Identifier: GPL-3.0-or-later
// The exit dialog at work: "B&eenden" ends the program at once, "A&bbrechen" closes the dialog
// and leaves everything else as it was, Escape does nothing, and there is never more than one.
#include "auftritt.h"
#include "dialog.h"
#include "entwurf.h"
#include "fenstertest.h"
#include "form2.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace fenstertest;

namespace {

// Counts the close events that reach a widget, where a window's close handling would run.
class Schliessungen : public QObject {
public:
    int anzahl = 0;
    bool eventFilter(QObject *empfaenger, QEvent *ereignis) override
    {
        anzahl += ereignis->type() == QEvent::Close && empfaenger->isWidgetType();
        return false;
    }
};

} // namespace

class TestBeenden : public QObject {
    Q_OBJECT

    std::function<void()> programmende = Dialog::programmende;
    int beendet = 0;

    QListWidget *liste() const { return teil<QListWidget>(u"Form1", u"List1"); }

private slots:
    void initTestCase() { entwurf::setzeStil(); }
    void init()
    {
        beendet = 0;
        Dialog::programmende = [this] { ++beendet; };
        QVERIFY(starte());
        QTest::keyClicks(liste(), "Cres");
        QTest::mouseClick(teil(u"Form1", u"Command2"), Qt::LeftButton);
        QVERIFY(fenster(u"Dialog"));
        QVERIFY(aktiviere(fenster(u"Dialog")));
    }
    void cleanup()
    {
        schliesseAlles();
        Dialog::programmende = programmende;
    }

    void fokus()
    {
        QCOMPARE(QApplication::focusWidget(), teil(u"Dialog", u"OKButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), teil(u"Dialog", u"AbbrechenButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), teil(u"Dialog", u"OKButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), teil(u"Dialog", u"AbbrechenButton"));
    }

    void beenden_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Maus") << "Maus";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Leertaste") << "Leertaste";
        QTest::newRow("Alt+E") << "Alt+E";
        QTest::newRow("Alt+E mit Fokus auf Abbrechen") << "Abbrechen, Alt+E";
    }

    // Every way of pressing "B&eenden" ends the program, once, and closes nothing by itself.
    void beenden()
    {
        QFETCH(QString, weg);
        QWidget *ok = teil(u"Dialog", u"OKButton");
        if (weg == u"Maus")
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (weg == u"Enter")
            QTest::keyClick(ok, Qt::Key_Return);
        else if (weg == u"Leertaste")
            QTest::keyClick(ok, Qt::Key_Space);
        else {
            QWidget *fokus = weg == u"Alt+E" ? ok : teil(u"Dialog", u"AbbrechenButton");
            fokus->setFocus();
            QTest::keyClick(fokus, Qt::Key_E, Qt::AltModifier);
        }
        QTRY_COMPARE(beendet, 1);
        QVERIFY(fenster(u"Dialog"));
        QVERIFY(fenster(u"Form1"));
    }

    void abbrechen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Maus") << "Maus";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Leertaste") << "Leertaste";
        QTest::newRow("Alt+B") << "Alt+B";
        QTest::newRow("Schließfeld") << "Schließfeld";
    }

    // "A&bbrechen" and the close box destroy the dialog and leave the main window as it was.
    void abbrechen()
    {
        QFETCH(QString, weg);
        const QStringList vorher{liste()->selectedItems().value(0)->text(),
                                 teil<QLabel>(u"Form1", u"Label1")->text(),
                                 teil<QLabel>(u"Form1", u"LabelTel")->text()};
        QCOMPARE(vorher.first(), QStringLiteral("Cres ACI (Insel Cres)"));
        QPointer<QWidget> dialog = fenster(u"Dialog");
        QWidget *abbrechen = teil(u"Dialog", u"AbbrechenButton");
        if (weg == u"Maus") {
            QTest::mouseClick(abbrechen, Qt::LeftButton);
        } else if (weg == u"Alt+B") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        } else if (weg == u"Schließfeld") {
            dialog->close();
        } else {
            abbrechen->setFocus();
            QTest::keyClick(abbrechen, weg == u"Enter" ? Qt::Key_Return : Qt::Key_Space);
        }
        QTRY_VERIFY(!fenster(u"Dialog"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        QCOMPARE(beendet, 0);
        QVERIFY(fenster(u"Form1"));
        const QStringList nachher{liste()->selectedItems().value(0)->text(),
                                  teil<QLabel>(u"Form1", u"Label1")->text(),
                                  teil<QLabel>(u"Form1", u"LabelTel")->text()};
        QCOMPARE(nachher, vorher);
    }

    void escape()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(fenster(u"Dialog"));
        QCOMPARE(beendet, 0);
    }

    // Left to itself, "B&eenden" leaves the event loop at once: no window is closed first and
    // none of their handlers runs. Then the windows left go before the application object does,
    // still without being closed, and with them the windows they own, such as a tooltip.
    void endetDieEreignisschleife()
    {
        Dialog::programmende = programmende;
        Form2::zeige();
        QToolTip::showText(fenster(u"Form2")->geometry().center(), "Werkstatt", fenster(u"Form2"));
        QVERIFY(QToolTip::isVisible());
        QList<QPointer<QWidget>> offen{fenster(u"Form1"), fenster(u"Form2"), fenster(u"Dialog")};
        QObject kontext;
        QTimer::singleShot(0, &kontext,
                           [] { QTest::keyClick(teil(u"Dialog", u"OKButton"), Qt::Key_Return); });
        // Only should "B&eenden" fail to end the loop does this end it, with another code.
        QTimer::singleShot(30000, &kontext, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        for (const QPointer<QWidget> &f : offen)
            QVERIFY(f && f->isVisible());

        Schliessungen schliessungen;
        qApp->installEventFilter(&schliessungen);
        entwurf::entferneAlleFenster();
        qApp->removeEventFilter(&schliessungen);
        QCOMPARE(schliessungen.anzahl, 0);
        for (const QPointer<QWidget> &f : offen)
            QVERIFY(!f);
        QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
    }
};

QTEST_MAIN(TestBeenden)
#include "tst_beenden.moc"
