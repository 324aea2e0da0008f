// SPDX-License-Identifier: GPL-3.0-or-later
// The legend at work: clicking a pictogram names its meaning, the keys that close it and those
// that do nothing, and that there is never more than one legend.
#include "entwurf.h"
#include "fenstertest.h"
#include "form2.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

using namespace fenstertest;

namespace {

// Reads the meaning shown in the legend's LabelSymbol; it is called as ::bedeutung inside
// bedeutungen, where the QFETCH variable of the same name hides it.
QString bedeutung() { return teil<QLabel>(u"Form2", u"LabelSymbol")->text(); }

// Left-clicks the child of the legend that has this object name, so a row only needs to name a
// pictogram.
void klicke(const QString &bild) { QTest::mouseClick(teil(u"Form2", bild), Qt::LeftButton); }

} // namespace

// Each case starts the program and opens the legend through the main window's Command1, and
// cleanup closes every window again, so no legend text carries over from one case to the next.
class TestLegende : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { entwurf::setzeStil(); }
    // The legend must be active so that QApplication::focusWidget and the key clicks below refer
    // to its button and not to the main window.
    void init()
    {
        QVERIFY(starte());
        QTest::mouseClick(teil(u"Form1", u"Command1"), Qt::LeftButton);
        QVERIFY(fenster(u"Form2"));
        QVERIFY(aktiviere(fenster(u"Form2")));
    }
    void cleanup() { schliesseAlles(); }

    // A fresh legend shows no meaning yet, its frame is titled, and the focus rests on its
    // Command1 button.
    void neu()
    {
        QVERIFY(bedeutung().isEmpty());
        QCOMPARE(teil<QGroupBox>(u"Form2", u"Frame1")->title(), QStringLiteral("Bedeutung"));
        QCOMPARE(QApplication::focusWidget(), teil(u"Form2", u"Command1"));
    }

    // Nineteen rows, one per pictogram; keinAciWimpel counts the same nineteen plus the emblem.
    void bedeutungen_data()
    {
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("bedeutung");
        QTest::newRow("Werkstatt") << "imgWerkstatt"
                                   << "Werkstätte";
        QTest::newRow("Wasser") << "imgWasseranschluss"
                                << "Wasserversorgung";
        QTest::newRow("Strom") << "imgStrom"
                               << "Stromversorgung";
        QTest::newRow("Rest") << "imgRestaurant"
                              << "Restaurant";
        QTest::newRow("Kaffee") << "imgKaffee"
                                << "Kaffeehaus";
        QTest::newRow("Leben") << "imgLebensmittel"
                               << "Einkaufsmöglichkeit";
        QTest::newRow("WC") << "imgWC"
                            << "Toiletten";
        QTest::newRow("Dusche") << "imgDusche"
                                << "Dusche";
        QTest::newRow("Park") << "imgParkplatz"
                              << "Parkplätze";
        QTest::newRow("Wasch") << "imgWaescherei"
                               << "Wäscherei";
        QTest::newRow("Wetter") << "imgWetter"
                                << "Wetterbericht";
        QTest::newRow("Tank") << "imgTankstelle"
                              << "Treibstoffversorgung";
        QTest::newRow("Kran") << "imgKran"
                              << "Kran oder Travellift";
        QTest::newRow("Slip") << "imgSlipstelle"
                              << "Slipstelle";
        QTest::newRow("Telefon") << "imgTelefon"
                                 << "Telefon";
        QTest::newRow("Fax") << "imgFax"
                             << "Fax";
        QTest::newRow("Liegeplatz") << "imgLiegeplatz"
                                    << "Anzahl der Liegeplätze";
        QTest::newRow("Tiefgang") << "imgTiefgang"
                                  << "max. Wassertiefe";
        QTest::newRow("Offen") << "imgOeffnungszeit"
                               << "Öffnungszeiten";
    }

    // A click names the pictogram's meaning in place of the one shown before.
    void bedeutungen()
    {
        QFETCH(QString, bild);
        QFETCH(QString, bedeutung);
        klicke(bild);
        QCOMPARE(::bedeutung(), bedeutung);
        // Clicks some other pictogram in between, imgKran or imgSlipstelle when the row is Kran
        // itself, so the text has surely changed before the second click must bring it back.
        klicke(bild == u"imgKran" ? QStringLiteral("imgSlipstelle") : QStringLiteral("imgKran"));
        QVERIFY(::bedeutung() != bedeutung);
        klicke(bild);
        QCOMPARE(::bedeutung(), bedeutung);
    }

    // Clicking the pictogram whose meaning is already shown leaves that text as it is.
    void folgeVonKlicks()
    {
        klicke("imgLiegeplatz");
        QCOMPARE(bedeutung(), QStringLiteral("Anzahl der Liegeplätze"));
        klicke("imgWerkstatt");
        QCOMPARE(bedeutung(), QStringLiteral("Werkstätte"));
        klicke("imgWerkstatt");
        QCOMPARE(bedeutung(), QStringLiteral("Werkstätte"));
    }

    // Only a click counts: a press released elsewhere, the right button, the emblem and the
    // labels name nothing.
    void nurDerKlick()
    {
        QWidget *kran = teil(u"Form2", u"imgKran");
        // A press alone must not name anything yet; the release then lands 20 pixels beyond the
        // bottom-right corner, outside the pictogram, so no click is completed.
        QTest::mousePress(kran, Qt::LeftButton);
        QVERIFY(bedeutung().isEmpty());
        QTest::mouseRelease(kran, Qt::LeftButton, {}, kran->rect().bottomRight() + QPoint(20, 20));
        QVERIFY(bedeutung().isEmpty());
        QTest::mouseClick(kran, Qt::RightButton);
        QTest::mouseMove(kran);
        QTest::mouseClick(teil(u"Form2", u"Image1"), Qt::LeftButton);
        QTest::mouseClick(teil(u"Form2", u"Label1"), Qt::LeftButton);
        QVERIFY(bedeutung().isEmpty());
        QVERIFY(fenster(u"Form2"));
    }

    // The pictograms answer to the mouse only: the focus never leaves the button.
    void tastaturErreichtKeinBild()
    {
        QWidget *knopf = teil(u"Form2", u"Command1");
        // Each key goes to whatever widget has the focus at that moment, so a single step that
        // moved the focus would already fail the comparison.
        for (Qt::Key taste : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Right, Qt::Key_Down}) {
            QTest::keyClick(QApplication::focusWidget(), taste);
            QCOMPARE(QApplication::focusWidget(), knopf);
        }
        QVERIFY(bedeutung().isEmpty());
        QVERIFY(fenster(u"Form2"));
    }

    // Keys and modifiers are stored as int and cast back in tasten; schliesst tells whether the
    // key should close the legend or leave it open with its text.
    void tasten_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikator");
        QTest::addColumn<bool>("schliesst");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        // The keypad Enter key is sent with KeypadModifier, as a real keypad delivers it.
        QTest::newRow("Enter im Ziffernblock")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
        QTest::newRow("Alt+L") << int(Qt::Key_L) << int(Qt::AltModifier) << false;
    }

    // The focused button takes Enter and Space; Escape does nothing.
    void tasten()
    {
        QFETCH(int, taste);
        QFETCH(int, modifikator);
        QFETCH(bool, schliesst);
        klicke("imgFax");
        // The QPointer turns null once the widget is deleted, so the test can tell destroyed from
        // merely hidden.
        QPointer<QWidget> legende = fenster(u"Form2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste),
                        Qt::KeyboardModifiers(modifikator));
        if (schliesst) {
            // QTRY_VERIFY polls, since the window may go away only after further events;
            // afterwards any pending deferred deletions are run so that the QPointer can be
            // checked.
            QTRY_VERIFY(!fenster(u"Form2"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!legende);
        } else {
            QVERIFY(fenster(u"Form2"));
            QCOMPARE(bedeutung(), QStringLiteral("Fax"));
        }
        // Whichever key was pressed, the main window stays open.
        QVERIFY(fenster(u"Form1"));
    }

    // True closes through the legend's own Command1 button, false through close(), as the close
    // box does.
    void schliessenZerstoert_data()
    {
        QTest::addColumn<bool>("knopf");
        QTest::newRow("Legende beenden") << true;
        QTest::newRow("Schließfeld") << false;
    }

    // Closing destroys the legend with its text; the next one starts empty.
    void schliessenZerstoert()
    {
        QFETCH(bool, knopf);
        klicke("imgWC");
        QPointer<QWidget> legende = fenster(u"Form2");
        if (knopf)
            QTest::mouseClick(teil(u"Form2", u"Command1"), Qt::LeftButton);
        else
            legende->close();
        // Runs pending deleteLater deletions now instead of waiting for the event loop, so the
        // QPointer and the count reflect the destruction.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!legende);
        QCOMPARE(anzahl(u"Form2"), 0);
        QVERIFY(fenster(u"Form1"));

        // A new legend, opened again from the main window, must not show the old WC text.
        QTest::mouseClick(teil(u"Form1", u"Command1"), Qt::LeftButton);
        QVERIFY(fenster(u"Form2"));
        QVERIFY(bedeutung().isEmpty());
        // The focused widget, if there is one, must lie in the active window; with no focus widget
        // and no active window, both sides are null.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr,
                 QApplication::activeWindow());
    }

    // Showing the open legend again keeps its text.
    void nochmalZeigen()
    {
        klicke("imgTiefgang");
        QWidget *legende = fenster(u"Form2");
        // Asking to show the legend while it is open must reuse the same window rather than create
        // a second one.
        Form2::zeige();
        QCOMPARE(fenster(u"Form2"), legende);
        QCOMPARE(bedeutung(), QStringLiteral("max. Wassertiefe"));
    }

    // Legend and main window live side by side and leave each other alone.
    void nebenDemHauptfenster()
    {
        // Keys in the main window's list and the legend's button each act only on their own
        // window: the legend text, the LabelOffen text and the list selection all stay as they
        // are.
        klicke("imgKaffee");
        auto *liste = teil<QListWidget>(u"Form1", u"List1");
        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(bedeutung(), QStringLiteral("Kaffeehaus"));
        QCOMPARE(teil<QLabel>(u"Form1", u"LabelOffen")->text(), QStringLiteral("Ganzjährig"));
        QTest::mouseClick(teil(u"Form2", u"Command1"), Qt::LeftButton);
        QCOMPARE(liste->selectedItems().value(0)->text(), QStringLiteral("Bakar (bei Rijeka)"));
        QCOMPARE(teil<QLabel>(u"Form1", u"LabelOffen")->text(), QStringLiteral("Ganzjährig"));
    }

    // Sends a tooltip request to the centre of a pictogram by hand, with its local and global
    // positions; the tooltip may appear only after further events, and it is hidden afterwards so
    // it does not linger into later cases.
    void tooltip()
    {
        QWidget *bild = teil(u"Form2", u"imgDusche");
        const QPoint mitte = bild->rect().center();
        QHelpEvent frage(QEvent::ToolTip, mitte, bild->mapToGlobal(mitte));
        QApplication::sendEvent(bild, &frage);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("Hier klicken, um die Bedeutung dieses Symbols zu sehen!"));
        QToolTip::hideText();
    }

    // Counts the legend's labels that carry a pixmap, expecting only the known set, and no child
    // named imgACI.
    void keinAciWimpel()
    {
        QWidget *legende = fenster(u"Form2");
        int bilder = 0;
        // The bool adds 1 for each label that has a pixmap and 0 for each that has none.
        for (QLabel *l : legende->findChildren<QLabel *>())
            bilder += !l->pixmap().isNull();
        QCOMPARE(bilder, 20); // nineteen pictograms and the emblem
        QVERIFY(!legende->findChild<QWidget *>(QStringLiteral("imgACI")));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLegende)
#include "tst_legende.moc"
