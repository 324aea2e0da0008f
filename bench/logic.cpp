// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time of the detail logic on its own, without any window: the lookup of a harbour by the
// text of a list entry, and Select, which looks it up and sets the whole detail state.

#include "anzeigezustand.h"
#include "hafenkatalog.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// Every harbour in turn, as a sweep through the list asks for them.
void findeJedenHafen(benchmark::State &state)
{
    const QStringList namen = Hafenkatalog::namen();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Hafenkatalog::finde(namen[i]));
        i = (i + 1) % namen.size();
    }
}
BENCHMARK(findeJedenHafen)->Name("finde/jeder Hafen");

// The last harbour: the longest search.
void findeLetztenHafen(benchmark::State &state)
{
    const QString name = Hafenkatalog::namen().constLast();
    for (auto _ : state)
        benchmark::DoNotOptimize(Hafenkatalog::finde(name));
}
BENCHMARK(findeLetztenHafen)->Name("finde/letzter Hafen");

void selectJedenHafen(benchmark::State &state)
{
    const QStringList namen = Hafenkatalog::namen();
    Anzeigezustand zustand;
    zustand.load();
    qsizetype i = 0;
    for (auto _ : state) {
        zustand.select(namen[i]);
        benchmark::DoNotOptimize(zustand);
        i = (i + 1) % namen.size();
    }
}
BENCHMARK(selectJedenHafen)->Name("Select/jeder Hafen");

void selectLetztenHafen(benchmark::State &state)
{
    const QString name = Hafenkatalog::namen().constLast();
    Anzeigezustand zustand;
    zustand.load();
    for (auto _ : state) {
        zustand.select(name);
        benchmark::DoNotOptimize(zustand);
    }
}
BENCHMARK(selectLetztenHafen)->Name("Select/letzter Hafen");

} // namespace

BENCHMARK_MAIN();
