// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Reading the built-in artwork: both stores filled from the containers
// embedded in the program, then every item decoded to its plain bytes, as the
// windows do when they are built. And reading a container with many items,
// which must stay quick however many items it holds.
#include <benchmark/benchmark.h>

#include "art/BuiltInStores.h"
#include "store/Store.h"
#include "store/StoreContainer.h"
#include "store/tests/StoreTestData.h"

namespace {

using namespace tilora;

qint64 DecodeEveryItem(Store& store) {
    qint64 plainBytes = 0;
    for (int i = 0; StoreItem* item = store.ItemAt(i); ++i) plainBytes += item->GetItemStream().size();
    return plainBytes;
}

void BM_DecodeAllArtwork(benchmark::State& state) {
    qint64 plainBytes = 0;
    for (auto _ : state) {
        Store dane;
        Store grafika;
        LoadMainWindowArt(dane);
        LoadGalleryWindowArt(grafika);
        plainBytes = DecodeEveryItem(dane) + DecodeEveryItem(grafika);
        benchmark::DoNotOptimize(plainBytes);
    }
    state.SetBytesProcessed(state.iterations() * plainBytes);
}
BENCHMARK(BM_DecodeAllArtwork)->Unit(benchmark::kMillisecond);

// A container of N items named DaneItem1 .. DaneItemN, as the tool fills a
// store; the largest case is the most a container can hold.
void BM_LoadManyItems(benchmark::State& state) {
    const QByteArray container = testkit::DefaultNamedContainer(int(state.range(0)));
    for (auto _ : state) {
        Store store;
        ReadStoreContainer(container, store);
        benchmark::DoNotOptimize(store.ItemAt(0));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadManyItems)->Arg(1024)->Arg(4096)->Arg(65535)->Unit(benchmark::kMillisecond);

}  // namespace
