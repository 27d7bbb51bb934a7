#include "bench/support/bench_main.h"
#include "bench/support/clinic_data.h"
#include "core/categories.h"
#include "core/db_access.h"
#include "core/widgets/flex_grid.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "search_mail/direct_mail.h"
#include "search_mail/windows/search_window.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <memory>

namespace {

// The clinic of the speed targets, its database open, in its busy year.
const ClinicData& Big_Clinic()
{
    static const ClinicData clinic = [] {
        ClinicData data(Clinic_Scale_Plan());
        Clock_Set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        Schedule_Kind_Names_Init();
        return data;
    }();
    return clinic;
}

// Goes before the application object.
std::unique_ptr<Form10>& Window_Slot()
{
    static std::unique_ptr<Form10> window;
    return window;
}

Form10& Search_Window()
{
    std::unique_ptr<Form10>& window = Window_Slot();
    if (!window) {
        Big_Clinic();
        window = std::make_unique<Form10>();
        window->show();
    }
    return *window;
}

}  // namespace

// Opening the window, which lists all 20,000 owners.
static void BM_Open_With_Every_Owner(benchmark::State& state)
{
    Big_Clinic();
    int rows = 0;
    for (auto _ : state) {
        Form10 window;
        window.show();
        QApplication::processEvents();
        rows = window.Grid_DB->rows() - 1;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Open_With_Every_Owner)->Unit(benchmark::kMillisecond);

// The owner-and-pet search of every owner and pet (30,000 rows).
static void BM_Owner_Pet_Search_All(benchmark::State& state)
{
    Form10& window = Search_Window();
    for (auto _ : state) {
        window.Command6_Click();
        QApplication::processEvents();
    }
    state.counters["rows"] = window.Grid_DB->rows() - 1;
}
BENCHMARK(BM_Owner_Pet_Search_All)->Unit(benchmark::kMillisecond);

// The reservations from July 2024 on: 30,000 rows.
static void BM_Reservation_Search_30000(benchmark::State& state)
{
    Form10& window = Search_Window();
    window.Combo1->setCurrentText(QStringLiteral("2024"));
    window.Combo2->setCurrentText(QStringLiteral("07"));
    window.Combo5->setCurrentText(QStringLiteral("以降"));
    for (auto _ : state) {
        window.Command1_Click();
        QApplication::processEvents();
    }
    state.counters["rows"] = window.Grid_DB->rows() - 1;
}
BENCHMARK(BM_Reservation_Search_30000)->Unit(benchmark::kMillisecond);

// The direct-mail mark of every owner switched in one go: how long it holds
// the database against the other PCs.
static void BM_Dm_Switch_Every_Owner(benchmark::State& state)
{
    Big_Clinic();
    QStringList tels;
    for (Recordset rs(main_db(), QStringLiteral("SELECT owner_tel1 FROM owner_table")); !rs.eof();
         rs.move_next())
        tels << rs.text(0);
    bool on = false;
    for (auto _ : state) {
        on = !on;
        benchmark::DoNotOptimize(Owners_Dm_Set(tels, on ? QStringLiteral("1") : QStringLiteral("0")));
    }
    state.counters["owners"] = static_cast<double>(tels.size());
}
BENCHMARK(BM_Dm_Switch_Every_Owner)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Bench_Main(argc, argv, [] { Window_Slot().reset(); });
}
