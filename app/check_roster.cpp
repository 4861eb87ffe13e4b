// The roster check: the grids rebuilt from the game's memory, then the roster of the two teams
// from the game's table database and the user's exhibition save.
#include "app/main_window.h"

void TForm1::CheckRoster() {
    readstat();
    // The roster from the game's database and the exhibition save is not in the program yet:
    // until it is, the check ends with the statistics pass.
}
