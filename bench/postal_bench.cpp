/*
 * Times three parts of the postal code data: building the databases of all regions, looking up one
 * address, and parsing a list with an open bracket in its town names. The first two write a
 * generated list into a temporary home and read it back from there. The generated input is
 * prepared before each timed loop, so its cost stays out of the figures.
 */
#include "bench/support/ken_all_list.h"
#include "core/ini_files.h"
#include "core/postal_db.h"
#include "owners/postal_builder.h"
#include "tests/support/temp_home.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>

namespace {

constexpr int kNationalListLines = 124000;

// "全て作成": the list read from the program folder and every region built.
void BM_PostalBuildAllRegions(benchmark::State& state)
{
    TempHome home;
    Write_File(home.file(kKenAllFile), Ken_All_Generate(kNationalListLines));
    int codes = 0;
    for (auto _ : state) {
        const KenAllList list = Ken_All_Read(home.file(kKenAllFile));
        if (!list.refusal.isEmpty())
            state.SkipWithError("the generated list is refused");
        // Starts again at each pass, so the counter reports the codes of one build and not the sum
        // of all passes.
        codes = 0;
        for (int region = 0; region < kPostalRegionCount; ++region)
            codes += Postal_DB_Build(region, list.rows, db_setting.db_folder);
    }
    state.counters["codes"] = codes;
}
BENCHMARK(BM_PostalBuildAllRegions)->Unit(benchmark::kMillisecond)->Iterations(3);

// The owner card's look-up of one code in the built databases.
void BM_PostalLookUp(benchmark::State& state)
{
    TempHome home;
    Write_File(home.file(kKenAllFile), Ken_All_Generate(kNationalListLines));
    const auto rows = Ken_All_Read(home.file(kKenAllFile)).rows;
    for (int region = 0; region < kPostalRegionCount; ++region)
        Postal_DB_Build(region, rows, db_setting.db_folder);
    // Comes after the builds, so that the look-ups find the finished databases.
    Postal_DB_Init();
    int n = 0;
    for (auto _ : state) {
        const auto address = Postal_Address_Find(Ken_All_Generated_Code(n));
        if (!address)
            state.SkipWithError("a generated code was not found");
        // 7919 shares no factor with 100000, so n takes all 100,000 values before repeating, in
        // scattered order: 0, 7919, and after 95028 comes 2947.
        n = (n + 7919) % 100000;
    }
}
BENCHMARK(BM_PostalLookUp)->Unit(benchmark::kMicrosecond);

// 80,000 lines of one code: a town name whose "（" stays open over all of
// them (argument 1), or as many ordinary lines of their own codes (0).
void BM_PostalListOpenTownName(benchmark::State& state)
{
    const bool open = state.range(0) == 1;
    QStringList lines;
    for (int i = 0; i < 80000; ++i) {
        const QString code =
            open ? QStringLiteral("9000001") : QStringLiteral("9%1").arg(i, 6, 10, QLatin1Char('0'));
        lines << QStringLiteral(
                     "47201,\"900  \",\"%1\",\"ｵｷﾅﾜｹﾝ\",\"ﾅﾊｼ\",\"ﾖｷﾞ\",\"沖縄県\",\"那覇市\","
                     "\"字（%2番地、\",0,0,0,0,0,0")
                     .arg(code)
                     .arg(i);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Ken_All_Parse(lines));
}
BENCHMARK(BM_PostalListOpenTownName)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin when the application object is made, so this must be set
    // first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
