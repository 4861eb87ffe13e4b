#pragma once
// The log checker window with the real log reader, over log files in a folder of the test's
// own; the program's folder, boxes and beeps are fakes.

#include <gtest/gtest.h>

#include "gamelog/log_check_reader.h"
#include "gamelog/log_checker_window.h"
#include "tests/unit/support/fake_desktop.h"
#include "tests/unit/support/fake_dialogs.h"
#include "tests/unit/support/temp_dir.h"

struct CheckerOnDisk : ::testing::Test {
    TempDir dir;
    FakeDesktop desktop;
    FakeDialogs dialogs;
    ScopedService<Desktop> useDesktop{Os().desktop, &desktop};
    ScopedService<Dialogs> useDialogs{Os().dialogs, &dialogs};
    LanguageManager languages;
    GameLogCheckReader reader;
    TForm3 form{languages, reader};
};
