/*
 * The DLL's exported entry. A null argument gives 0, and so does any Status other than Ok or
 * running out of memory, so no exception crosses the C boundary.
 */
#include <new>

#include "arcreader/arcreader_api.h"
#include "arcreader/viv_archive.h"

int32_t ARC_CALL ExportFile(const char* archive, const char* name, const char* output,
                            int32_t /*flag*/) {
    if (!archive || !name || !output) return 0;
    try {
        return viv::ExportToFile(archive, name, output) == viv::Status::Ok ? 1 : 0;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}
