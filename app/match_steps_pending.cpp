// Steps of the end of a match that belong to the statistics files. That part of the program
// is not in it yet: the routine here is the place where its work will go, and does nothing
// meanwhile.
#include "app/main_window.h"

void TForm1::SaveStat() {}
