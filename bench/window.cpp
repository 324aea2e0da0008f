// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time of the main window's answer to the arrow keys: one step (the key, Select, mirroring
// into the labels and pictograms, and the repaint that follows) and a sweep through all 87
// harbours; to tell the parts apart, the step without its repaint and a repaint of the whole
// window.

#include "entwurf.h"
#include "form1.h"
#include "hafenkatalog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace {

class Malzaehler : public QObject {
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject *, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};

// The main window as the program shows it: active, the focus in the list.
struct Hauptfenster {
    Hauptfenster()
    {
        form1->show();
        aktiv = QTest::qWaitForWindowActive(form1.get());
    }

    // Presses `t` in the list without letting the window repaint.
    void taste(Qt::Key t) { QTest::keyClick(liste, t); }

    // Presses `t` in the list and lets the window answer, repaint included.
    void schritt(Qt::Key t)
    {
        taste(t);
        QCoreApplication::processEvents();
    }

    // Whether a step with `t` shows the harbour it selects, and repaints: otherwise the figures
    // would measure something else than a selection step.
    bool pruefeSchritt(benchmark::State &state, Qt::Key t)
    {
        Malzaehler maler;
        qApp->installEventFilter(&maler);
        schritt(t);
        qApp->removeEventFilter(&maler);
        const QListWidgetItem *eintrag = liste ? liste->currentItem() : nullptr;
        const Hafen *hafen = eintrag ? Hafenkatalog::finde(eintrag->text()) : nullptr;
        if (aktiv && hafen && tel && tel->text() == hafen->Tel && maler.anzahl > 0)
            return true;
        state.SkipWithError("a step did not show the selected harbour with a repaint");
        return false;
    }

    std::unique_ptr<Form1> form1 = std::make_unique<Form1>();
    bool aktiv = false;
    QListWidget *liste = form1->findChild<QListWidget *>(QStringLiteral("List1"));
    QLabel *tel = form1->findChild<QLabel *>(QStringLiteral("LabelTel"));
};

// One step up or down the list, turning at its ends so that every step selects another harbour.
// Without `mitNeuzeichnen` the repaint that follows the step runs outside the measured time.
void pfeilSchritt(benchmark::State &state, bool mitNeuzeichnen)
{
    Hauptfenster fenster;
    if (!fenster.pruefeSchritt(state, Qt::Key_Down))
        return;
    Qt::Key richtung = Qt::Key_Down;
    for (auto _ : state) {
        if (fenster.liste->currentRow() == Hafenkatalog::anzahl - 1)
            richtung = Qt::Key_Up;
        else if (fenster.liste->currentRow() == 0)
            richtung = Qt::Key_Down;
        fenster.taste(richtung);
        if (!mitNeuzeichnen)
            state.PauseTiming();
        QCoreApplication::processEvents();
        if (!mitNeuzeichnen)
            state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(pfeilSchritt, mitNeuzeichnen, true)
    ->Name("Pfeiltaste: ein Schritt mit Neuzeichnen")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pfeilSchritt, ohneNeuzeichnen, false)
    ->Name("Pfeiltaste: ein Schritt ohne Neuzeichnen")
    ->Unit(benchmark::kMicrosecond);

// Home, then Down to the last harbour: 87 steps, each showing one harbour.
void durchlauf(benchmark::State &state)
{
    Hauptfenster fenster;
    if (!fenster.pruefeSchritt(state, Qt::Key_Down))
        return;
    for (auto _ : state) {
        fenster.schritt(Qt::Key_Home);
        for (int i = 1; i < Hafenkatalog::anzahl; ++i)
            fenster.schritt(Qt::Key_Down);
    }
    if (fenster.liste->currentRow() != Hafenkatalog::anzahl - 1)
        state.SkipWithError("the sweep did not reach the last harbour");
}
BENCHMARK(durchlauf)->Name("Pfeiltasten: alle 87 Häfen")->Unit(benchmark::kMillisecond);

void ganzesFenster(benchmark::State &state)
{
    Hauptfenster fenster;
    if (!fenster.pruefeSchritt(state, Qt::Key_Down))
        return;
    for (auto _ : state)
        fenster.form1->repaint();
}
BENCHMARK(ganzesFenster)->Name("ganzes Fenster neu zeichnen")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    entwurf::setzeStil(); // as the program does before it builds its first window
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
