// SPDX-License-Identifier: GPL-3.0-or-later
// Every order of opening the legend and the exit dialog and of closing the three windows, by
// close box and by their buttons: the program ends exactly when its last window closes, or when
// "B&eenden" is pressed, and never before. After each step the program is compared with the
// model, which also holds the windows' contents, focus and active window.
#include "lauf.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace robustheit;

namespace {

struct Schritt {
    QString name;
    QList<Aktion> aktionen;
};

// What can happen next to each window, and the ways of doing it.
QList<Schritt> oeffnen(Fenster f)
{
    if (f == Fenster::Form2)
        return {{u"Legende öffnen"_s, {Aktion::klick(Fenster::Form1, u"Command1"_s)}}};
    return {{u"Dialog öffnen"_s, {Aktion::klick(Fenster::Form1, u"Command2"_s)}}};
}

QList<Schritt> schliessen(Fenster f)
{
    switch (f) {
    case Fenster::Form1:
        return {{u"Form1 Schließfeld"_s, {Aktion::schliesse(Fenster::Form1)}}};
    case Fenster::Form2:
        return {
            {u"Legende Schließfeld"_s, {Aktion::schliesse(Fenster::Form2)}},
            {u"Legende be&enden"_s, {Aktion::klick(Fenster::Form2, u"Command1"_s)}},
            // The button has the focus; the window is brought to the front first.
            {u"Legende Enter"_s,
             {Aktion::nachVorn(Fenster::Form2), Aktion::drueck(Qt::Key_Return)}},
        };
    case Fenster::Dialog:
        return {
            {u"Dialog Schließfeld"_s, {Aktion::schliesse(Fenster::Dialog)}},
            {u"A&bbrechen"_s, {Aktion::klick(Fenster::Dialog, u"AbbrechenButton"_s)}},
            // "B&eenden" has the focus; Tab moves it to "A&bbrechen".
            {u"Dialog Tab und Leertaste"_s,
             {Aktion::nachVorn(Fenster::Dialog), Aktion::drueck(Qt::Key_Tab),
              Aktion::drueck(Qt::Key_Space)}},
        };
    }
    Q_UNREACHABLE();
}

enum class Stand { Zu, Offen, Geschlossen }; // a window not yet opened, open, closed again

// Adds a row for every way the program can go on from `stand` until it ends.
void setzeFort(std::array<Stand, 3> stand, const QString &name, const QList<Aktion> &bisher)
{
    const auto weiter = [&](const Schritt &s, std::optional<Fenster> f, Stand neu) {
        auto danach = stand;
        if (f)
            danach[index(*f)] = neu;
        const QString zeile = name.isEmpty() ? s.name : name + u", "_s + s.name;
        const QList<Aktion> aktionen = bisher + s.aktionen;
        const bool ende = !f || std::none_of(danach.begin(), danach.end(),
                                             [](Stand st) { return st == Stand::Offen; });
        if (ende)
            QTest::newRow(qPrintable(zeile)) << aktionen;
        else
            setzeFort(danach, zeile, aktionen);
    };
    const bool hauptfenster = stand[index(Fenster::Form1)] == Stand::Offen;
    for (Fenster f : {Fenster::Form2, Fenster::Dialog}) {
        if (hauptfenster && stand[index(f)] == Stand::Zu) {
            for (const Schritt &s : oeffnen(f))
                weiter(s, f, Stand::Offen);
        }
    }
    for (Fenster f : alleFenster) {
        if (stand[index(f)] == Stand::Offen) {
            for (const Schritt &s : schliessen(f))
                weiter(s, f, Stand::Geschlossen);
        }
    }
    if (stand[index(Fenster::Dialog)] == Stand::Offen)
        weiter({u"B&eenden"_s, {Aktion::klick(Fenster::Dialog, u"OKButton"_s)}}, {}, {});
}

} // namespace

class TestSchliessreihenfolge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { richteEin(); }

    void reihenfolge_data()
    {
        QTest::addColumn<QList<Aktion>>("aktionen");
        setzeFort({Stand::Offen, Stand::Zu, Stand::Zu}, {}, {});
    }

    void reihenfolge()
    {
        QFETCH(QList<Aktion>, aktionen);
        const Ergebnis e = spiele(aktionen);
        if (e.fehler)
            QFAIL(qPrintable(u"The program departs from the model after\n"_s +
                             aufzaehlung(aktionen.first(e.fehler->nachAktionen)) +
                             u"namely:\n    "_s + e.fehler->unterschiede.join(u"\n    ")));
        // The program ended once, after the last step, and not before.
        QCOMPARE(e.enden, QList<qsizetype>{aktionen.size()});
    }
};

QTEST_MAIN(TestSchliessreihenfolge)
#include "tst_schliessreihenfolge.moc"
