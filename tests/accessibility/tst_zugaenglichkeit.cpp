// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns about the three windows: Qt's accessibility tree, which the AT-SPI
// bridge hands on, walked from each window as a screen reader walks it.
#include "dialog.h"
#include "entwurf.h"
#include "fenstertest.h"
#include "form2.h"
#include "hafenkatalog.h"

#include <QAccessible>
#include <QListWidget>
#include <QTest>

using namespace fenstertest;

namespace {

// The node for the object named `name` in the tree under `wurzel`, or nullptr.
QAccessibleInterface *knoten(QAccessibleInterface *wurzel, QStringView name)
{
    if (wurzel->object() && wurzel->object()->objectName() == name)
        return wurzel;
    for (int i = 0; i < wurzel->childCount(); ++i) {
        if (QAccessibleInterface *k = knoten(wurzel->child(i), name))
            return k;
    }
    return nullptr;
}

QAccessibleInterface *wurzel(QStringView fensterName)
{
    QWidget *f = fenster(fensterName);
    return f ? QAccessible::queryAccessibleInterface(f) : nullptr;
}

// A control's node in its window's tree; the window's own node for an empty name.
QAccessibleInterface *knoten(QStringView fensterName, QStringView name)
{
    QAccessibleInterface *w = wurzel(fensterName);
    return !w || name.isEmpty() ? w : knoten(w, name);
}

void sammle(QAccessibleInterface *wurzel, QList<QAccessibleInterface *> &alle)
{
    alle << wurzel;
    for (int i = 0; i < wurzel->childCount(); ++i)
        sammle(wurzel->child(i), alle);
}

QList<QAccessibleInterface *> alleKnoten(QStringView fensterName)
{
    QList<QAccessibleInterface *> alle;
    sammle(wurzel(fensterName), alle);
    return alle;
}

QString name(const QAccessibleInterface *k) { return k->text(QAccessible::Name); }
QString beschreibung(const QAccessibleInterface *k) { return k->text(QAccessible::Description); }

const QStringList fensterNamen{"Form1", "Form2", "Dialog"};

// The six detail labels in the order of the harbour's texts, each with the caption it shows
// until a harbour is selected and the control that labels it.
struct Feld {
    QString label;
    QString ueberschrift;
    QStringView Hafen::*text;
    QString beschriftung;
};
const QList<Feld> felder{
    {"Label1", "Koordinaten", &Hafen::Koordinaten, "Frame1"},
    {"LabelTel", "Telefon", &Hafen::Tel, "ImageTelefon"},
    {"LabelFax", "Telefax", &Hafen::Fax, "ImageFax"},
    {"LabelLiegeplatz", "Liegeplatzkapazität", &Hafen::Liegeplatz, "ImageLiegeplatz"},
    {"LabelTiefgang", "max. Wassertiefe", &Hafen::Tiefgang, "ImageTiefgang"},
    {"LabelOffen", "Öffnungszeiten", &Hafen::Offen, "ImageOffen"},
};

// The names of the controls that label a node for screen readers.
QStringList beschriftungen(QAccessibleInterface *k)
{
    QStringList namen;
    for (const auto &[andere, art] : k->relations(QAccessible::Label))
        namen << andere->object()->objectName();
    return namen;
}

bool bietetDruck(QAccessibleInterface *k)
{
    return k->actionInterface() &&
           k->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Selects a harbour as a user does, with the list's keys; none for an empty name.
void waehle(const QString &hafen)
{
    auto *liste = teil<QListWidget>(u"Form1", u"List1");
    QVERIFY(liste);
    liste->setFocus();
    if (hafen.isEmpty())
        return;
    const int zeile = int(Hafenkatalog::namen().indexOf(hafen));
    QVERIFY(zeile >= 0);
    QTest::keyClick(liste, Qt::Key_Home);
    for (int i = 0; i < zeile; ++i)
        QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(liste->currentItem()->text(), hafen);
}

// Whether the tree answers a point in the middle of the control with the control's node, as it
// does for a screen reader following the mouse.
bool stehtAmPlatz(QAccessibleInterface *k)
{
    auto *w = static_cast<QWidget *>(k->object());
    const QPoint mitte = w->mapToGlobal(w->rect().center());
    return k->parent()->childAt(mitte.x(), mitte.y()) == k;
}

} // namespace

class TestZugaenglichkeit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { entwurf::setzeStil(); }
    void init();
    void cleanup() { schliesseAlles(); }

    void namen_data();
    void namen();
    void jederKnotenHatEinenNamen_data();
    void jederKnotenHatEinenNamen();
    void eintraege_data() { auswahlZeilen(); }
    void eintraege();
    void piktogramme_data() { auswahlZeilen(); }
    void piktogramme();
    void feldtexte_data() { auswahlZeilen(); }
    void feldtexte();
    void legendenBedeutung_data();
    void legendenBedeutung();
    void druckbar_data();
    void druckbar();
    void tastatur_data();
    void tastatur();

private:
    static void auswahlZeilen();
};

void TestZugaenglichkeit::init()
{
    starte();
    Form2::zeige();
    Dialog::zeige();
}

void TestZugaenglichkeit::namen_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("rolle");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschreibung");

    const auto zeile = [](const QString &fenster, const QString &control, QAccessible::Role rolle,
                          const QString &name, const QString &beschreibung) {
        QTest::addRow("%s %s", qPrintable(fenster), qPrintable(control))
            << fenster << control << int(rolle) << name << beschreibung;
    };
    zeile("Form1", "", QAccessible::Window, "Veltrana - Kalvemor", "");
    zeile("Form2", "", QAccessible::Window, "Legende", "");
    zeile("Dialog", "", QAccessible::Dialog, "Programm beenden", "");

    // A pictogram of the main window is named by its tooltip, which Qt also tells as its
    // description; a pictogram of the legend is named alike and described by its meaning.
    const auto piktogramm = [&](const Symbol &s) {
        zeile("Form1", s.hauptfenster.toString(), QAccessible::Graphic, s.tooltip.toString(),
              s.tooltip.toString());
        if (!s.legende.isNull())
            zeile("Form2", s.legende.toString(), QAccessible::Graphic, s.tooltip.toString(),
                  s.bedeutung.toString());
    };
    for (Infrastruktur k : alleInfrastrukturen)
        piktogramm(symbol(k));
    for (Feldsymbol k : alleFeldsymbole)
        piktogramm(symbol(k));
    zeile("Form1", "Image1", QAccessible::Graphic, "Kalvemor", "");
    zeile("Form2", "Image1", QAccessible::Graphic, "Kalvemor", "");

    // Until a harbour is selected, each detail label shows, and is named by, its caption; the
    // meaning in the legend shows nothing until a pictogram is clicked and is named by its
    // frame meanwhile.
    for (const Feld &f : felder)
        zeile("Form1", f.label, QAccessible::StaticText, f.ueberschrift, "");
    zeile("Form2", "LabelSymbol", QAccessible::StaticText, "Bedeutung", "");

    zeile("Form1", "List1", QAccessible::List, "Häfen und Marinas", "");
    zeile("Form1", "Frame1", QAccessible::Grouping, "Koordinatien", "");
    zeile("Form1", "Frame2", QAccessible::Grouping, "Infrastruktur", "");
    zeile("Form2", "Frame1", QAccessible::Grouping, "Bedeutung", "");
    zeile("Form1", "Command1", QAccessible::Button, "Legende", "");
    zeile("Form1", "Command2", QAccessible::Button, "Programm beenden", "");
    zeile("Form2", "Command1", QAccessible::Button, "Legende beenden", "");
    zeile("Dialog", "OKButton", QAccessible::Button, "Beenden", "");
    zeile("Dialog", "AbbrechenButton", QAccessible::Button, "Abbrechen", "");

    // The other labels are named by their text.
    zeile("Form1", "Label2", QAccessible::StaticText, "Veltrana", "");
    zeile("Form2", "Label1", QAccessible::StaticText,
          "Um die Bedeutung des Symbols zu sehen - einfach anklicken!", "");
}

void TestZugaenglichkeit::namen()
{
    QFETCH(QString, fenster);
    QFETCH(QString, control);
    QFETCH(int, rolle);
    QFETCH(QString, name);
    QFETCH(QString, beschreibung);

    QAccessibleInterface *k = knoten(fenster, control);
    QVERIFY2(k, "nicht im Baum der Zugänglichkeit");
    QCOMPARE(int(k->role()), rolle);
    QCOMPARE(::name(k), name);
    QCOMPARE(::beschreibung(k), beschreibung);
}

void TestZugaenglichkeit::jederKnotenHatEinenNamen_data()
{
    QTest::addColumn<QString>("fenster");
    for (const QString &f : fensterNamen)
        QTest::newRow(qPrintable(f)) << f;
}

// Whatever a window holds, itself, the program's controls and the list's entries, a screen
// reader has a name to say for it.
void TestZugaenglichkeit::jederKnotenHatEinenNamen()
{
    QFETCH(QString, fenster);

    QStringList ohne;
    for (QAccessibleInterface *k : alleKnoten(fenster)) {
        if (name(k).isEmpty())
            ohne << QStringLiteral("%1 (Rolle %2)")
                        .arg(k->object() ? k->object()->objectName() : QString())
                        .arg(k->role());
    }
    QVERIFY2(ohne.isEmpty(), qPrintable("ohne Namen: " + ohne.join(", ")));
}

void TestZugaenglichkeit::auswahlZeilen()
{
    QTest::addColumn<QString>("hafen");

    QTest::newRow("Start") << QString();
    QTest::newRow("Bakar") << "Bakar (bei Rijeka)";
    QTest::newRow("Cres ACI, alles") << "Cres ACI (Insel Cres)";
    QTest::newRow("Novi Vinodolski") << "Novi Vinodolski (Vinodolski Kanal)";
    QTest::newRow("Zut ACI, das letzte") << "Zut ACI (Insel Zut)";
}

// Every harbour is an entry of the list, also when scrolled out of it: then it is reported off
// the screen, never invisible, for screen readers that leave invisible entries out of the list
// would count only the rows on the screen.
void TestZugaenglichkeit::eintraege()
{
    QFETCH(QString, hafen);

    waehle(hafen);
    auto *liste = teil<QListWidget>(u"Form1", u"List1");
    QVERIFY(liste);
    QAccessibleInterface *l = knoten(u"Form1", u"List1");
    QVERIFY(l);
    const QStringList namen = Hafenkatalog::namen();
    QCOMPARE(l->childCount(), namen.size());
    int aufDemSchirm = 0;
    for (int i = 0; i < l->childCount(); ++i) {
        QAccessibleInterface *e = l->child(i);
        QCOMPARE(name(e), namen[i]);
        QCOMPARE(l->indexOfChild(e), i);
        const bool sichtbar =
            liste->viewport()->rect().intersects(liste->visualItemRect(liste->item(i)));
        QVERIFY2(!e->state().invisible, qPrintable(namen[i]));
        QVERIFY2(e->state().offscreen == !sichtbar, qPrintable(namen[i]));
        aufDemSchirm += sichtbar;
    }
    QVERIFY(aufDemSchirm > 1 && aufDemSchirm < namen.size());
}

// A pictogram the harbour lacks is hidden, and reported so: not visible, and not where it would
// stand; one it offers is visible there. The field pictograms are always visible.
void TestZugaenglichkeit::piktogramme()
{
    QFETCH(QString, hafen);

    waehle(hafen);
    const Hafen *h = hafen.isEmpty() ? nullptr : Hafenkatalog::finde(hafen);
    for (Infrastruktur k : alleInfrastrukturen) {
        const QString name = symbol(k).hauptfenster.toString();
        QAccessibleInterface *p = knoten(u"Form1", name);
        QVERIFY2(p, qPrintable(name));
        const bool sichtbar = h && h->bietet(k);
        QVERIFY2(p->state().invisible == !sichtbar,
                 qPrintable(name + (sichtbar ? " wird als unsichtbar gemeldet"
                                             : " wird als sichtbar gemeldet")));
        QVERIFY2(stehtAmPlatz(p) == sichtbar,
                 qPrintable(name + (sichtbar ? " steht nicht an seinem Platz"
                                             : " steht verborgen an seinem Platz")));
    }
    for (Feldsymbol k : alleFeldsymbole) {
        QAccessibleInterface *p = knoten(u"Form1", symbol(k).hauptfenster);
        QVERIFY(p);
        QVERIFY(!p->state().invisible);
        QVERIFY(stehtAmPlatz(p));
    }
}

// Each detail label is named by the harbour's text, which it shows, and labelled by its field:
// the frame around the coordinates, the pictogram beside every other text. Without a screen
// reader the selected entry gets no description.
void TestZugaenglichkeit::feldtexte()
{
    QFETCH(QString, hafen);

    waehle(hafen);
    const Hafen *h = hafen.isEmpty() ? nullptr : Hafenkatalog::finde(hafen);
    for (const Feld &f : felder) {
        QAccessibleInterface *l = knoten(u"Form1", f.label);
        QVERIFY2(l, qPrintable(f.label));
        QCOMPARE(name(l), h ? (h->*f.text).toString() : f.ueberschrift);
        QCOMPARE(beschreibung(l), QString());
        QCOMPARE(beschriftungen(l), QStringList{f.beschriftung});
    }
    QVERIFY(!QAccessible::isActive());
    for (const QListWidgetItem *eintrag : teil<QListWidget>(u"Form1", u"List1")->selectedItems())
        QCOMPARE(eintrag->data(Qt::AccessibleDescriptionRole), QVariant());
}

void TestZugaenglichkeit::legendenBedeutung_data()
{
    QTest::addColumn<bool>("maus");
    QTest::newRow("Klick") << true;
    QTest::newRow("Druck eines Bildschirmlesers") << false;
}

// Clicking a pictogram of the legend, or pressing it through its interface as a screen reader
// does, names "Bedeutung"'s label by the meaning; the frame labels it.
void TestZugaenglichkeit::legendenBedeutung()
{
    QFETCH(bool, maus);

    QAccessibleInterface *bedeutung = knoten(u"Form2", u"LabelSymbol");
    QVERIFY(bedeutung);
    QCOMPARE(beschriftungen(bedeutung), QStringList{"Frame1"});
    for (const Symbol &s : {symbol(Feldsymbol::Liegeplatz), symbol(Infrastruktur::Werkstatt)}) {
        auto *bild = teil(u"Form2", s.legende);
        QVERIFY(bild);
        if (maus)
            QTest::mouseClick(bild, Qt::LeftButton, {}, bild->rect().center());
        else
            knoten(u"Form2", s.legende)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(name(bedeutung), s.bedeutung.toString());
        QCOMPARE(beschreibung(bedeutung), QString());
    }
}

// Only what answers to a click can be pressed: the buttons and the legend's pictograms, not
// the main window's pictures nor the emblem.
void TestZugaenglichkeit::druckbar_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QStringList>("druckbar");

    QStringList legende{"Command1"};
    for (Infrastruktur k : alleInfrastrukturen) {
        if (!symbol(k).legende.isNull())
            legende << symbol(k).legende.toString();
    }
    for (Feldsymbol k : alleFeldsymbole)
        legende << symbol(k).legende.toString();
    QTest::newRow("Form1") << "Form1" << QStringList{"Command1", "Command2"};
    QTest::newRow("Form2") << "Form2" << legende;
    QTest::newRow("Dialog") << "Dialog" << QStringList{"AbbrechenButton", "OKButton"};
}

void TestZugaenglichkeit::druckbar()
{
    QFETCH(QString, fenster);
    QFETCH(QStringList, druckbar);

    QStringList gefunden;
    for (QAccessibleInterface *k : alleKnoten(fenster)) {
        if (bietetDruck(k) && k->object())
            gefunden << k->object()->objectName();
    }
    gefunden.sort();
    druckbar.sort();
    QCOMPARE(gefunden, druckbar);
}

void TestZugaenglichkeit::tastatur_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QStringList>("kette");

    // The controls that take the focus, in the order of the Tab key; the first has it when the
    // window opens.
    QTest::newRow("Form1") << "Form1" << QStringList{"List1", "Command1", "Command2"};
    QTest::newRow("Form2") << "Form2" << QStringList{"Command1"};
    QTest::newRow("Dialog") << "Dialog" << QStringList{"OKButton", "AbbrechenButton"};
}

// Screen readers follow the focus: only what the keyboard reaches is reported as focusable, and
// the focused state moves with Tab and Shift+Tab.
void TestZugaenglichkeit::tastatur()
{
    QFETCH(QString, fenster);
    QFETCH(QStringList, kette);

    QStringList fokussierbar;
    for (QAccessibleInterface *k : alleKnoten(fenster)) {
        if (k->state().focusable && k->object() && k->object()->isWidgetType())
            fokussierbar << k->object()->objectName();
    }
    QStringList erwartet = kette;
    fokussierbar.sort();
    erwartet.sort();
    QCOMPARE(fokussierbar, erwartet);

    QWidget *f = fenstertest::fenster(fenster);
    QVERIFY(aktiviere(f));
    const auto fokus = [&] {
        QStringList im;
        for (QAccessibleInterface *k : alleKnoten(fenster)) {
            if (k->state().focused && k->object())
                im << k->object()->objectName();
        }
        return im;
    };
    QCOMPARE(fokus(), QStringList{kette.first()});
    for (qsizetype i = 1; i <= kette.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(fokus(), QStringList{kette[i % kette.size()]});
    }
    for (qsizetype i = kette.size() - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(fokus(), QStringList{kette[i]});
    }
}

QTEST_MAIN(TestZugaenglichkeit)
#include "tst_zugaenglichkeit.moc"
