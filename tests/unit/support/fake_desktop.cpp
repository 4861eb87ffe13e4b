/*
 * Answers from what the test set: a mutex name is granted once and then refused as held, a layout
 * loads only if it is listed, and a path's long form comes only from longPaths.
 */
#include "tests/unit/support/fake_desktop.h"

bool FakeDesktop::ClaimSingleInstance(const std::string& name, std::uintptr_t* handle) {
    if (heldMutexes.count(name)) {
        *handle = 0;
        return false;
    }
    heldMutexes.insert(name);
    *handle = 0x4D;  // any non-zero handle
    return true;
}

bool FakeDesktop::KeyboardLayoutLoads(const std::string& layoutId) {
    return loadableLayouts.count(layoutId) > 0;
}

std::optional<std::string> FakeDesktop::LongPathOf(const std::string& path) {
    const auto known = longPaths.find(path);
    if (known == longPaths.end()) return std::nullopt;
    return known->second;
}
