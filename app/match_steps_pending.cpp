// Steps of the tick and of the end of a match that belong to the program's match data and game
// log. Those parts of the program are not in it yet: each routine here is the place where its
// work will go, and does nothing meanwhile.
#include "app/main_window.h"

void TForm1::readstat() {}
void TForm1::CheckRoster() {}
void TForm1::SaveLog() {}
void TForm1::SaveStat() {}
