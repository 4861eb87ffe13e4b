#pragma once

#include "platform/os/placement_store.h"

// The values as REG_DWORD under HKEY_CURRENT_USER (the rectangle as signed 32-bit numbers,
// "Maximized" and "Saved" as 0 or 1).
class Win32PlacementStore : public PlacementStore {
  public:
    StoredPlacement Read(const std::string& keyPath) override;
    void Write(const std::string& keyPath, const NormalPlacement& placement) override;
};
