#include "bench/support/bench_main.h"
#include "platform/widgets/report_library.h"
#include "tests/support/temp_home.h"

#include <benchmark/benchmark.h>
#include <QDir>

// The receipt history's reprint of a receipt file whose one field has a font
// of the size given in points: refused beyond the largest size, shrunk to fit
// its 50 × 10 mm rectangle up to it. The page goes to a PDF file.
static void BM_ReprintOfAHugeField(benchmark::State& state)
{
    TempHome home;
    const QString pdf_folder = home.file(QStringLiteral("pdf"));
    qputenv(kPrintToPdfVariable, pdf_folder.toUtf8());
    const QString picture =
        home.file(QStringLiteral("20240401_093000_20240401_03-1234-5678_山田_Meisai.emf"));
    Write_File(picture,
               QStringLiteral("size 297 210\nfield f 10 10 60 20 font \"ＭＳ 明朝\" %1 text \"山田\"\n")
                   .arg(state.range(0))
                   .toUtf8());
    PR_LoadPrinterSetting(QString());
    for (auto _ : state) {
        PR_StartDC(nullptr, 1, QStringLiteral("明細・領収書の印刷"), 0);
        PR_SetMargin(0, 0);
        PR_SetScale(0, 0);
        PR_MetaFile(picture, 0, 0, 297, 210);
        PR_EndDoc();
        state.PauseTiming();
        QDir(pdf_folder).removeRecursively();
        state.ResumeTiming();
    }
    qunsetenv(kPrintToPdfVariable);
}
BENCHMARK(BM_ReprintOfAHugeField)->Arg(10000000)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Bench_Main(argc, argv);
}
