// The main window's statistics files: saved at the end of a match and from the manual save
// button, in the formats the settings choose.
#include "app/main_module_state.h"
#include "app/main_window.h"
#include "app/program_settings.h"
#include "gamelog/log_file_names.h"
#include "gamelog/statistics_files.h"
#include "platform/os/clock.h"
#include "platform/os/dialogs.h"
#include "platform/os/text_codec.h"

void TForm1::SaveStat() {
    const MainModuleState& state = MainState();
    const LocalDateTime now = Os().clock->Now();
    const StatFormats formats = ChooseStatFormats(ReadIntegerOption(settings::kStatSaveFormat1),
                                                  ReadIntegerOption(settings::kStatSaveFormat2),
                                                  ReadIntegerOption(settings::kStatSaveFormat3));
    const auto stem = [&](const char* kindWord) {
        return StatFileStem(state.GameKind, state.UserName, state.HomeAbbr, state.AwayAbbr,
                            kindWord, now);
    };
    const std::array<StatFile, 3> files = {{{&StatGrid, stem("teamstat")},
                                            {&PlayerStat, stem("playerstat")},
                                            {&SummaryGrid, stem("gamestat")}}};
    const std::string suffixes = SaveStatFiles(state.LogPath, files, formats);
    // With no format chosen no file was written, and a label names none.
    const auto named = [&](const std::string& stem) {
        return suffixes.empty() ? std::string() : AnsiToUtf8(stem) + suffixes;
    };
    Label4.Caption = "Team: " + named(files[0].Stem);
    Label7.Caption = "Player: " + named(files[1].Stem);
    Label8.Caption = "Summary: " + named(files[2].Stem);
}

void TForm1::RzToolButton3Click() {
    SaveStat();
    Os().dialogs->ShowBox(Handle, "Stat was succesfully saved!", "Puckwarden", MessageIcon::None);
}
