#pragma once
// The one section of the settings file that the program reads and writes.

namespace settings {

inline constexpr char kSection[] = "Options";

}  // namespace settings
