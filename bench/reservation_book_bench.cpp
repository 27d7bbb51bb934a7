#include "bench/support/bench_main.h"
#include "bench/support/clinic_data.h"
#include "core/categories.h"
#include "core/handover.h"
#include "core/records.h"
#include "core/widgets/flex_grid.h"
#include "platform/clock.h"
#include "reservations/windows/reservation_book.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTabBar>
#include <memory>

namespace {

// The main window's clinic (300,000 reservations over five years) with one pet
// of 500 rows, that pet current and the book handed its rabies tab today.
void Busy_Pet_Clinic()
{
    static const ClinicData clinic = [] {
        ClinicDataPlan plan;
        plan.owners = 20000;
        plan.reservations_per_month = 5000;
        plan.reservation_years = 5;
        plan.busy_pet_reservations = 500;
        return ClinicData(plan);
    }();
    Clock_Set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    Schedule_Kind_Names_Init();
    Owner_Read(ClinicData::Busy_Pet_Tel(), QStringLiteral("="), owner_record);
    Pet_Read(ClinicData::Busy_Pet_Tel(), ClinicData::Busy_Pet_Name(), QStringLiteral("eq"), owner_record,
             pet_record);
    reserve_kind = 0;
    reserve_yyyy = QStringLiteral("2024");
    reserve_mm = QStringLiteral("03");
    reserve_dd = QStringLiteral("15");
}

}  // namespace

// The book opened and shown for the pet.
static void BM_Book_Open(benchmark::State& state)
{
    Busy_Pet_Clinic();
    for (auto _ : state) {
        Form5 book;
        book.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(book.Grid_Meisai2->rows());
    }
}
BENCHMARK(BM_Book_Open)->Unit(benchmark::kMillisecond);

// The rebuild after a write or a window the book opened: calendar and list.
static void BM_Book_Rebuild(benchmark::State& state)
{
    Busy_Pet_Clinic();
    Form5 book;
    book.show();
    for (auto _ : state) {
        book.Form_Activate();
        QApplication::processEvents();
    }
    state.counters["rows"] = book.Grid_Meisai2->rows() - 1;
}
BENCHMARK(BM_Book_Rebuild)->Unit(benchmark::kMillisecond);

// A tab change: the calendar of another category.
static void BM_Book_Tab_Change(benchmark::State& state)
{
    Busy_Pet_Clinic();
    Form5 book;
    book.show();
    int tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % 7;
        book.TabStrip1->setCurrentIndex(tab);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Book_Tab_Change)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Bench_Main(argc, argv);
}
