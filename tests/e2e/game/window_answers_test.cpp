// The real program's main window answers while it follows a whole match with the IRC report on
// and the IRC server (on the program's port, 6667) welcoming it, then never reading again: a
// probe asks the window for a reply (WM_NULL) every 20 ms from the start to the close. Only the
// address search that follows the game's appearance may hold it; its longest hold, that of the
// rest of the match and the time the close takes are printed.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "app/control_ids.h"
#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/app/game_driver.h"
#include "tests/e2e/app/program_driver.h"
#include "tests/netpeers/scripted_irc_server.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Sends the window WM_NULL every 20 ms and keeps how long each reply took.
class WindowProbe {
  public:
    explicit WindowProbe(HWND window)
        : thread_([this, window] {
              while (!stop_) {
                  const Clock::time_point sent = Clock::now();
                  DWORD_PTR result = 0;
                  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result);
                  const Clock::time_point answered = Clock::now();
                  {
                      std::lock_guard lock(m_);
                      replies_.push_back({sent, answered - sent});
                  }
                  std::this_thread::sleep_for(milliseconds(20));
              }
          }) {}
    ~WindowProbe() {
        stop_ = true;
        thread_.join();
    }

    // The longest reply to a probe sent from `from` on, before `to`, in milliseconds.
    long long LongestMs(Clock::time_point from, Clock::time_point to) const {
        std::lock_guard lock(m_);
        Clock::duration longest{};
        for (const Reply& reply : replies_) {
            if (reply.sent >= from && reply.sent < to) longest = std::max(longest, reply.took);
        }
        return std::chrono::duration_cast<milliseconds>(longest).count();
    }

  private:
    struct Reply {
        Clock::time_point sent;
        Clock::duration took;
    };
    mutable std::mutex m_;
    std::vector<Reply> replies_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(WindowAnswers, ThroughAMatchWithAnIrcServerThatStopsReading) {
    // Welcomes the nick and shows it its join, then reads nothing more.
    ScriptedIrcServer server(
        [&server](LineConnection& c, int) {
            WelcomeAfterRegistration(c, 20000);
            if (!c.WaitFor("join #nhl", 20000)) return;
            c.Send(":NHL09PKW!~i@h JOIN :#nhl\r\n");
            while (server.Running())
                Sleep(20);
        },
        6667);
    ASSERT_EQ(server.Port(), 6667) << "the program's IRC port is taken";

    ProgramFolder folder(L"window_answers");
    folder.WriteIni(
        "[Options]\r\nLanguage=English\r\nIRCServer=127.0.0.1\r\nIRCChannel=#nhl\r\n"
        "IRCNick=NHL09PKW\r\n");
    RunningProgram program(folder);
    ASSERT_TRUE(program.Started());
    const HWND main = program.Main();
    const HWND status = GetDlgItem(main, ids::kStatusBar1);
    WindowProbe probe(main);
    ClickToolbar(main, ids::kIRCBotton);
    ASSERT_TRUE(WaitUntil([&] { return StatusText(status, 3) == L"IRC: joined"; }, 20000));

    const Clock::time_point gameStarts = Clock::now();
    SimulatedGame game(folder, gamesim::Kind::Nhl09, L"nhl09_full_match.txt");
    ASSERT_TRUE(game.Started());
    const std::string addressNote = WideToAnsi(folder.Path() + L"addr.txt");
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(addressNote).has_value(); }, 20000));
    // The note is written at the search's end; the probe polls it every 100 ms.
    const Clock::time_point searched = Clock::now() + milliseconds(300);

    const std::wstring logs = folder.Path() + L"Logs\\";
    ASSERT_TRUE(WaitUntil([&] { return ListFileNames(WideToAnsi(logs)).size() == 4; }, 120000));
    Sleep(2000);
    const Clock::time_point ended = Clock::now();

    const long long search = probe.LongestMs(gameStarts, searched);
    const long long match = probe.LongestMs(searched, ended);
    const long long beforeGame = probe.LongestMs(Clock::time_point{}, gameStarts);
    std::printf(
        "longest reply: before the game %lld ms, game detection and address search "
        "%lld ms, rest of the match %lld ms\n",
        beforeGame, search, match);
    // A wait on the IRC server would last the client's limits (5 s for a send, 15 s for a
    // connection) or for ever; each tick's own reads of the game hold the window up to about
    // half a second under Wine on a busy machine.
    EXPECT_LT(match, 1000);
    EXPECT_LT(beforeGame, 1000);

    const Clock::time_point closing = Clock::now();
    EXPECT_TRUE(program.CloseAndWait());
    std::printf(
        "close to process end: %lld ms\n",
        (long long)std::chrono::duration_cast<milliseconds>(Clock::now() - closing).count());
}

}  // namespace
