#pragma once
// The archive's file and the extracted file's output, by ANSI path.

#include <memory>
#include <string>

#include "arcreader/viv_archive.h"

namespace viv {

// The file opened for reading (others may go on reading it); nullptr when it cannot be opened.
std::unique_ptr<Input> OpenInputFile(const std::string& path);

// Collects the bytes in a temporary file beside the target. Commit puts it in place of the
// target; without a commit, or when the commit fails, the temporary file is removed again and
// the target stays as it was.
class ReplacingOutput : public Sink {
  public:
    virtual bool Commit() = 0;
};

// nullptr when the temporary file cannot be created.
std::unique_ptr<ReplacingOutput> CreateReplacingOutput(const std::string& targetPath);

}  // namespace viv
