#pragma once
// Where a window's placement is kept between runs: one registry key under HKEY_CURRENT_USER
// with the values "Left", "Top", "Right", "Bottom", "Maximized" and "Saved". The only writer of
// the registry in the program.

#include <cstdint>
#include <optional>
#include <string>

struct StoredPlacement {
    std::optional<int32_t> left, top, right, bottom;  // a missing value is nullopt
    bool maximized = false;
    bool saved = false;
};

struct NormalPlacement {
    int32_t left = 0, top = 0, right = 0, bottom = 0;  // the normal (not maximised) rectangle
    bool maximized = false;
};

class PlacementStore {
  public:
    virtual ~PlacementStore() = default;
    // keyPath is below HKEY_CURRENT_USER. A missing key reads as nothing saved.
    virtual StoredPlacement Read(const std::string& keyPath) = 0;
    // Writes the rectangle, "Maximized" and "Saved" = true; a failure is silent.
    virtual void Write(const std::string& keyPath, const NormalPlacement& placement) = 0;
};
