#include "bench/support/bench_main.h"
#include "bench/support/clinic_data.h"
#include "calendar/windows/main_window.h"
#include "calendar/windows/month_calendar.h"
#include "core/app_state.h"
#include "core/categories.h"
#include "core/db_access.h"
#include "core/ini_files.h"
#include "core/message_table.h"
#include "core/settings_store.h"
#include "core/startup.h"
#include "core/widgets/flex_grid.h"
#include "platform/clock.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <map>
#include <memory>

namespace {

// The clinic sizes of the growth figures, in owners.
constexpr int kSizes[] = {5000, 20000, 40000, 80000};

// The generated clinics by size; they go before the application object.
std::map<int, std::unique_ptr<ClinicData>>& Clinics()
{
    static std::map<int, std::unique_ptr<ClinicData>> clinics;
    return clinics;
}

// The generated clinic of a size, made once, with its name entered.
const ClinicData& Clinic(int owners)
{
    std::unique_ptr<ClinicData>& clinic = Clinics()[owners];
    if (!clinic) {
        DB_Close();
        clinic = std::make_unique<ClinicData>(Clinic_Plan_Of_Size(owners));
        Code_Table_Write(
            {QStringLiteral("hospital"), QStringLiteral("さくら動物病院"), QStringLiteral("0"), {}}, kAllPcs);
        DB_Close();
    }
    return *clinic;
}

// Start-up with every window but the main one left out.
class MainOnlyWindows : public StartupWindows {
public:
    void Postal_Builder_Show() override {}
    void Splash_Show() override {}
    void Main_Window_Show() override
    {
        window = std::make_unique<Form2>();
        window->show();
        window->Form_Activate();
        QApplication::processEvents();
    }
    std::unique_ptr<Form2> window;
};

// The main window as start-up leaves it, on the clinic of one size at a
// time; it goes before the application object.
struct ShownWindow {
    int owners = 0;
    std::unique_ptr<Form2> window;
};

ShownWindow& Shown()
{
    static ShownWindow shown;
    return shown;
}

Form2& Main_Window(int owners)
{
    ShownWindow& shown = Shown();
    if (shown.window && shown.owners == owners)
        return *shown.window;
    shown.window.reset();
    const QFileInfo file(Clinic(owners).db_file());
    app_path = file.absolutePath() + QLatin1Char('/');
    db_setting.db_folder = app_path;
    db_setting.db_file = file.fileName();
    DB_Close();
    DB_Open();
    Clock_Set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    Hospital_Info_Load();
    Schedule_Kind_Names_Init();
    Message_Table_Init();
    shown.window = std::make_unique<Form2>();
    shown.window->show();
    shown.window->Form_Activate();
    shown.owners = owners;
    return *shown.window;
}

void Search(Form2& window, int key, const QString& text, int match)
{
    window.key_kind->setCurrentIndex(key);
    window.tel_no->setText(text);
    window.Combo2->setCurrentIndex(match);
    window.Command6_Click();
    QApplication::processEvents();
}

void Sizes(benchmark::internal::Benchmark* bench)
{
    for (const int owners : kSizes)
        bench->Arg(owners);
    bench->ArgName("owners")->Unit(benchmark::kMillisecond);
}

}  // namespace

// Start-up from the ini files to the main window shown and refreshed, on a
// day without the weekly backup (range 1 = 0) or with it (1); no splash, no
// lock file.
static void BM_Startup(benchmark::State& state)
{
    const QString db = Clinic(static_cast<int>(state.range(0))).db_file();
    Shown().window.reset();
    DB_Close();
    for (auto _ : state) {
        state.PauseTiming();
        {
            TempHome home(QStringLiteral("BENCH-PC"));
            QFile::copy(db, home.file(QStringLiteral("pet.mdb")));
            // The backup weekday is Wednesday unless DB.ini says otherwise.
            Clock_Set(QDateTime(QDate(2024, 3, state.range(1) ? 13 : 15), QTime(9, 0)));
            hospital_info = {};
            MainOnlyWindows windows;
            state.ResumeTiming();
            Main(windows);
            state.PauseTiming();
            benchmark::DoNotOptimize(windows.window->Grid_DB->rows());
            App_End();
        }
        // A new process gets its memory from the system: give back what this
        // start-up freed, so that every size pays for it alike.
        malloc_trim(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Startup)
    ->ArgsProduct({{kSizes[0], kSizes[1], kSizes[2], kSizes[3]}, {0, 1}})
    ->ArgNames({"owners", "backup"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The refresh after a modal window, with the full owner list.
static void BM_Refresh(benchmark::State& state)
{
    Form2& window = Main_Window(static_cast<int>(state.range(0)));
    Search(window, 0, QString(), 0);
    for (auto _ : state) {
        window.Form_Activate();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Refresh)->Apply(Sizes);

// One build of the month calendar of March 2024: owners / 4 reservations in
// the month, a memo on every day, 20 schedules and 20 holiday rules.
static void BM_Month_Init(benchmark::State& state)
{
    Form2& window = Main_Window(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QString rebuild;
        window.month_calendar->Month_Init(rebuild);
        QApplication::processEvents();
        benchmark::DoNotOptimize(rebuild);
    }
}
BENCHMARK(BM_Month_Init)->Apply(Sizes);

// The full owner list: the empty search.
static void BM_Full_Owner_List(benchmark::State& state)
{
    Form2& window = Main_Window(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Search(window, 0, QString(), 0);
    state.counters["rows"] = window.Grid_DB->rows() - 1;
}
BENCHMARK(BM_Full_Owner_List)->Apply(Sizes);

// A name search: one owner in 400 bears the name, with one pet each (50 rows
// at 20,000 owners).
static void BM_Name_Search(benchmark::State& state)
{
    Form2& window = Main_Window(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Search(window, 1, QStringLiteral("山田"), 1);
    state.counters["rows"] = window.Grid_DB->rows() - 1;
}
BENCHMARK(BM_Name_Search)->Apply(Sizes);

// A reservation search of one month of the busy year (owners / 4 rows).
static void BM_Reservation_Search_Month(benchmark::State& state)
{
    Form2& window = Main_Window(static_cast<int>(state.range(0)));
    window.key_kind->setCurrentIndex(4);
    window.Combo3->setCurrentIndex(2);
    window.Combo4->setCurrentIndex(3);
    for (auto _ : state) {
        window.Command6_Click();
        QApplication::processEvents();
    }
    state.counters["rows"] = window.Grid_DB->rows() - 1;
    window.Combo3->setCurrentIndex(0);
    window.Combo4->setCurrentIndex(0);
    window.key_kind->setCurrentIndex(0);
}
BENCHMARK(BM_Reservation_Search_Month)->Apply(Sizes);

// A kana-row button, and a reservation search with every part free, which
// lists all 300,000 reservations, at 20,000 owners.
static void BM_Kana_Row(benchmark::State& state)
{
    Form2& window = Main_Window(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.Command20_Click(3);
        QApplication::processEvents();
    }
    state.counters["rows"] = window.Grid_DB->rows() - 1;
}
BENCHMARK(BM_Kana_Row)->Arg(20000)->ArgName("owners")->Unit(benchmark::kMillisecond);

static void BM_Reservation_Search_All(benchmark::State& state)
{
    Form2& window = Main_Window(static_cast<int>(state.range(0)));
    window.key_kind->setCurrentIndex(4);
    for (auto _ : state) {
        window.Command6_Click();
        QApplication::processEvents();
    }
    state.counters["rows"] = window.Grid_DB->rows() - 1;
    window.key_kind->setCurrentIndex(0);
}
BENCHMARK(BM_Reservation_Search_All)->Arg(20000)->ArgName("owners")->Unit(benchmark::kMillisecond);

// The day's reservations of a busy day (about 160 rows), filled at every
// day selection and month build.
static void BM_Today_Plan(benchmark::State& state)
{
    Form2& window = Main_Window(static_cast<int>(state.range(0)));
    const QString day = QStringLiteral("2024/03/15");
    for (auto _ : state)
        window.Grid_Today_Plan_Init(day);
    state.counters["rows"] = window.month_calendar->Grid_Today_Plan->rows() - 1;
}
BENCHMARK(BM_Today_Plan)->Arg(20000)->ArgName("owners")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Bench_Main(argc, argv, [] {
        Shown().window.reset();
        Clinics().clear();
    });
}
