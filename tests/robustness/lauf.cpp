// SPDX-License-Identifier: GPL-3.0-or-later
#include "lauf.h"

#include "auftritt.h"
#include "dialog.h"
#include "entwurf.h"
#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <limits>

using namespace Qt::StringLiterals;

namespace robustheit {

namespace {

void verarbeite()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget *offenesFenster(Fenster f)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name(f) && w->isVisible())
            return w;
    }
    return nullptr;
}

template <class T = QWidget> T *teil(const QWidget *fenster, const QString &name)
{
    auto *t = fenster->findChild<T *>(name);
    if (!t)
        qFatal("%s has no control %s", qPrintable(fenster->objectName()), qPrintable(name));
    return t;
}

// What the window manager does when the user clicks into a window.
void aktiviere(QWidget *fenster)
{
    fenster->activateWindow();
    if (!QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; }, 1000))
        qWarning("%s does not become active", qPrintable(fenster->objectName()));
}

// A button pressed with its mnemonic shows itself pressed for a moment and clicks only then.
bool knopfGedrueckt()
{
    const QWidgetList fenster = QApplication::topLevelWidgets();
    return std::any_of(fenster.begin(), fenster.end(), [](const QWidget *w) {
        const auto knoepfe = w->findChildren<QPushButton *>();
        return std::any_of(knoepfe.begin(), knoepfe.end(), [](auto *k) { return k->isDown(); });
    });
}

// The list's type-ahead goes on with the letters before when a key follows within the
// keyboard input interval. The interval is set for each letter so that a pause is surely one
// and letters in quick succession surely are not, however slowly the test runs.
void tippgeschwindigkeit(bool zuegig)
{
    if (zuegig) {
        QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
    } else {
        QApplication::setKeyboardInputInterval(0);
        QThread::msleep(2);
    }
}

bool tippt(const Aktion &a)
{
    return a.zusatz == Qt::NoModifier &&
           (a.taste == Qt::Key_Space || (a.taste >= Qt::Key_A && a.taste <= Qt::Key_Z));
}

// One run of the program, from its start until it ends or the actions run out.
class Programm {
public:
    Programm()
        : programmende(Dialog::programmende)
    {
        // The end action would stop the event loop and so the process; here it is counted.
        Dialog::programmende = [this] { ++beendet; };
        verbindung = QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                                      [this] { ++letztesFensterZu; });
    }

    // What ending the process does to the windows that are still there.
    ~Programm()
    {
        QObject::disconnect(verbindung);
        Dialog::programmende = programmende;
        entwurf::entferneAlleFenster();
    }

    Programm(const Programm &) = delete;
    Programm &operator=(const Programm &) = delete;

    // Returns whether the program ended, so that further actions need a new run.
    bool laufe(const Quelle &quelle, Ergebnis &e)
    {
        starte();
        Modell modell(seite());
        if (weichtAb(modell, e))
            return false;
        while (modell.laeuft()) {
            const std::optional<Aktion> a = quelle(modell);
            if (!a)
                return false;
            fuehreAus(*a);
            modell.wende(*a);
            e.aktionen.append(*a);
            if (weichtAb(modell, e))
                return false;
        }
        e.enden.append(e.aktionen.size());
        return true;
    }

private:
    void starte()
    {
        auto *form1 = new Form1; // as the program's entry does; it destroys itself when closed
        form1->show();
        aktiviere(form1);
        verarbeite();
    }

    // How many rows Page Up and Page Down move: one less than the list shows.
    static int seite()
    {
        auto *liste = teil<QListWidget>(offenesFenster(Fenster::Form1), u"List1"_s);
        return liste->viewport()->height() / liste->sizeHintForRow(0) - 1;
    }

    bool weichtAb(const Modell &modell, Ergebnis &e) const
    {
        const QStringList u = unterschiede(modell.zustand(), beobachte());
        if (!u.isEmpty())
            e.fehler = Fehler{e.aktionen.size(), u};
        return !u.isEmpty();
    }

    void fuehreAus(const Aktion &a) const
    {
        using Art = Aktion::Art;
        QWidget *fenster = offenesFenster(
            a.art == Art::Zeile || a.art == Art::Rollen ? Fenster::Form1 : a.fenster);
        switch (a.art) {
        case Art::Taste:
            if (QWindow *aktiv = QGuiApplication::focusWindow()) {
                if (tippt(a))
                    tippgeschwindigkeit(a.zuegig);
                QTest::keyClick(aktiv, a.taste, a.zusatz);
                if (!QTest::qWaitFor([] { return !knopfGedrueckt(); }))
                    qWarning("a button stays pressed");
            }
            break;
        case Art::Klick:
            if (fenster) {
                aktiviere(fenster);
                const QWidget *s = teil(fenster, a.steuerelement);
                const QPoint mitte = s->mapTo(fenster, s->rect().center());
                if (a.klicks == 2)
                    QTest::mouseDClick(fenster->windowHandle(), Qt::LeftButton, {}, mitte);
                else
                    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, mitte);
            }
            break;
        case Art::Zeile:
            if (fenster) {
                aktiviere(fenster);
                auto *liste = teil<QListWidget>(fenster, u"List1"_s);
                QListWidgetItem *eintrag = liste->item(a.zeile);
                liste->scrollToItem(eintrag);
                const QPoint mitte =
                    liste->viewport()->mapTo(fenster, liste->visualItemRect(eintrag).center());
                if (a.klicks == 2)
                    QTest::mouseDClick(fenster->windowHandle(), Qt::LeftButton, a.zusatz, mitte);
                else
                    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, a.zusatz, mitte);
            }
            break;
        case Art::Rollen:
            if (fenster) {
                aktiviere(fenster);
                teil<QListWidget>(fenster, u"List1"_s)->verticalScrollBar()->setValue(a.zeile);
            }
            break;
        case Art::Schliessfeld:
            // Closing through the window, as the window system does, not through the widget.
            if (fenster)
                fenster->windowHandle()->close();
            break;
        case Art::NachVorn:
            if (fenster)
                aktiviere(fenster);
            break;
        }
        verarbeite();
    }

    Zustand beobachte() const
    {
        Zustand z;
        z.beendet = beendet;
        z.letztesFensterZu = letztesFensterZu;
        std::array<QWidget *, 3> offen{};
        for (QWidget *w : QApplication::topLevelWidgets()) {
            for (Fenster f : alleFenster) {
                if (w->objectName() != name(f))
                    continue;
                ++z.fenster[index(f)];
                if (w->isVisible()) {
                    ++z.sichtbar[index(f)];
                    offen[index(f)] = w;
                }
            }
        }
        if (QWidget *aktiv = QApplication::activeWindow())
            z.aktiv = aktiv->objectName();
        for (Fenster f : alleFenster) {
            if (QWidget *w = offen[index(f)]; w && w->focusWidget())
                z.fokus[index(f)] = w->focusWidget()->objectName();
        }
        if (QWidget *form1 = offen[index(Fenster::Form1)]) {
            auto *liste = teil<QListWidget>(form1, u"List1"_s);
            for (const QListWidgetItem *eintrag : liste->selectedItems())
                z.auswahl.append(liste->row(eintrag));
            std::sort(z.auswahl.begin(), z.auswahl.end());
            z.aktuelleZeile = liste->currentRow();
            for (std::size_t i = 0; i < z.texte.size(); ++i)
                z.texte[i] = teil<QLabel>(form1, namen::feldtexte[i])->text();
            for (std::size_t i = 0; i < z.piktogramme.size(); ++i)
                z.piktogramme[i] = teil(form1, namen::piktogramme[i])->isVisibleTo(form1);
        }
        if (QWidget *form2 = offen[index(Fenster::Form2)])
            z.legendentext = teil<QLabel>(form2, u"LabelSymbol"_s)->text();
        return z;
    }

    std::function<void()> programmende;
    QMetaObject::Connection verbindung;
    int beendet = 0;
    int letztesFensterZu = 0;
};

} // namespace

Ergebnis spiele(const Quelle &quelle)
{
    Ergebnis e;
    bool nochmal = true;
    while (nochmal && !e.fehler) {
        Programm programm;
        // The program's windows live in the event loop, as under the program's entry: only
        // there does closing the last one end the program.
        QTimer::singleShot(0, qApp, [&] {
            nochmal = programm.laufe(quelle, e);
            verarbeite();
            QCoreApplication::exit(0);
        });
        QApplication::exec();
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    }
    return e;
}

Ergebnis spiele(const QList<Aktion> &aktionen)
{
    qsizetype i = 0;
    return spiele([&](const Modell &) -> std::optional<Aktion> {
        if (i == aktionen.size())
            return std::nullopt;
        return aktionen[i++];
    });
}

QString aufzaehlung(const QList<Aktion> &aktionen)
{
    QString text;
    for (qsizetype i = 0; i < aktionen.size(); ++i)
        text += u"    %1. %2\n"_s.arg(i + 1).arg(beschreibe(aktionen[i]));
    return text;
}

void richteEin()
{
    entwurf::setzeStil(); // as the program's entry does
    // Each window shown is brought to the front, which the offscreen platform cannot do and
    // says so each time.
    static const QtMessageHandler weiter = qInstallMessageHandler(
        [](QtMsgType typ, const QMessageLogContext &kontext, const QString &text) {
            if (text != u"This plugin does not support raise()")
                weiter(typ, kontext, text);
        });
}

} // namespace robustheit
