/*
 * Creates the library's shared state on load and frees it on unload.
 */
#include "tablestore/tablestore_library.h"

namespace {

__attribute__((constructor)) void OnLoad() {
    TdbLibraryAttach();
}
__attribute__((destructor)) void OnUnload() {
    TdbLibraryDetach();
}

}  // namespace
