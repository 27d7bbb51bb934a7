#include "accounting/receipt_history.h"
#include "accounting/windows/monthly_totals.h"
#include "bench/support/bench_main.h"
#include "bench/support/clinic_data.h"
#include "core/widgets/flex_grid.h"
#include "platform/clock.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

namespace {

// The clinic of the speed targets with 200,000 bill lines over ten years
// (20,000 a year) and 20,000 receipt files, in its busy year.
void Billing_Clinic()
{
    static const ClinicData clinic = [] {
        ClinicDataPlan plan = Clinic_Scale_Plan();
        plan.reservations_per_month = 0;
        plan.detail_lines = 200000;
        plan.receipt_files = 20000;
        return ClinicData(plan);
    }();
    Clock_Set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
}

}  // namespace

// Opening the monthly totals: the lines of the current year in both grids.
static void BM_Monthly_Totals_Open(benchmark::State& state)
{
    Billing_Clinic();
    int rows = 0;
    for (auto _ : state) {
        Form11 window;
        window.show();
        QApplication::processEvents();
        rows = window.Grid_Meisai->rows() - 1;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Monthly_Totals_Open)->Unit(benchmark::kMillisecond);

// The search of every year and month: 200,000 lines and ten year blocks.
static void BM_Monthly_Totals_Every_Line(benchmark::State& state)
{
    Billing_Clinic();
    Form11 window;
    window.show();
    window.Combo1->setCurrentText(QStringLiteral("*"));
    window.Combo2->setCurrentText(QStringLiteral("*"));
    for (auto _ : state) {
        window.Command1->click();
        QApplication::processEvents();
    }
    state.counters["rows"] = window.Grid_Meisai->rows() - 1;
}
BENCHMARK(BM_Monthly_Totals_Every_Line)->Unit(benchmark::kMillisecond);

// Every receipt file of the folder, newest first.
static void BM_Receipt_History_List(benchmark::State& state)
{
    Billing_Clinic();
    std::size_t rows = 0;
    for (auto _ : state)
        rows = Receipt_History_Rows(QStringLiteral("*")).size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_Receipt_History_List)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Bench_Main(argc, argv);
}
