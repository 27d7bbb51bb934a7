#include "bench/support/bench_main.h"
#include "bench/support/clinic_data.h"
#include "core/records.h"
#include "core/widgets/flex_grid.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "reservations/windows/cage_window.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A clinic with 20,000 cage uses over the 20 cages, three quarters of them
// in progress (so about 1,000 uses a cage), and a current owner and pet.
void Busy_Cages_Clinic()
{
    static const ClinicData clinic = [] {
        ClinicDataPlan plan;
        plan.cage_uses = 20000;
        return ClinicData(plan);
    }();
    Clock_Set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    MsgBox_Handler_Set(MsgBox_Default_Answer);
    Owner_Read(ClinicData::Busy_Pet_Tel(), QStringLiteral("="), owner_record);
    Pet_Read(ClinicData::Busy_Pet_Tel(), ClinicData::Busy_Pet_Name(), QStringLiteral("eq"), owner_record,
             pet_record);
}

}  // namespace

// The window opened from the cage button and shown: every use read, the status built.
static void BM_Cage_Window_Open(benchmark::State& state)
{
    Busy_Cages_Clinic();
    for (auto _ : state) {
        Form19 window(QString{});
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.Grid_DB->rows());
    }
}
BENCHMARK(BM_Cage_Window_Open)->Unit(benchmark::kMillisecond);

// "利用登録" on cage 1's use loaded into the entry area: the change in its
// transaction and the refresh, which loads the same use again.
static void BM_Cage_Register_Refresh(benchmark::State& state)
{
    Busy_Cages_Clinic();
    Form19 window(QStringLiteral("1"));
    window.show();
    window.seq_no->setText(window.Grid_DB->textMatrix(1, 7));
    for (auto _ : state) {
        window.from_day->setText(QStringLiteral("2024.03.10"));
        window.to_day->setText(QStringLiteral("2024.03.20"));
        window.Command1->click();
        QApplication::processEvents();
    }
    state.counters["seq_no"] = window.seq_no->text().toInt();
}
BENCHMARK(BM_Cage_Register_Refresh)->Unit(benchmark::kMillisecond);

// "履歴" of cage 1: every use read again, the cage's uses listed.
static void BM_Cage_History(benchmark::State& state)
{
    Busy_Cages_Clinic();
    Form19 window(QString{});
    window.show();
    window.List1->setCurrentIndex(0);
    for (auto _ : state) {
        window.Command5->click();
        QApplication::processEvents();
    }
    state.counters["rows"] = window.Grid_DB->rows() - 1;
}
BENCHMARK(BM_Cage_History)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Bench_Main(argc, argv);
}
