// Set: the game started when it does not run, the opponent's address and the two default teams
// written into its memory, and its window handed the screen.
#include "gameaccess/game_access.h"
#include "gameaccess/pattern_search.h"
#include "matchsetup/match_setup_window.h"
#include "platform/os/dialogs.h"
#include "platform/os/filesystem.h"
#include "platform/os/message_pump.h"
#include "platform/os/program_launcher.h"
#include "platform/os/text_codec.h"
#include "platform/os/window_front.h"

namespace {

// About ten seconds for the game to come up, the program's windows and timers running on.
constexpr int kWaitSteps = 100;
constexpr unsigned kWaitStepMs = 100;

// Only what the settings window offers for the game is started: an existing ".exe" file.
bool IsGameExecutable(const std::string& path) {
    return path.size() > 4 && LowerAscii(path.substr(path.size() - 4)) == ".exe" &&
           FileExists(path);
}

}  // namespace

bool TTweakForm1::checkwindow() {
    return GameWindowExists();
}

void TTweakForm1::SetButClick() {
    if (setRunning_) return;
    setRunning_ = true;
    struct Finished {
        bool& running;
        ~Finished() { running = false; }
    } finished{setRunning_};

    Close();
    if (!checkwindow() && !StartGameAndWait()) return;
    if (!checkwindow()) return;

    links_.SearchForm.Show();
    links_.SearchForm.Repaint();
    if (links_.TweakAddrStale) FindAdresses();
    links_.SearchForm.Close();
    links_.MainForm.Repaint();

    WriteOpponentAddress();
    WriteDefaultTeams();
    Os().front->ShowMaximizedInFront(FindGameWindow());
}

bool TTweakForm1::StartGameAndWait() {
    if (!IsGameExecutable(links_.ExeName09)) {
        PlainMessage("Select NHLxxx.exe path.");
        links_.SettingsForm.Show();
        return false;
    }
    if (!Os().launcher->StartInOwnFolder(links_.ExeName09)) return false;
    for (int step = 0; step < kWaitSteps; ++step) {
        // The program is ending: nothing is written into a game it no longer watches.
        if (!Os().pump->Turn(kWaitStepMs)) return false;
    }
    return true;
}

void TTweakForm1::FindAdresses() {
    TPattern record;
    std::int32_t found = -1;
    {
        const std::string image = ReadGameImage();
        if (image.empty()) {
            // Addresses of an earlier game process would point anywhere in this one; the next
            // Set searches again.
            DefaultHomeTeamAddress = 0;
            DefaultAwayTeamAddress = 0;
            Os().dialogs->ShowBox(Handle, "Can not read NHL memory!!!", "Error",
                                  MessageIcon::Warning);
            return;
        }
        found = FindPattern(image, kDefaultTeamPattern, record);
    }
    links_.TweakAddrStale = false;
    DefaultHomeTeamAddress = found >= 1 ? std::uint32_t(record.XasAddr) : 0;
    DefaultAwayTeamAddress =
        DefaultHomeTeamAddress != 0 ? DefaultHomeTeamAddress + kDefaultAwayAfterHome : 0;
}

void TTweakForm1::WriteOpponentAddress() {
    const std::string address = TrimBlanks(IPEdit1.Text());
    if (address.empty() || links_.IpAdress == 0) return;
    if (address.size() > std::size_t(kGameAddressLength)) {
        // Cut to the field's size it would name another host.
        PlainMessage(
            "The opponent's IP is longer than 15 characters; it was not written into "
            "the game.");
        return;
    }
    WriteGameMemory(std::uint32_t(links_.IpAdress), kGameAddressLength, address);
}

void TTweakForm1::WriteDefaultTeams() {
    if (DefaultHomeTeamAddress == 0) return;
    const auto mine = teams_.RecordAt(MyTeamComboBox.ItemIndex);
    const auto theirs = teams_.RecordAt(OpponentTeamComboBox.ItemIndex);
    const bool server = IamServer.Checked();
    const auto write = [this](std::uint32_t address, std::optional<std::size_t> record) {
        if (!record) return;  // no team chosen on that side
        const auto number = std::uint32_t(links_.TeamTable[*record].TeamNumber);
        WriteGameMemory(address, 1, std::string(1, char(number & 0xFF)));
    };
    write(DefaultHomeTeamAddress, server ? mine : theirs);
    write(DefaultAwayTeamAddress, server ? theirs : mine);
}

void TTweakForm1::PlainMessage(const std::string& text) {
    Os().dialogs->ShowBox(Handle, text, "Puckwarden", MessageIcon::None);
}
