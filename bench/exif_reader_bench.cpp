#include "bench/support/bench_main.h"
#include "owners/exif_reader.h"
#include "tests/support/temp_home.h"

#include <benchmark/benchmark.h>

// The Exif read of a photo dropped on a pet, for crafted files of 1 MB.

namespace {

constexpr int kFileBytes = 1 << 20;
constexpr int kTiffStart = 12;  // after FF D8, the APP1 marker, its length and "Exif\0\0"

QByteArray Little_Endian(uint32_t value, int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

QByteArray Jpeg_Around(const QByteArray& tiff_body)
{
    const QByteArray tiff = QByteArray("II") + Little_Endian(42, 2) + Little_Endian(8, 4) + tiff_body;
    QByteArray bytes = QByteArray("\xFF\xD8\xFF\xE1\x00\x00" "Exif\0\0", kTiffStart) + tiff;
    bytes.resize(kFileBytes, '\0');
    return bytes;
}

// One directory of as many BYTE values as it can hold, every one of them the
// whole data area after it; the last one is the date taken the album asks for.
QByteArray Shared_Values_File()
{
    constexpr int kEntries = 65535;
    const int data_at = 8 + 2 + 12 * kEntries + 4;
    const int data_bytes = kFileBytes - kTiffStart - data_at;
    QByteArray body = Little_Endian(kEntries, 2);
    for (int i = 0; i < kEntries; ++i)
        body += Little_Endian(i + 1 < kEntries ? 100 + i % 1000 : 36867, 2) + Little_Endian(1, 2) +
                Little_Endian(data_bytes, 4) + Little_Endian(data_at, 4);
    body += Little_Endian(0, 4);
    body += QByteArray(data_bytes, '\x7B');
    return Jpeg_Around(body);
}

// A chain of directories 6 bytes apart, each of 20,000 entries, so that
// every directory lies over the next 3,333.
QByteArray Overlapping_Directories_File()
{
    constexpr int kEntries = 20000;
    // A directory's count, then the next pointer of the directory 2 × kEntries before.
    constexpr int kSlot = 6;
    const int slot_count = (kFileBytes - kTiffStart - 8) / kSlot;
    QByteArray body;
    for (int j = 0; j < slot_count; ++j) {
        const int owner = j - 2 * kEntries;  // the directory whose next pointer this is
        const bool chained = owner >= 0 && owner + 1 < slot_count - 2 * kEntries;
        body += Little_Endian(kEntries, 2) + Little_Endian(chained ? 8 + kSlot * (owner + 1) : 0, 4);
    }
    return Jpeg_Around(body);
}

void Exif_Read(benchmark::State& state, const QByteArray& bytes)
{
    TempHome home;
    const QString path = home.file(QStringLiteral("crafted.jpg"));
    Write_File(path, bytes);
    int tags = 0;
    for (auto _ : state) {
        clsExifReader reader;
        reader.picFile(path);
        benchmark::DoNotOptimize(reader.Tag(36867).toString());
        tags = reader.Tag(0).toInt();
    }
    state.counters["tags"] = tags;
}

void BM_ExifSharedValues(benchmark::State& state)
{
    Exif_Read(state, Shared_Values_File());
}
BENCHMARK(BM_ExifSharedValues)->Unit(benchmark::kMillisecond);

void BM_ExifOverlappingDirectories(benchmark::State& state)
{
    Exif_Read(state, Overlapping_Directories_File());
}
BENCHMARK(BM_ExifOverlappingDirectories)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return Bench_Main(argc, argv);
}
