/*
 * Stores values under the root plus the lower-cased key and name, so Set and ReadValue match
 * regardless of case. Every read is counted, whether it finds a value or not.
 */
#include "tests/unit/support/fake_registry.h"

namespace {

std::string Lower(std::string text) {
    for (char& c : text) {
        // Only ASCII A to Z are lowered. Other bytes, such as UTF-8 letters, must match exactly.
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    }
    return text;
}

}  // namespace

void FakeRegistry::Set(RegRoot root, const std::string& key, const std::string& name,
                       std::string data, RegValueType type) {
    values_[{root, Lower(key), Lower(name)}] = RegValue{type, std::move(data)};
}

std::optional<RegValue> FakeRegistry::ReadValue(RegRoot root, const std::string& keyPath,
                                                const std::string& valueName) {
    ++reads;
    const auto it = values_.find({root, Lower(keyPath), Lower(valueName)});
    if (it == values_.end()) return std::nullopt;
    return it->second;
}
