#pragma once
// The log checker's reader: the game log reader, called on the checker's behalf.

#include "gamelog/log_checker_window.h"

class GameLogCheckReader : public CheckLogReader {
  public:
    bool ReadLog(WindowRef owner, const std::string& path, const std::array<GridModel*, 5>& tables,
                 std::array<std::string, 4>& raw, TLogHeader& header) override;
};
