#include "art/tests/LoadedStores.h"

#include "art/BuiltInStores.h"

namespace tilora::test {
namespace {

// Never destroyed: the store outlives every test and benchmark that uses it.
TDane& LoadedOnce(void (*load)(TDane&)) {
    auto* store = new TDane;
    load(*store);
    return *store;
}

}  // namespace

TDane& DaneStore() {
    static TDane& store = LoadedOnce(LoadDaneStore);
    return store;
}

TDane& GrafikaStore() {
    static TDane& store = LoadedOnce(LoadGrafikaStore);
    return store;
}

}  // namespace tilora::test
