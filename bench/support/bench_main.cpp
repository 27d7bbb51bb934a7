/*
 * Runs the registered benchmarks inside one application object and calls before_exit while that
 * object still exists; an unrecognised argument returns 1 before anything is measured.
 */
#include "bench/support/bench_main.h"

#include <benchmark/benchmark.h>
#include <QApplication>

int Bench_Main(int argc, char** argv, const std::function<void()>& before_exit)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (before_exit)
        before_exit();
    return 0;
}
