#include "art/tests/LoadedStores.h"

#include "art/BuiltInStores.h"

namespace tilora::test {
namespace {

// Never destroyed: the store outlives every test and benchmark that uses it.
Store& LoadedOnce(void (*load)(Store&)) {
    auto* store = new Store;
    load(*store);
    return *store;
}

}  // namespace

Store& DaneStore() {
    static Store& store = LoadedOnce(LoadDaneStore);
    return store;
}

Store& GrafikaStore() {
    static Store& store = LoadedOnce(LoadGrafikaStore);
    return store;
}

}  // namespace tilora::test
