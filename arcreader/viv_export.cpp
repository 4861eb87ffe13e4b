/*
 * Opens the archive before creating the temporary output, so an unreadable archive leaves no
 * temporary file behind. The output is committed only when ExtractEntry returns Ok; every early
 * return destroys it uncommitted.
 */
#include "arcreader/viv_archive.h"
#include "arcreader/viv_files.h"

namespace viv {

Status ExportToFile(const std::string& archivePath, const std::string& name,
                    const std::string& outputPath) {
    std::unique_ptr<Input> archive = OpenInputFile(archivePath);
    if (!archive) return Status::ReadFailed;
    std::unique_ptr<ReplacingOutput> output = CreateReplacingOutput(outputPath);
    if (!output) return Status::WriteFailed;
    const Status status = ExtractEntry(*archive, name, *output);
    if (status != Status::Ok) return status;
    return output->Commit() ? Status::Ok : Status::WriteFailed;
}

}  // namespace viv
