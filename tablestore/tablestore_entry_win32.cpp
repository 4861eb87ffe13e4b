#include <windows.h>

#include <new>

#include "tablestore/tablestore_library.h"

// Threads starting and ending cause nothing; only the process's load and unload count.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        try {
            TdbLibraryAttach();
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
    } else if (reason == DLL_PROCESS_DETACH) {
        TdbLibraryDetach();
    }
    return TRUE;
}
