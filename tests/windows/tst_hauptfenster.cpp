// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at work: its state at start, selecting harbours by mouse and keyboard, the
// keyboard focus, the keys that do and do not act, and the buttons to the other windows.
#include "anzeigezustand.h"
#include "entwurf.h"
#include "fenstertest.h"
#include "form1.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

using namespace fenstertest;

namespace {

// The labels of the six detail texts, and the fifteen facility pictograms in the order of the
// facility flags: Werkstatt Wasser Strom Rest Kaffee, Leben WC Dusche Park Wasch, Wetter Tank
// Kran Slip ACI.
const QStringList feldtexte{"Label1",          "LabelTel",      "LabelFax",
                            "LabelLiegeplatz", "LabelTiefgang", "LabelOffen"};
// pruefeSpiegelung looks up piktogramme[index(k)], so this list must follow the same order as
// index() on Infrastruktur. Otherwise a pictogram is compared with the wrong flag.
const QStringList piktogramme{"ImageWerkstatt", "ImageWasser", "ImageStrom",  "ImageRest",
                              "ImageKaffee",    "ImageLeben",  "ImageWC",     "ImageDusche",
                              "ImagePark",      "ImageWasch",  "ImageWetter", "ImageTank",
                              "ImageKran",      "ImageSlip",   "ImageACI"};
// These are the texts the six labels show while nothing is selected. startzustand and fokusAllein
// expect exactly these, in feldtexte order.
const QStringList ueberschriften{"Koordinaten",         "Telefon",          "Telefax",
                                 "Liegeplatzkapazität", "max. Wassertiefe", "Öffnungszeiten"};

// Every helper and test reaches the harbour list through this lookup, by window name and object
// name, rather than keeping a pointer. A pointer could outlive the window, which is closed and
// restarted between tests.
QListWidget *liste() { return teil<QListWidget>(u"Form1", u"List1"); }

// The result lines up with the texte column of hafenPerMaus_data and with Anzeigezustand::texte,
// because both follow feldtexte order.
QStringList gezeigteTexte()
{
    QStringList t;
    for (const QString &name : feldtexte)
        t << teil<QLabel>(u"Form1", name)->text();
    return t;
}

// The facility flags the pictograms show, as digits in groups of five.
QString gezeigteFlaggen()
{
    QString f;
    // For fifteen pictograms this yields three groups: a space is inserted before index 5 and
    // before index 10. For example, only ImageLeben shown (index 5) gives "00000 10000 00000".
    for (qsizetype i = 0; i < piktogramme.size(); ++i) {
        if (i > 0 && i % 5 == 0)
            f += u' ';
        // Uses isVisible, so the result reflects what is really on screen. A pictogram counts as 0
        // whenever it or any parent is hidden.
        f += teil(u"Form1", piktogramme[i])->isVisible() ? u'1' : u'0';
    }
    return f;
}

// The list uses SingleSelection, so the result has at most one entry. It is an empty list when
// nothing is selected.
QStringList ausgewaehlt()
{
    QStringList t;
    for (const QListWidgetItem *e : liste()->selectedItems())
        t << e->text();
    return t;
}

// Whether the detail area shows exactly what the detail logic makes of the selected entry.
void pruefeSpiegelung()
{
    // Requires exactly one selected entry, so callers must have selected something first. Calling
    // it on a fresh window fails the test.
    const QStringList auswahl = ausgewaehlt();
    QCOMPARE(auswahl.size(), 1);
    // The expected state is computed independently of the window. A fresh Anzeigezustand is loaded
    // and given the selected text, so the check shows the window agrees with the detail logic for
    // any entry, not just the hand-written data rows.
    Anzeigezustand erwartet;
    erwartet.load();
    erwartet.select(auswahl.first());
    QStringList texte;
    // Anzeigezustand holds its texts as views; they are copied into QStrings so QCOMPARE can
    // compare the two lists as a whole.
    for (QStringView t : erwartet.texte)
        texte << t.toString();
    QCOMPARE(gezeigteTexte(), texte);
    // Every facility is checked, not only the ones that should show, so a pictogram left visible
    // from an earlier selection also fails.
    for (Infrastruktur k : alleInfrastrukturen)
        QCOMPARE(teil(u"Form1", piktogramme[index(k)])->isVisible(), erwartet.istSichtbar(k));
}

void klickeEintrag(const QString &text, Qt::KeyboardModifiers tasten = {})
{
    QListWidget *l = liste();
    // value(0) yields a null pointer when no entry has this exact text. QVERIFY then ends the test
    // instead of clicking at an invalid rectangle.
    QListWidgetItem *e = l->findItems(text, Qt::MatchExactly).value(0);
    QVERIFY(e);
    // Scrolling first is needed because visualItemRect of an entry outside the visible part lies
    // outside the viewport, and the click would hit nothing.
    l->scrollToItem(e);
    // Clicks go to the viewport, which is where the view receives mouse input, at the centre of
    // the entry's rectangle. tasten lets callers add modifiers such as Ctrl.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, tasten, l->visualItemRect(e).center());
}

} // namespace

class TestHauptfenster : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests, so every test sees the same style and therefore the same row
    // heights and geometry.
    void initTestCase() { entwurf::setzeStil(); }
    // Runs before each test, so every test begins with a freshly started main window: focus in the
    // list and nothing selected. cleanup closes everything again, including Form2 or Dialog opened
    // by a test.
    void init() { QVERIFY(starte()); }
    void cleanup() { schliesseAlles(); }

    void startzustand()
    {
        QListWidget *l = liste();
        QCOMPARE(QApplication::focusWidget(), l);
        QVERIFY(l->selectedItems().isEmpty());
        QVERIFY(!l->currentIndex().isValid());
        // Row 0 at the top-left corner means the list starts scrolled to its beginning.
        QCOMPARE(l->indexAt({1, 1}).row(), 0); // the list shows its first entries
        QCOMPARE(gezeigteTexte(), ueberschriften);
        QCOMPARE(gezeigteFlaggen(), QStringLiteral("00000 00000 00000"));
        // These widgets do not depend on the selection; they must be visible before anything is
        // chosen. The name is passed to QVERIFY2 so a failure says which one is missing.
        for (const char *name :
             {"ImageTelefon", "ImageFax", "ImageLiegeplatz", "ImageTiefgang", "ImageOffen",
              "Image1", "Label2", "Label3", "Label4", "Frame1", "Frame2", "Command1", "Command2"})
            QVERIFY2(teil(u"Form1", QString::fromLatin1(name))->isVisible(), name);
    }

    void eintraege()
    {
        QListWidget *l = liste();
        // The sample numbers below are 1-based positions, turned into rows by nummer - 1. For
        // example, 87 is the last row, 86.
        QCOMPARE(l->count(), 87);
        // With sorting off, the rows stay in load order, which is the order the keyboard tests
        // rely on.
        QVERIFY(!l->isSortingEnabled());
        QCOMPARE(l->selectionMode(), QAbstractItemView::SingleSelection);
        const QList<std::pair<int, QString>> stichproben{
            {1, "Bakar (bei Rijeka)"},     {9, "Cres ACI (Insel Cres)"},
            {32, "Novigrad (Istrien)"},    {33, "Novi Vinodolski (Vinodolski Kanal)"},
            {50, "Rabac (Istrien)"},       {51, "Rab ACI (Insel Rab)"},
            {53, "Rivanj (Insel Rivanj)"}, {60, "Skradin ACI (Krka Wasserfälle)"},
            {83, "Zadar Marina Borik"},    {84, "Zadar Iz (Insel Iz)"},
            {87, "Zut ACI (Insel Zut)"}};
        for (const auto &[nummer, text] : stichproben)
            QCOMPARE(l->item(nummer - 1)->text(), text);
        // Entries are plain text: no icon and no check box role on any row.
        for (int i = 0; i < l->count(); ++i) {
            QVERIFY(l->item(i)->icon().isNull());
            QVERIFY(!l->item(i)->data(Qt::CheckStateRole).isValid());
        }
    }

    // texte is in feldtexte order and flaggen in the grouped format of gezeigteFlaggen. In the
    // Rivanj row, "10000" in the middle group means only ImageLeben (index 5) is shown.
    void hafenPerMaus_data()
    {
        QTest::addColumn<QString>("hafen");
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QString>("flaggen");
        QTest::newRow("Cres ACI")
            << "Cres ACI (Insel Cres)"
            << QStringList{"44°57'N   014°24'E", "+385 51 57 16 22", "+385 57 11 25", "450", "5m",
                           "Ganzjährig"}
            << "11111 11111 11111";
        QTest::newRow("Rivanj") << "Rivanj (Insel Rivanj)" << QStringList{"44°09'N   015°02'E",
                                                                          "keine Angaben",
                                                                          "keine Angaben",
                                                                          "keine Angaben",
                                                                          "3m",
                                                                          "Ganzjährig"}
                                << "00000 10000 00000";
        QTest::newRow("Biograd Sangulin")
            << "Biograd Sangulin"
            << QStringList{"keine Angaben", "+385 23 38 50 20", "+385 23 38 49 44", "150",
                           "4,5m",          "Ganzjährig"}
            << "11111 11110 11100";
        QTest::newRow("Zut ACI") << "Zut ACI (Insel Zut)" << QStringList{"43°53,2N   015°17,4'E",
                                                                         "+385 99 47 00 28",
                                                                         "+385 99 47 00 28",
                                                                         "120",
                                                                         "4,5m",
                                                                         "Mitte März bis Ende Okt."}
                                 << "01111 11100 11001";
    }

    // A click shows the harbour, whatever was shown before, and leaves the focus in the list.
    void hafenPerMaus()
    {
        QFETCH(QString, hafen);
        QFETCH(QStringList, texte);
        QFETCH(QString, flaggen);
        // Each harbour is selected from three starting points: nothing shown, Cres ACI with all
        // fifteen pictograms, and Rivanj with only one. Every pictogram therefore has to appear as
        // well as disappear.
        for (const QString &vorher : {QString(), QStringLiteral("Cres ACI (Insel Cres)"),
                                      QStringLiteral("Rivanj (Insel Rivanj)")}) {
            // The window is restarted on each pass, including the first, so the previous selection
            // comes only from the click on vorher. The result of starte is not checked here.
            schliesseAlles();
            starte();
            if (!vorher.isEmpty())
                klickeEintrag(vorher);
            klickeEintrag(hafen);
            QCOMPARE(ausgewaehlt(), QStringList{hafen});
            QCOMPARE(gezeigteTexte(), texte);
            QCOMPARE(gezeigteFlaggen(), flaggen);
            QCOMPARE(QApplication::focusWidget(), liste());
        }
    }

    // A hidden pictogram leaves its place empty; no pictogram moves.
    void piktogrammeBleibenStehen()
    {
        // Geometries are recorded before any selection. After Cres ACI shows all of them and
        // Rivanj hides fourteen, each must still stand where it stood.
        QList<QRect> vorher;
        for (const QString &name : piktogramme)
            vorher << teil(u"Form1", name)->geometry();
        klickeEintrag("Cres ACI (Insel Cres)");
        klickeEintrag("Rivanj (Insel Rivanj)");
        for (qsizetype i = 0; i < piktogramme.size(); ++i)
            QCOMPARE(teil(u"Form1", piktogramme[i])->geometry(), vorher[i]);
    }

    void hafenPerTastatur_data()
    {
        // tasten are pressed one by one with a check after each; getippt is typed afterwards. K(9,
        // Qt::Key_Down) builds a list of nine Down keys, which from no selection lands on row 8,
        // the ninth entry.
        QTest::addColumn<QList<QKeyCombination>>("tasten");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("hafen"); // empty where only the mirroring is checked
        using K = QList<QKeyCombination>;
        QTest::newRow("erstes Abwärts") << K{Qt::Key_Down} << ""
                                        << "Bakar (bei Rijeka)";
        QTest::newRow("neunmal Abwärts") << K(9, Qt::Key_Down) << ""
                                         << "Cres ACI (Insel Cres)";
        QTest::newRow("Ende") << K{Qt::Key_End} << ""
                              << "Zut ACI (Insel Zut)";
        QTest::newRow("Ende, Aufwärts") << K{Qt::Key_End, Qt::Key_Up} << ""
                                        << "Zlarin (Insel Zlarin)";
        QTest::newRow("Ende, Pos1") << K{Qt::Key_End, Qt::Key_Home} << ""
                                    << "Bakar (bei Rijeka)";
        // Page Down rows leave hafen empty because the entry reached depends on how many rows fit
        // on a page. Only the agreement between list and detail area is checked.
        QTest::newRow("Bild ab") << K{Qt::Key_PageDown} << ""
                                 << "";
        QTest::newRow("Bild ab, Bild auf")
            << K{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp} << ""
            << "";
        // Typed text goes through the view's keyboard search, which jumps to the first entry
        // starting with the typed letters. For example, "Cres" reaches "Cres ACI (Insel Cres)".
        QTest::newRow("getippt Rivanj") << K{} << "Rivanj"
                                        << "Rivanj (Insel Rivanj)";
        QTest::newRow("getippt Cres") << K{} << "Cres"
                                      << "Cres ACI (Insel Cres)";
        QTest::newRow("getippt Biograd S") << K{} << "Biograd S"
                                           << "Biograd Sangulin";
    }

    // Every key that changes the selection updates the whole detail area.
    void hafenPerTastatur()
    {
        QFETCH(QList<QKeyCombination>, tasten);
        QFETCH(QString, getippt);
        QFETCH(QString, hafen);
        QListWidget *l = liste();
        // The detail area is checked after each key, so an intermediate selection must also be
        // mirrored, not only the final one.
        for (QKeyCombination t : tasten) {
            QTest::keyClick(l, t.key(), t.keyboardModifiers());
            pruefeSpiegelung();
        }
        // keyClicks sends the letters in quick succession, so the keyboard search treats them as
        // one prefix rather than as separate jumps.
        if (!getippt.isEmpty())
            QTest::keyClicks(l, getippt);
        if (!hafen.isEmpty())
            QCOMPARE(ausgewaehlt(), QStringList{hafen});
        pruefeSpiegelung();
        QCOMPARE(QApplication::focusWidget(), l);
    }

    // Moving step by step through the list shows every harbour on the way.
    void jederSchrittZeigtSeinenHafen()
    {
        QListWidget *l = liste();
        // Starting with no current entry, the first Down selects row 0. So the i-th press selects
        // row i, and the loop visits all 87 rows.
        for (int i = 0; i < l->count(); ++i) {
            QTest::keyClick(l, Qt::Key_Down);
            QCOMPARE(ausgewaehlt(), QStringList{l->item(i)->text()});
            pruefeSpiegelung();
        }
    }

    // Taking the focus selects nothing and changes nothing.
    void fokusAllein()
    {
        QListWidget *l = liste();
        // Tab away and Backtab back returns focus to the list without a key that moves the
        // selection.
        QTest::keyClick(l, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), l);
        QVERIFY(l->selectedItems().isEmpty());
        QVERIFY(!l->currentIndex().isValid());
        QCOMPARE(gezeigteTexte(), ueberschriften);
        QCOMPARE(gezeigteFlaggen(), QStringLiteral("00000 00000 00000"));
    }

    // Neither Ctrl+click nor Ctrl+Space leaves the list without a selection.
    void auswahlBleibt()
    {
        klickeEintrag("Cres ACI (Insel Cres)");
        // The second click on the already selected entry holds Ctrl, which could otherwise toggle
        // the entry off in a single-selection view.
        klickeEintrag("Cres ACI (Insel Cres)", Qt::ControlModifier);
        QCOMPARE(ausgewaehlt(), QStringList{"Cres ACI (Insel Cres)"});
        QTest::keyClick(liste(), Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(ausgewaehlt(), QStringList{"Cres ACI (Insel Cres)"});
        QCOMPARE(gezeigteFlaggen(), QStringLiteral("11111 11111 11111"));
    }

    // A double-click selects as one click does.
    void doppelklick()
    {
        QListWidget *l = liste();
        QListWidgetItem *e = l->findItems("Rivanj (Insel Rivanj)", Qt::MatchExactly).value(0);
        l->scrollToItem(e);
        const QPoint punkt = l->visualItemRect(e).center();
        // The press, release and double-click are all sent at the same point on the visible entry.
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, punkt);
        QCOMPARE(ausgewaehlt(), QStringList{"Rivanj (Insel Rivanj)"});
        QCOMPARE(gezeigteFlaggen(), QStringLiteral("00000 10000 00000"));
        // fenster returns null for a window that is not open. Here neither the legend nor the exit
        // dialog may open.
        QVERIFY(!fenster(u"Form2") && !fenster(u"Dialog"));
    }

    // Scrolling the list changes neither its selection nor the detail area.
    void blaettern()
    {
        klickeEintrag("Bakar (bei Rijeka)");
        const QStringList texte = gezeigteTexte();
        // scrollToBottom moves only the viewport, not the current item, so neither the selection
        // nor the labels may change.
        liste()->scrollToBottom();
        QCOMPARE(ausgewaehlt(), QStringList{"Bakar (bei Rijeka)"});
        QCOMPARE(gezeigteTexte(), texte);
    }

    // The list shows whole rows only, at the top and at the end.
    void ganzeZeilen()
    {
        QListWidget *l = liste();
        // The height of row 0 is taken as the row height for all rows. For example, with 20-pixel
        // rows a 300-pixel viewport passes, but 310 would leave a partial row.
        const int zeile = l->sizeHintForRow(0);
        QCOMPARE(l->viewport()->height() % zeile, 0);
        QCOMPARE(l->visualItemRect(l->item(0)).top(), 0);
        // End scrolls to the last entry; its bottom must meet the viewport's bottom exactly, with
        // no gap and no cut-off row.
        QTest::keyClick(l, Qt::Key_End);
        const QRect letzte = l->visualItemRect(l->item(l->count() - 1));
        QCOMPARE(letzte.bottom(), l->viewport()->rect().bottom());
    }

    void tabulator()
    {
        // Focus starts in the list, as after every start. So the forward cycle is Command1,
        // Command2, back to List1, and then Command1 again.
        const QStringList vorwaerts{"Command1", "Command2", "List1", "Command1"};
        for (const QString &name : vorwaerts) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        // Starts from Command1, where the forward loop ended, and walks the same cycle in reverse.
        const QStringList rueckwaerts{"List1", "Command2", "Command1", "List1"};
        for (const QString &name : rueckwaerts) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    void tasten_data()
    {
        QTest::addColumn<QString>("fokus");
        // The key is stored as an int and cast back to Qt::Key when pressed.
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("oeffnet"); // the window the key opens; empty: none
        QTest::newRow("Enter in der Liste") << "List1" << int(Qt::Key_Return) << "";
        QTest::newRow("Enter im Ziffernblock in der Liste") << "List1" << int(Qt::Key_Enter) << "";
        QTest::newRow("Escape in der Liste") << "List1" << int(Qt::Key_Escape) << "";
        QTest::newRow("Escape auf Legende") << "Command1" << int(Qt::Key_Escape) << "";
        QTest::newRow("Escape auf Beenden") << "Command2" << int(Qt::Key_Escape) << "";
        QTest::newRow("Enter auf Legende") << "Command1" << int(Qt::Key_Return) << "Form2";
        QTest::newRow("Leertaste auf Legende") << "Command1" << int(Qt::Key_Space) << "Form2";
        QTest::newRow("Enter auf Beenden") << "Command2" << int(Qt::Key_Return) << "Dialog";
        QTest::newRow("Leertaste auf Beenden") << "Command2" << int(Qt::Key_Space) << "Dialog";
    }

    // Enter and Space press the focused button; Enter in the list and Escape do nothing.
    void tasten()
    {
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        QFETCH(QString, oeffnet);
        // An entry is selected first so the test can confirm the key left both the selection and
        // the pictograms unchanged.
        klickeEintrag("Rivanj (Insel Rivanj)");
        QWidget *w = teil(u"Form1", fokus);
        // Focus is set directly and the key is sent to the same widget, so Enter and Space reach
        // the button or list under test.
        w->setFocus();
        QTest::keyClick(w, Qt::Key(taste));
        QVERIFY(fenster(u"Form1"));
        // A pointer converted to bool is true only when that window is open. At most one of the
        // two may be open, and only the one named in oeffnet.
        QCOMPARE(bool(fenster(u"Form2")), oeffnet == u"Form2");
        QCOMPARE(bool(fenster(u"Dialog")), oeffnet == u"Dialog");
        QCOMPARE(ausgewaehlt(), QStringList{"Rivanj (Insel Rivanj)"});
        QCOMPARE(gezeigteFlaggen(), QStringLiteral("00000 10000 00000"));
    }

    void kurztasten_data()
    {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("oeffnet");
        // Each of the three focus widgets gets both shortcuts, giving six rows.
        for (const char *fokus : {"List1", "Command1", "Command2"}) {
            QTest::addRow("Alt+L auf %s", fokus) << fokus << int(Qt::Key_L) << "Form2";
            QTest::addRow("Alt+E auf %s", fokus) << fokus << int(Qt::Key_E) << "Dialog";
        }
    }

    // Alt+L opens the legend and Alt+E the exit dialog, wherever the focus is.
    void kurztasten()
    {
        QFETCH(QString, fokus);
        QFETCH(int, taste);
        QFETCH(QString, oeffnet);
        QWidget *w = teil(u"Form1", fokus);
        w->setFocus();
        QTest::keyClick(w, Qt::Key(taste), Qt::AltModifier);
        QTRY_VERIFY(fenster(oeffnet)); // a mnemonic presses its button briefly, as a click does
        // The shortcut must open exactly one window, not one per widget that sees the key.
        QCOMPARE(anzahl(oeffnet), 1);
    }

    void knoepfeMitDerMaus_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("oeffnet");
        QTest::newRow("Legende") << "Command1"
                                 << "Form2";
        QTest::newRow("Programm beenden") << "Command2"
                                          << "Dialog";
    }

    // The other window opens beside the main window, which stays as it was.
    void knoepfeMitDerMaus()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, oeffnet);
        klickeEintrag("Cres ACI (Insel Cres)");
        // mouseClick without a position clicks the centre of the button.
        QTest::mouseClick(teil(u"Form1", knopf), Qt::LeftButton);
        QWidget *f = fenster(oeffnet);
        QVERIFY(f);
        // The other window is not modal, and the main window stays enabled. The list keeps its
        // selection and pictograms.
        QVERIFY(!f->isModal());
        // Activation is processed asynchronously, so QTRY_COMPARE retries until the new window
        // becomes active.
        QTRY_COMPARE(QApplication::activeWindow(), f);
        QVERIFY(fenster(u"Form1")->isEnabled());
        QCOMPARE(ausgewaehlt(), QStringList{"Cres ACI (Insel Cres)"});
        QCOMPARE(gezeigteFlaggen(), QStringLiteral("11111 11111 11111"));
    }

    // Reuses the rows of knoepfeMitDerMaus_data, so both tests cover the same buttons and windows.
    void nochmalDruecken_data() { knoepfeMitDerMaus_data(); }

    // Pressing the button again while its window is open brings that window to the front;
    // there is only ever one of it.
    void nochmalDruecken()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, oeffnet);
        QTest::mouseClick(teil(u"Form1", knopf), Qt::LeftButton);
        QWidget *f = fenster(oeffnet);
        QVERIFY(f);
        // The main window is brought back to the front first. The second press must then move the
        // already open window forward again rather than create another.
        QVERIFY(aktiviere(fenster(u"Form1")));
        QTest::mouseClick(teil(u"Form1", knopf), Qt::LeftButton);
        // The same pointer shows that the open window is reused; anzahl confirms only one of that
        // name exists.
        QCOMPARE(fenster(oeffnet), f);
        QCOMPARE(anzahl(oeffnet), 1);
        QTRY_COMPARE(QApplication::activeWindow(), f);
    }
    // A visible pictogram shows its tooltip; where a hidden one stands, none shows.
    void tooltips()
    {
        klickeEintrag("Rivanj (Insel Rivanj)");
        QWidget *wasser = teil(u"Form1", u"ImageWasser");
        QWidget *leben = teil(u"Form1", u"ImageLeben");
        QVERIFY(!wasser->isVisible());
        QWidget *rahmen = teil(u"Form1", u"Frame2");
        // The hidden pictogram's geometry is in Frame2 coordinates. childAt finds no child there,
        // so the point belongs to Frame2 itself, which has no tooltip of its own.
        QCOMPARE(rahmen->childAt(wasser->geometry().center()), nullptr);
        QVERIFY(rahmen->toolTip().isEmpty());

        const QPoint mitte = leben->rect().center();
        // A tooltip request is sent straight to the visible pictogram with local and global
        // positions, instead of moving the mouse and waiting for hover.
        QHelpEvent frage(QEvent::ToolTip, mitte, leben->mapToGlobal(mitte));
        QApplication::sendEvent(leben, &frage);
        // The tooltip may appear only after events are processed, so QTRY_VERIFY waits for it.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Lebensmittelversorgung"));
        // Hiding the tooltip keeps it from showing over later tests.
        QToolTip::hideText();
    }

    // Closing the main window destroys it; nothing asks for confirmation.
    void schliessen()
    {
        // QPointer becomes null when the widget is destroyed, which is what the final check relies
        // on.
        QPointer<QWidget> f = fenster(u"Form1");
        QVERIFY(f->close());
        // Destruction after close runs through a deferred delete event. Without flushing posted
        // DeferredDelete events, the pointer would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
    }
};

// QTEST_MAIN supplies main, creates the application object and runs every private slot, calling
// init and cleanup around each test.
QTEST_MAIN(TestHauptfenster)
#include "tst_hauptfenster.moc"
