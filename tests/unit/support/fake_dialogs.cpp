/*
 * Records each box. open rises around whileOpen, so a box shown from inside it counts as a second
 * box open at once.
 */
#include "tests/unit/support/fake_dialogs.h"

#include <algorithm>

void FakeDialogs::ShowBox(WindowRef owner, const std::string& textUtf8,
                             const std::string& captionUtf8, MessageIcon icon) {
    shown.push_back({owner, textUtf8, captionUtf8, icon});
    mostOpen = std::max(mostOpen, ++open);
    if (whileOpen) whileOpen();
    --open;
}
