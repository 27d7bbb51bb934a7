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
    Postal_DB_Init();
    int n = 0;
    for (auto _ : state) {
        const auto address = Postal_Address_Find(Ken_All_Generated_Code(n));
        if (!address)
            state.SkipWithError("a generated code was not found");
        n = (n + 7919) % 100000;
    }
}
BENCHMARK(BM_PostalLookUp)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
