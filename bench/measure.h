// Measuring one action inside a running program: under callgrind (started with
// --instr-atstart=no) the action's instructions are counted alone and dumped under its name;
// without callgrind the action simply runs.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <valgrind/callgrind.h>

#include <cstdio>

template<class Action>
void measure(const char *name, Action action)
{
    // Let what an earlier step left queued happen first.
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    action();
    QCoreApplication::processEvents();
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(name);
    std::printf("%-34s %9.3f ms\n", name, clock.nsecsElapsed() / 1e6);
}
