#pragma once
// The library's load and unload handling, called by the platform's entry (DllMain, or the
// shared object's constructor and destructor): loading creates the empty list of open
// databases and clears the last query result; unloading closes every database without saving.

void TdbLibraryAttach();
void TdbLibraryDetach();
