#pragma once
// Binds the program's library calls to the native tablestore library and the archive reader
// linked into the test, as the program binds them by name at start.

void BindLinkedLibraries();
