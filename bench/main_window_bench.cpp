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

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <memory>

namespace {

// The clinic of the main window's figures: 20,000 owners with 30,000 pets and
// 300,000 reservations over five years, and its name entered.
const ClinicData& Big_Clinic()
{
    static const ClinicData clinic = [] {
        ClinicData data(Clinic_Scale_Plan());
        Code_Table_Write(
            {QStringLiteral("hospital"), QStringLiteral("さくら動物病院"), QStringLiteral("0"), {}}, kAllPcs);
        return data;
    }();
    return clinic;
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

// Goes before the application object.
std::unique_ptr<Form2>& Window_Slot()
{
    static std::unique_ptr<Form2> window;
    return window;
}

// The main window on the big clinic, as start-up leaves it.
Form2& Main_Window()
{
    std::unique_ptr<Form2>& window = Window_Slot();
    if (window)
        return *window;
    window = [] {
        const QFileInfo file(Big_Clinic().db_file());
        app_path = file.absolutePath() + QLatin1Char('/');
        db_setting.db_folder = app_path;
        db_setting.db_file = file.fileName();
        DB_Close();
        DB_Open();
        Clock_Set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        Hospital_Info_Load();
        Schedule_Kind_Names_Init();
        Message_Table_Init();
        auto w = std::make_unique<Form2>();
        w->show();
        w->Form_Activate();
        return w;
    }();
    return *window;
}

void Search(Form2& window, int key, const QString& text, int match)
{
    window.key_kind->setCurrentIndex(key);
    window.tel_no->setText(text);
    window.Combo2->setCurrentIndex(match);
    window.Command6_Click();
    QApplication::processEvents();
}

}  // namespace

// Start-up from the ini files to the main window shown and refreshed, on a
// day with (1) or without (0) the weekly backup; no splash, no lock file.
static void BM_Startup(benchmark::State& state)
{
    const QString db = Big_Clinic().db_file();
    DB_Close();
    for (auto _ : state) {
        state.PauseTiming();
        {
            TempHome home;
            QFile::copy(db, home.file(QStringLiteral("pet.mdb")));
            // The backup weekday is Wednesday unless DB.ini says otherwise.
            Clock_Set(QDateTime(QDate(2024, 3, state.range(0) ? 13 : 15), QTime(9, 0)));
            hospital_info = {};
            MainOnlyWindows windows;
            state.ResumeTiming();
            Main(windows);
            state.PauseTiming();
            benchmark::DoNotOptimize(windows.window->Grid_DB->rows());
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Startup)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// A name search that finds 50 owners (75 rows with their pets).
static void BM_Name_Search_50_Owners(benchmark::State& state)
{
    Form2& window = Main_Window();
    for (auto _ : state)
        Search(window, 1, QStringLiteral("山田"), 1);
    state.counters["rows"] = window.Grid_DB->rows() - 1;
}
BENCHMARK(BM_Name_Search_50_Owners)->Unit(benchmark::kMillisecond);

// The full owner list: the empty search.
static void BM_Full_Owner_List(benchmark::State& state)
{
    Form2& window = Main_Window();
    for (auto _ : state)
        Search(window, 0, QString(), 0);
    state.counters["rows"] = window.Grid_DB->rows() - 1;
}
BENCHMARK(BM_Full_Owner_List)->Unit(benchmark::kMillisecond);

// A kana-row button.
static void BM_Kana_Row(benchmark::State& state)
{
    Form2& window = Main_Window();
    for (auto _ : state) {
        window.Command20_Click(3);
        QApplication::processEvents();
    }
    state.counters["rows"] = window.Grid_DB->rows() - 1;
}
BENCHMARK(BM_Kana_Row)->Unit(benchmark::kMillisecond);

// A reservation search of one month of the busy year (about 5,000 rows), and
// one with every part free, which lists all 300,000 reservations.
static void BM_Reservation_Search(benchmark::State& state)
{
    Form2& window = Main_Window();
    window.key_kind->setCurrentIndex(4);
    window.Combo3->setCurrentIndex(state.range(0) ? 0 : 2);
    window.Combo4->setCurrentIndex(state.range(0) ? 0 : 3);
    for (auto _ : state) {
        window.Command6_Click();
        QApplication::processEvents();
    }
    state.counters["rows"] = window.Grid_DB->rows() - 1;
    window.Combo3->setCurrentIndex(0);
    window.Combo4->setCurrentIndex(0);
}
BENCHMARK(BM_Reservation_Search)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The refresh after a modal window, with the full owner list.
static void BM_Refresh(benchmark::State& state)
{
    Form2& window = Main_Window();
    Search(window, 0, QString(), 0);
    for (auto _ : state) {
        window.Form_Activate();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond);

// The day's reservations of a busy day (about 160 rows), filled at every
// day selection and month build.
static void BM_Today_Plan(benchmark::State& state)
{
    Form2& window = Main_Window();
    const QString day = QStringLiteral("2024/03/15");
    for (auto _ : state)
        window.Grid_Today_Plan_Init(day);
    state.counters["rows"] = window.month_calendar->Grid_Today_Plan->rows() - 1;
}
BENCHMARK(BM_Today_Plan)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Bench_Main(argc, argv, [] { Window_Slot().reset(); });
}
