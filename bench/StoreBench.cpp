// Reading the built-in artwork: both stores filled from the containers
// embedded in the program, then every item decoded to its plain bytes, as the
// windows do when they are built.
#include <benchmark/benchmark.h>

#include "art/BuiltInStores.h"
#include "store/Dane.h"

namespace {

using namespace tilora;

qint64 DecodeEveryItem(TDane& store) {
    qint64 plainBytes = 0;
    for (int i = 0; TDaneItem* item = store.ItemAt(i); ++i) plainBytes += item->GetItemStream().size();
    return plainBytes;
}

void BM_DecodeAllArtwork(benchmark::State& state) {
    qint64 plainBytes = 0;
    for (auto _ : state) {
        TDane dane;
        TDane grafika;
        LoadDaneStore(dane);
        LoadGrafikaStore(grafika);
        plainBytes = DecodeEveryItem(dane) + DecodeEveryItem(grafika);
        benchmark::DoNotOptimize(plainBytes);
    }
    state.SetBytesProcessed(state.iterations() * plainBytes);
}
BENCHMARK(BM_DecodeAllArtwork)->Unit(benchmark::kMillisecond);

}  // namespace
