#include "bench/support/bench_main.h"
#include "bench/support/clinic_data.h"
#include "calendar/kyureki.h"
#include "calendar/windows/month_calendar.h"

#include <benchmark/benchmark.h>
#include <QApplication>

// One build of the month calendar of a busy month: 300 reservations, a memo
// on every day, 20 schedules and 20 holiday rules.
static void BM_Month_Init(benchmark::State& state)
{
    const ClinicData clinic;
    MonthCalendar calendar;
    calendar.show();
    QString date = clinic.plan().month.addDays(14).toString(QStringLiteral("yyyy/MM/dd"));
    calendar.Month_Init(date);
    for (auto _ : state) {
        QString rebuild;
        calendar.Month_Init(rebuild);
        QApplication::processEvents();
        benchmark::DoNotOptimize(rebuild);
    }
}
BENCHMARK(BM_Month_Init)->Unit(benchmark::kMillisecond);

// The lunisolar date of one day, 42 of which every build computes.
static void BM_Kyureki_Calc(benchmark::State& state)
{
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Kyureki_Calc(2024, 3, day % 31 + 1).rokuyo);
        ++day;
    }
}
BENCHMARK(BM_Kyureki_Calc)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return Bench_Main(argc, argv);
}
