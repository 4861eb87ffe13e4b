/* arcreader: extracts one file from the game's VIV archive, for callers that load
 * arcreader.dll and find ExportFile by name.
 *
 * ExportFile(archive, name, output, flag): writes the archive's entry called name (compared
 * byte for byte) to the path output, replacing a file already there; the bytes go to a
 * temporary file beside output first, which takes output's place only when all of it was
 * written. Paths and the name are NUL-terminated ANSI texts; flag is always 1 (other values
 * are taken alike). Result: 1 when the file was written; 0 when the archive cannot be read, is
 * damaged, has no such entry, or the output cannot be written, and then output is untouched.
 * Nothing raised inside ever leaves the function. */
#pragma once

#include <stdint.h>

#ifdef _WIN32
#define ARC_CALL __stdcall
#else
#define ARC_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

int32_t ARC_CALL ExportFile(const char* archive, const char* name, const char* output,
                            int32_t flag);

#ifdef __cplusplus
}
#endif
