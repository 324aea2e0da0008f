// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows as designed: window settings, every control's kind, place, size and caption,
// creation order, fonts, colours, alignment, pictures, tooltips, pointers and tab order.
#include "bildsatz.h"
#include "dialog.h"
#include "entwurf.h"
#include "fenstertest.h"
#include "form2.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace fenstertest;

namespace {

// The visible caption of the three captioned kinds; any other widget, such as the list, gives an
// empty string, which is what rows without a text expect by default.
QString beschriftung(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *k = qobject_cast<const QPushButton *>(w))
        return k->text();
    if (auto *r = qobject_cast<const QGroupBox *>(w))
        return r->title();
    return {};
}

// The face a control shows: the designed one where the system has it as an outline face; else
// its outline successor, as Windows has it; else the face with the same metrics that the set-up
// installs.
QString gezeigteSchrift(bool serif)
{
    // Candidates in order of preference: the first that is installed and an outline face wins, so
    // a bitmap-only face of the designed name falls through to its successor.
    const QStringList folge = serif ? QStringList{u"Times New Roman"_s}
                                    : QStringList{u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s};
    // QFontDatabase::isSmoothlyScalable is false for bitmap fonts, which is why presence alone is
    // not enough.
    for (const QString &familie : folge) {
        if (QFontDatabase::families().contains(familie) &&
            QFontDatabase::isSmoothlyScalable(familie))
            return familie;
    }
    // Reached only when no candidate qualifies; this name is returned without checking that it is
    // installed, so the comparison in the tests then fails if it is not.
    return serif ? u"Liberation Serif"_s : u"Liberation Sans"_s;
}

// The text colours the labels must carry, compared against their WindowText role.
const QColor blau(0, 0, 192);
const QColor marine(0, 0, 128);
// The tooltip every pictogram of the legend window shares, instead of naming its own meaning.
const QString legendentip =
    QStringLiteral("Hier klicken, um die Bedeutung dieses Symbols zu sehen!");

} // namespace

// Runs against one shared set of windows: initTestCase opens them, every test reads them, and only
// cleanupTestCase closes them, so a test that changes a window must put it back.
class TestEntwurf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The style is set before any window exists, so the fonts and palettes checked below are
        // the ones the windows are built with.
        entwurf::setzeStil();
        starte();
        Form2::zeige();
        Dialog::zeige();
    }
    void cleanupTestCase() { schliesseAlles(); }

    // One row per window: its object name, caption, designed size in twips and the cache key of
    // the icon it must show.
    void fenster_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<qint64>("symbol");
        // Icons are compared by cache key, so the window must carry the very icon data Bildsatz
        // hands out, not merely an equal picture.
        QTest::newRow("Form1") << "Form1"
                               << "Veltrana - Kalvemor" << QSize(10020, 10125)
                               << Bildsatz::fenstersymbol(Fenstersymbol::Leuchtturm).cacheKey();
        QTest::newRow("Form2") << "Form2"
                               << "Legende" << QSize(8370, 6705)
                               << Bildsatz::fenstersymbol(Fenstersymbol::Zeigehand).cacheKey();
        QTest::newRow("Dialog") << "Dialog"
                                << "Programm beenden" << QSize(6030, 2145)
                                << Bildsatz::fenstersymbol(Fenstersymbol::Smiley).cacheKey();
    }

    void fenster()
    {
        QFETCH(QString, name);
        QFETCH(QString, titel);
        QFETCH(QSize, twips);
        QFETCH(qint64, symbol);
        QWidget *f = fenstertest::fenster(name);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), titel);
        // Twips become pixels at 15 twips each, by integer division: 10020 by 10125 gives 668 by
        // 675 for the main window, 6030 by 2145 gives 402 by 143 for the dialog.
        const QSize groesse(twips.width() / 15, twips.height() / 15);
        QCOMPARE(f->size(), groesse);
        // Minimum and maximum equal to the size make the window fixed: it cannot be resized.
        QCOMPARE(f->minimumSize(), groesse);
        QCOMPARE(f->maximumSize(), groesse);
        QCOMPARE(f->windowIcon().cacheKey(), symbol);

        // A window of its own, without an owner, with a close box and no minimise or maximise box.
        QCOMPARE(f->windowType(), Qt::Window);
        // No parent widget means the window has no owner window and gets its own taskbar entry.
        QVERIFY(!f->parentWidget());
        const Qt::WindowFlags flags = f->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Without CustomizeWindowHint Qt adds its default title-bar buttons, so the two negative
        // checks below would fail.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Every window keeps the program running while it is open.
        QVERIFY(f->testAttribute(Qt::WA_QuitOnClose));
        // Closing destroys the window; this is why schliesseAlles has to deliver the deferred
        // deletions.
        QVERIFY(f->testAttribute(Qt::WA_DeleteOnClose));

        const QRect schirm = f->screen()->geometry();
        const QRect rahmen = f->frameGeometry();
        // The frame, not the client area, is centred on the window's own screen; the halving
        // rounds down, e.g. a 680-pixel frame on a 1920-pixel screen at x 0 starts at 620.
        QCOMPARE(rahmen.x(), schirm.x() + (schirm.width() - rahmen.width()) / 2);
        QCOMPARE(rahmen.y(), schirm.y() + (schirm.height() - rahmen.height()) / 2);

        const QFont schrift = f->font();
        // QFontInfo reports the face actually matched, so a substituted face shows here rather
        // than the requested family.
        QCOMPARE(QFontInfo(schrift).family(), gezeigteSchrift(false));
        QCOMPARE(QFontInfo(schrift).pixelSize(), 11);
        QVERIFY(!QFontInfo(schrift).bold());
    }

    // One row per control: window, object name, class, parent's object name, geometry relative to
    // that parent and caption.
    void steuerelemente_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QRect>("lage");
        QTest::addColumn<QString>("text");
        // The row is named after window and control, e.g. "Form1 Frame2"; the caption defaults to
        // empty for pictures and the list.
        const auto zeile = [](const char *fenster, const char *name, const char *art,
                              const char *in, QRect lage, const QString &text = {}) {
            QTest::addRow("%s %s", fenster, name) << fenster << name << art << in << lage << text;
        };
        // The frame's rectangle in pixels is 24, 424, 609, 153, each twips value divided by 15.
        zeile("Form1", "Frame2", "QGroupBox", "Form1", twips(360, 6360, 9135, 2295),
              "Infrastruktur");
        // Controls inside a frame are placed in the frame's own coordinates; each pictogram is a
        // 50-pixel square, and neighbours lie 840 twips, 56 pixels, apart.
        zeile("Form1", "ImageWasser", "QLabel", "Frame2", twips(360, 360, 750, 750));
        zeile("Form1", "ImageStrom", "QLabel", "Frame2", twips(1200, 360, 750, 750));
        zeile("Form1", "ImageRest", "QLabel", "Frame2", twips(2040, 360, 750, 750));
        zeile("Form1", "ImageKaffee", "QLabel", "Frame2", twips(2880, 360, 750, 750));
        zeile("Form1", "ImageLeben", "QLabel", "Frame2", twips(3720, 360, 750, 750));
        zeile("Form1", "ImageWC", "QLabel", "Frame2", twips(4560, 360, 750, 750));
        zeile("Form1", "ImageDusche", "QLabel", "Frame2", twips(5400, 360, 750, 750));
        zeile("Form1", "ImagePark", "QLabel", "Frame2", twips(6240, 360, 750, 750));
        zeile("Form1", "ImageWasch", "QLabel", "Frame2", twips(7080, 360, 750, 750));
        zeile("Form1", "ImageWetter", "QLabel", "Frame2", twips(7920, 360, 750, 750));
        zeile("Form1", "ImageWerkstatt", "QLabel", "Frame2", twips(2880, 1320, 750, 750));
        zeile("Form1", "ImageTank", "QLabel", "Frame2", twips(3720, 1320, 750, 750));
        zeile("Form1", "ImageKran", "QLabel", "Frame2", twips(4560, 1320, 750, 750));
        zeile("Form1", "ImageSlip", "QLabel", "Frame2", twips(5400, 1320, 750, 750));
        zeile("Form1", "Command2", "QPushButton", "Form1", twips(5040, 9000, 1695, 495),
              "Programm b&eenden");
        zeile("Form1", "Command1", "QPushButton", "Form1", twips(3120, 9000, 1695, 495),
              "&Legende");
        zeile("Form1", "Frame1", "QGroupBox", "Form1", twips(360, 5040, 3615, 975), "Koordinatien");
        zeile("Form1", "Label1", "QLabel", "Frame1", twips(360, 360, 2865, 375), "Koordinaten");
        // The list has no caption of its own, so beschriftung gives the empty default.
        zeile("Form1", "List1", "QListWidget", "Form1", twips(360, 1920, 3615, 2940));
        zeile("Form1", "Label4", "QLabel", "Form1", twips(600, 9720, 8655, 255),
              "Alle Angaben ohne Gewähr - genaue Informationen entnehmen Sie bitte dem "
              "aktuellen Hafenhandbuch!");
        zeile("Form1", "ImageACI", "QLabel", "Form1", twips(360, 240, 1260, 1170));
        zeile("Form1", "LabelOffen", "QLabel", "Form1", twips(5280, 5520, 4320, 300),
              "Öffnungszeiten");
        zeile("Form1", "ImageOffen", "QLabel", "Form1", twips(4320, 5280, 750, 750));
        zeile("Form1", "LabelTiefgang", "QLabel", "Form1", twips(5280, 4680, 4320, 300),
              "max. Wassertiefe");
        zeile("Form1", "LabelLiegeplatz", "QLabel", "Form1", twips(5280, 3840, 4320, 300),
              "Liegeplatzkapazität");
        zeile("Form1", "LabelFax", "QLabel", "Form1", twips(5280, 3000, 4320, 300), "Telefax");
        zeile("Form1", "LabelTel", "QLabel", "Form1", twips(5280, 2160, 4320, 300), "Telefon");
        zeile("Form1", "ImageTiefgang", "QLabel", "Form1", twips(4320, 4440, 750, 750));
        zeile("Form1", "ImageLiegeplatz", "QLabel", "Form1", twips(4320, 3600, 750, 750));
        zeile("Form1", "ImageFax", "QLabel", "Form1", twips(4320, 2760, 750, 750));
        zeile("Form1", "ImageTelefon", "QLabel", "Form1", twips(4320, 1920, 750, 750));
        zeile("Form1", "Label3", "QLabel", "Form1", twips(2640, 960, 4935, 255),
              "Verson 1.02 - Hafenführer Kroatien - 2006");
        zeile("Form1", "Label2", "QLabel", "Form1", twips(2580, 480, 5055, 495), "Veltrana");
        zeile("Form1", "Image1", "QLabel", "Form1", twips(8520, 240, 1155, 1155));

        // Names repeat across windows, e.g. Command1 and Label1, so each row is looked up within
        // its window.
        zeile("Form2", "Command1", "QPushButton", "Form2", twips(4800, 5640, 2655, 495),
              "Legende be&enden");
        zeile("Form2", "Frame1", "QGroupBox", "Form2", twips(3360, 3720, 3855, 975), "Bedeutung");
        zeile("Form2", "LabelSymbol", "QLabel", "Frame1", twips(240, 360, 3405, 375));
        zeile("Form2", "Image1", "QLabel", "Form2", twips(7080, 240, 1155, 1155));
        zeile("Form2", "Label1", "QLabel", "Form2", twips(2160, 720, 4335, 615),
              "Um die Bedeutung des Symbols zu sehen - einfach anklicken!");
        zeile("Form2", "imgLiegeplatz", "QLabel", "Form2", twips(720, 1680, 750, 750));
        zeile("Form2", "imgOeffnungszeit", "QLabel", "Form2", twips(1560, 1680, 750, 750));
        zeile("Form2", "imgTelefon", "QLabel", "Form2", twips(2400, 1680, 750, 750));
        zeile("Form2", "imgFax", "QLabel", "Form2", twips(3240, 1680, 750, 750));
        zeile("Form2", "imgParkplatz", "QLabel", "Form2", twips(4080, 1680, 750, 750));
        zeile("Form2", "imgWC", "QLabel", "Form2", twips(4920, 1680, 750, 750));
        zeile("Form2", "imgDusche", "QLabel", "Form2", twips(5760, 1680, 750, 750));
        zeile("Form2", "imgTiefgang", "QLabel", "Form2", twips(6600, 1680, 750, 750));
        zeile("Form2", "imgRestaurant", "QLabel", "Form2", twips(720, 2760, 750, 750));
        zeile("Form2", "imgKaffee", "QLabel", "Form2", twips(1560, 2760, 750, 750));
        zeile("Form2", "imgLebensmittel", "QLabel", "Form2", twips(2400, 2760, 750, 750));
        zeile("Form2", "imgWasseranschluss", "QLabel", "Form2", twips(3240, 2760, 750, 750));
        zeile("Form2", "imgStrom", "QLabel", "Form2", twips(4080, 2760, 750, 750));
        zeile("Form2", "imgTankstelle", "QLabel", "Form2", twips(4920, 2760, 750, 750));
        zeile("Form2", "imgWaescherei", "QLabel", "Form2", twips(5760, 2760, 750, 750));
        zeile("Form2", "imgWetter", "QLabel", "Form2", twips(6600, 2760, 750, 750));
        zeile("Form2", "imgKran", "QLabel", "Form2", twips(720, 3840, 750, 750));
        zeile("Form2", "imgSlipstelle", "QLabel", "Form2", twips(1560, 3840, 750, 750));
        zeile("Form2", "imgWerkstatt", "QLabel", "Form2", twips(2400, 3840, 750, 750));

        zeile("Dialog", "AbbrechenButton", "QPushButton", "Dialog", twips(1440, 1560, 1455, 375),
              "A&bbrechen");
        zeile("Dialog", "OKButton", "QPushButton", "Dialog", twips(3240, 1560, 1455, 375),
              "B&eenden");
        zeile("Dialog", "Label1", "QLabel", "Dialog", twips(420, 240, 5175, 975),
              "Wir hoffen, das Programm \"Veltrana\" war Ihnen bei Ihrer Törnplanung eine Hilfe "
              "- sollten Ihnen Ungenauigkeiten oder Änderungen aufgefallen sein, teilen Sie uns "
              "dies bitte mit - Vielen Dank!");
    }

    void steuerelemente()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        QFETCH(QString, art);
        QFETCH(QString, in);
        QFETCH(QRect, lage);
        QFETCH(QString, text);
        // findChild searches the whole window recursively, so a control inside a frame is found by
        // window and name alone; the parent check then fixes where it sits.
        QWidget *w = teil(fenster, name);
        QVERIFY(w);
        // inherits() also accepts subclasses, so a control may be of a class derived from the one
        // named.
        QVERIFY(w->inherits(art.toLatin1()));
        QCOMPARE(w->parentWidget()->objectName(), in);
        // geometry() is relative to the parent widget, which matches the twips given relative to
        // the container.
        QCOMPARE(w->geometry(), lage);
        QCOMPARE(beschriftung(w), text);
    }

    // Each row names a window, a container in it and the object names of that container's widget
    // children in the expected order.
    void erzeugungsreihenfolge_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("behaelter");
        QTest::addColumn<QStringList>("kinder");
        QTest::newRow("Form1") << "Form1"
                               << "Form1"
                               << QStringList{"Frame2",        "Command2",        "Command1",
                                              "Frame1",        "List1",           "Label4",
                                              "ImageACI",      "LabelOffen",      "ImageOffen",
                                              "LabelTiefgang", "LabelLiegeplatz", "LabelFax",
                                              "LabelTel",      "ImageTiefgang",   "ImageLiegeplatz",
                                              "ImageFax",      "ImageTelefon",    "Label3",
                                              "Label2",        "Image1"};
        QTest::newRow("Form1 Frame2")
            << "Form1"
            << "Frame2" << QStringList{"ImageSlip",   "ImageKran",     "ImageTank", "ImageWetter",
                                       "ImageWasch",  "ImageKaffee",   "ImagePark", "ImageDusche",
                                       "ImageWC",     "ImageLeben",    "ImageRest", "ImageStrom",
                                       "ImageWasser", "ImageWerkstatt"};
        QTest::newRow("Form1 Frame1") << "Form1"
                                      << "Frame1" << QStringList{"Label1"};
        QTest::newRow("Form2")
            << "Form2"
            << "Form2"
            << QStringList{
                   "Command1",         "Frame1",        "Image1",          "Label1",
                   "imgWetter",        "imgWerkstatt",  "imgWC",           "imgWasseranschluss",
                   "imgWaescherei",    "imgTiefgang",   "imgTelefon",      "imgTankstelle",
                   "imgStrom",         "imgSlipstelle", "imgRestaurant",   "imgParkplatz",
                   "imgOeffnungszeit", "imgLiegeplatz", "imgLebensmittel", "imgKran",
                   "imgKaffee",        "imgFax",        "imgDusche"};
        QTest::newRow("Form2 Frame1") << "Form2"
                                      << "Frame1" << QStringList{"LabelSymbol"};
        QTest::newRow("Dialog") << "Dialog"
                                << "Dialog" << QStringList{"AbbrechenButton", "OKButton", "Label1"};
    }

    // Creation order is also the stacking order: a later control lies over an earlier one.
    void erzeugungsreihenfolge()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, behaelter);
        QFETCH(QStringList, kinder);
        QWidget *f = fenstertest::fenster(fenster);
        QVERIFY(f);
        // A container named like the window stands for the window itself.
        QWidget *b = behaelter == fenster ? f : teil(fenster, behaelter);
        QVERIFY(b);
        QStringList namen;
        // QObject::children() keeps the order in which children were added, and QWidget::raise and
        // lower move a child within that list, so it reads from bottom to top; non-widget children
        // such as layouts are skipped.
        for (QObject *kind : b->children())
            if (kind->isWidgetType())
                namen << kind->objectName();
        QCOMPARE(namen, kinder);
    }

    // One row per captioned control: whether it shows the serif face, its pixel size and whether
    // it is bold.
    void schriften_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("serif");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<bool>("fett");
        const auto zeile = [](const char *fenster, const char *name, bool serif, int pixel,
                              bool fett) {
            QTest::addRow("%s %s", fenster, name) << fenster << name << serif << pixel << fett;
        };
        zeile("Form1", "Label1", false, 16, true);
        zeile("Form1", "LabelTel", false, 16, true);
        zeile("Form1", "LabelFax", false, 16, true);
        zeile("Form1", "LabelLiegeplatz", false, 16, true);
        zeile("Form1", "LabelTiefgang", false, 16, true);
        zeile("Form1", "LabelOffen", false, 16, true);
        zeile("Form1", "List1", false, 13, false);
        // The only serif control is the title label, at 24 pixels bold.
        zeile("Form1", "Label2", true, 24, true);
        zeile("Form1", "Label3", false, 11, false);
        zeile("Form1", "Label4", false, 11, false);
        zeile("Form1", "Frame1", false, 11, false);
        zeile("Form1", "Frame2", false, 11, false);
        zeile("Form1", "Command1", false, 11, false);
        zeile("Form1", "Command2", false, 11, false);
        zeile("Form2", "LabelSymbol", false, 16, true);
        zeile("Form2", "Label1", false, 16, true);
        zeile("Form2", "Frame1", false, 11, false);
        zeile("Form2", "Command1", false, 11, false);
        // The dialog's message uses 13 pixels while its buttons keep the window's 11.
        zeile("Dialog", "Label1", false, 13, false);
        zeile("Dialog", "OKButton", false, 11, false);
        zeile("Dialog", "AbbrechenButton", false, 11, false);
    }

    // "MS Sans Serif" and "Times New Roman" where the system has them; else the faces with the
    // same metrics that the set-up installs stand in for them.
    void schriften()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        QFETCH(bool, serif);
        QFETCH(int, pixel);
        QFETCH(bool, fett);
        QWidget *w = teil(fenster, name);
        QVERIFY(w);
        const QFontInfo info(w->font());
        QCOMPARE(info.family(), gezeigteSchrift(serif));
        QCOMPARE(info.pixelSize(), pixel);
        QCOMPARE(info.bold(), fett);
    }

    // One row per text label: whether it is centred horizontally and which text colour it must
    // have.
    void beschriftungen_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("zentriert");
        QTest::addColumn<QColor>("farbe"); // invalid: the window's own text colour
        const auto zeile = [](const char *fenster, const char *name, bool zentriert,
                              const QColor &farbe) {
            QTest::addRow("%s %s", fenster, name) << fenster << name << zentriert << farbe;
        };
        zeile("Form1", "Label1", true, blau);
        zeile("Form1", "LabelTel", false, blau);
        zeile("Form1", "LabelFax", false, blau);
        zeile("Form1", "LabelLiegeplatz", false, blau);
        zeile("Form1", "LabelTiefgang", false, blau);
        zeile("Form1", "LabelOffen", false, blau);
        zeile("Form1", "Label2", true, marine);
        // An invalid colour here means the label inherits the application's text colour instead of
        // carrying its own.
        zeile("Form1", "Label3", true, {});
        zeile("Form1", "Label4", true, {});
        zeile("Form2", "LabelSymbol", true, marine);
        zeile("Form2", "Label1", true, marine);
        zeile("Dialog", "Label1", true, {});
    }

    // Labels keep their size, wrap at blanks, cut off what falls below them, paint their own
    // background, show their text as it is and never take the focus.
    void beschriftungen()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        QFETCH(bool, zentriert);
        QFETCH(QColor, farbe);
        auto *l = teil<QLabel>(fenster, name);
        QVERIFY(l);
        // An exact comparison, so the alignment holds no vertical flag other than AlignTop.
        QCOMPARE(l->alignment(), Qt::AlignTop | (zentriert ? Qt::AlignHCenter : Qt::AlignLeft));
        QVERIFY(l->wordWrap());
        QCOMPARE(l->textFormat(), Qt::PlainText);
        // With autoFillBackground the label paints its rectangle before its text, covering
        // whatever lies beneath in the stacking order.
        QVERIFY(l->autoFillBackground());
        QCOMPARE(l->frameShape(), QFrame::NoFrame);
        QCOMPARE(l->focusPolicy(), Qt::NoFocus);
        // With no colour designed, the label must show the application palette's text colour, so a
        // stray palette change on it fails here.
        QCOMPARE(l->palette().color(QPalette::WindowText),
                 farbe.isValid() ? farbe : QApplication::palette().color(QPalette::WindowText));
        // The filled background must be the window's own Window colour, so a label blends with its
        // window rather than standing out.
        QCOMPARE(l->palette().color(l->backgroundRole()),
                 l->window()->palette().color(QPalette::Window));
    }

    // One row per picture label: the cache key of the pixmap it must show, its tooltip, and
    // whether it shows the question-mark pointer.
    void bilder_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("bild");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<bool>("fragezeiger");
        // The pointer flag defaults to false; only the legend's pictograms pass true.
        const auto zeile = [](const char *fenster, const char *name, const QPixmap &bild,
                              const QString &tooltip, bool fragezeiger = false) {
            QTest::addRow("%s %s", fenster, name)
                << fenster << name << bild.cacheKey() << tooltip << fragezeiger;
        };
        using enum Infrastruktur;
        using namespace Bildsatz;
        zeile("Form1", "ImageWerkstatt", bild(Werkstatt), "Werkstatt");
        zeile("Form1", "ImageWasser", bild(Wasser), "Wasserversorgung");
        zeile("Form1", "ImageStrom", bild(Strom), "Stromversorgung");
        zeile("Form1", "ImageRest", bild(Rest), "Restaurant");
        zeile("Form1", "ImageKaffee", bild(Kaffee), "Kaffeehaus");
        zeile("Form1", "ImageLeben", bild(Leben), "Lebensmittelversorgung");
        zeile("Form1", "ImageWC", bild(WC), "Toiletten");
        zeile("Form1", "ImageDusche", bild(Dusche), "Duschen");
        zeile("Form1", "ImagePark", bild(Park), "Parkplätze");
        zeile("Form1", "ImageWasch", bild(Wasch), "Wäscherei");
        zeile("Form1", "ImageWetter", bild(Wetter), "Wetterbericht");
        zeile("Form1", "ImageTank", bild(Tank), "Treibstoffversorgung");
        zeile("Form1", "ImageKran", bild(Kran), "Kran oder Travellift");
        zeile("Form1", "ImageSlip", bild(Slip), "Slipstelle");
        zeile("Form1", "ImageACI", bild(ACI), "Im Verband der \"ACI-Marinas\"");
        zeile("Form1", "ImageTelefon", bild(Feldsymbol::Telefon), "Telefon");
        zeile("Form1", "ImageFax", bild(Feldsymbol::Fax), "Telefax");
        zeile("Form1", "ImageLiegeplatz", bild(Feldsymbol::Liegeplatz), "Liegeplätze");
        zeile("Form1", "ImageTiefgang", bild(Feldsymbol::Tiefgang), "Maximale Wassertiefe");
        zeile("Form1", "ImageOffen", bild(Feldsymbol::Offen), "Öffnungszeiten");
        // The emblem has no tooltip, compared against an empty string.
        zeile("Form1", "Image1", emblem(), {});

        zeile("Form2", "imgWerkstatt", bild(Werkstatt), legendentip, true);
        zeile("Form2", "imgWasseranschluss", bild(Wasser), legendentip, true);
        zeile("Form2", "imgStrom", bild(Strom), legendentip, true);
        zeile("Form2", "imgRestaurant", bild(Rest), legendentip, true);
        zeile("Form2", "imgKaffee", bild(Kaffee), legendentip, true);
        zeile("Form2", "imgLebensmittel", bild(Leben), legendentip, true);
        zeile("Form2", "imgWC", bild(WC), legendentip, true);
        zeile("Form2", "imgDusche", bild(Dusche), legendentip, true);
        zeile("Form2", "imgParkplatz", bild(Park), legendentip, true);
        zeile("Form2", "imgWaescherei", bild(Wasch), legendentip, true);
        zeile("Form2", "imgWetter", bild(Wetter), legendentip, true);
        zeile("Form2", "imgTankstelle", bild(Tank), legendentip, true);
        zeile("Form2", "imgKran", bild(Kran), legendentip, true);
        zeile("Form2", "imgSlipstelle", bild(Slip), legendentip, true);
        zeile("Form2", "imgTelefon", bild(Feldsymbol::Telefon), legendentip, true);
        zeile("Form2", "imgFax", bild(Feldsymbol::Fax), legendentip, true);
        zeile("Form2", "imgLiegeplatz", bild(Feldsymbol::Liegeplatz), legendentip, true);
        zeile("Form2", "imgTiefgang", bild(Feldsymbol::Tiefgang), legendentip, true);
        zeile("Form2", "imgOeffnungszeit", bild(Feldsymbol::Offen), legendentip, true);
        // The legend window shows the same emblem as the main window, so both rows expect one
        // cache key.
        zeile("Form2", "Image1", emblem(), {});
    }

    // Each picture is the shared one of its key, at its stored size, unscaled and unframed. It is
    // decoded when first shown: the main window's pictograms stay hidden, and without their
    // pictures, until a harbour needs them.
    void bilder()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        QFETCH(qint64, bild);
        QFETCH(QString, tooltip);
        QFETCH(bool, fragezeiger);
        auto *b = teil<QLabel>(fenster, name);
        QVERIFY(b);
        // A picture is null exactly while the label is hidden, so hidden pictograms still carry no
        // decoded image.
        const bool versteckt = b->isHidden();
        QCOMPARE(b->pixmap().isNull(), versteckt);
        // Showing the label triggers decoding, after which the shared pixmap's key must match.
        b->show();
        QCOMPARE(b->pixmap().cacheKey(), bild);
        // The earlier visibility is restored, so later tests see the main window as it was; the
        // decoded picture stays.
        b->setHidden(versteckt);
        // An unscaled picture at its stored size makes the label exactly as large as the pixmap,
        // which also has to match the designed 50-pixel rectangle.
        QCOMPARE(b->size(), b->pixmap().size());
        QVERIFY(!b->hasScaledContents());
        QCOMPARE(b->frameShape(), QFrame::NoFrame);
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b->toolTip(), tooltip);
        // WA_SetCursor is set only when a cursor was set on the label itself; without it the label
        // inherits the arrow.
        QCOMPARE(b->testAttribute(Qt::WA_SetCursor), fragezeiger);
        QCOMPARE(b->cursor().shape(), fragezeiger ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    }

    // One row per push button in the three windows.
    void knoepfe_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("name");
        QTest::newRow("Form1 Command1") << "Form1"
                                        << "Command1";
        QTest::newRow("Form1 Command2") << "Form1"
                                        << "Command2";
        QTest::newRow("Form2 Command1") << "Form2"
                                        << "Command1";
        QTest::newRow("Dialog OKButton") << "Dialog"
                                         << "OKButton";
        QTest::newRow("Dialog AbbrechenButton") << "Dialog"
                                                << "AbbrechenButton";
    }

    // No window has a default button.
    void knoepfe()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        auto *k = teil<QPushButton>(fenster, name);
        QVERIFY(k);
        // No button is default, so pressing Enter anywhere in a window triggers nothing unless a
        // button has the focus.
        QVERIFY(!k->isDefault());
        // StrongFocus lets a button take the focus both by Tab and by click.
        QCOMPARE(k->focusPolicy(), Qt::StrongFocus);
    }

    // One row per window: the expected tab order of its focusable controls, beginning with a
    // chosen one.
    void tabreihenfolge_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QStringList>("reihe");
        QTest::newRow("Form1") << "Form1" << QStringList{"List1", "Command1", "Command2"};
        QTest::newRow("Form2") << "Form2" << QStringList{"Command1"};
        QTest::newRow("Dialog") << "Dialog" << QStringList{"OKButton", "AbbrechenButton"};
    }

    // The controls that can take the focus, in the window's focus chain from the first of them
    // round again; frames, labels and pictures never take it.
    void tabreihenfolge()
    {
        QFETCH(QString, fenster);
        QFETCH(QStringList, reihe);
        QWidget *f = fenstertest::fenster(fenster);
        QVERIFY(f);
        QStringList kette;
        // Walks the window's focus chain once round, from the widget after the window back to it,
        // keeping only widgets that take the focus by Tab, so labels and frames drop out.
        for (QWidget *w = f->nextInFocusChain(); w != f; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                kette << w->objectName();
        // The chain's start depends on Qt, so it is rotated to begin at the expected first
        // control: a chain Command1, Command2, List1 with List1 at position 2 becomes List1,
        // Command1, Command2.
        const auto anfang = kette.indexOf(reihe.first());
        // If the first expected control is not in the chain at all, the test fails here instead of
        // comparing a meaningless rotation.
        QVERIFY(anfang >= 0);
        QCOMPARE(kette.mid(anfang) + kette.mid(0, anfang), reihe);
    }
};

// Creates the application object and runs the private slots in declaration order, each data
// function before its test.
QTEST_MAIN(TestEntwurf)
#include "tst_entwurf.moc"
