// gamesim.exe: the simulated game. A window with one of the game's accepted titles, 35,788,048
// readable bytes from 0x400000 holding the game's code patterns, and a data area that those
// patterns point at, where a match script plays a match step by step.
//
// Command line (every option may be left out):
//   gamesim.exe [--game nhl09|nhl2004] [--title 1|2] [--class NAME] [--script FILE]
//               [--step-ms N] [--hide-tail] [--dump FILE] [--exh XXXX] [--install DIR]
//   --game       which game to stand in for (default nhl09)
//   --title      1: "NHL® 09" / "NHL® 2004"; 2: "NHL™ 09" / "NHL™ 2004" (default 1)
//   --class      the window's class (default "WINCLASS1" for nhl09, "Nhl2004SimWindow" for
//                nhl2004; NHL 2004 is accepted with any class, NHL 09 only with WINCLASS1)
//   --script     a match script (format in match_script.h); step 0 is in memory before the
//                window shows, then one step per timer tick up to the last step
//   --step-ms    the timer period in milliseconds, 1 to 3600000 (default 1000)
//   --hide-tail  makes the image unreadable (PAGE_NOACCESS) from offset 0x1800000 to the end
//                of the span, so a snapshot holds only the first 0x1800000 bytes
//   --dump       at closing, writes the blocks the program writes into (opponent address,
//                default teams) to this file (format in data_area.h)
//   --exh        the four bytes that follow the save names in the image (default ".exh"),
//                which end the name of the user's exhibition save; ANSI code page
//   --install    registers this folder as the game's install folder, as the game's installer
//                does (HKLM "SOFTWARE\EA SPORTS\NHL 09" or "...\NHL 2004", value "Install Dir",
//                in the 32-bit view), and creates its "db\db.viv" when there is none
//   --window-delay-ms  the window shows this long after the start, 1 to 60000 (a game loading)
//   --mark-blocks      the opponent address and default team blocks start as bytes 0xEE, so a
//                      dump shows exactly which bytes the program wrote
// With no arguments at all, the arguments are read from "gamesim_options.txt" in the working
// folder, one to a line: a copy named as the game's executable then starts as the game does.
// Paths are taken in the ANSI code page. Exit codes: 0 closed; 2 bad command line or script;
// 3 the image is not where the game's is (see CheckImage); 4 no window.
//
// The image: the program is linked at 0x400000 (without relocation) with a zero-filled array in
// its .bss large enough that the image itself spans the whole snapshot, as the game's does;
// under Wine the range is already taken when main() runs, so it could not be allocated later.
// The planted code and the data area lie in that array, at the fixed offsets of game_image.h.

#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/filesystem.h"
#include "platform/os/wide_text_win32.h"
#include "tools/gamesim/command_line.h"
#include "tools/gamesim/data_area.h"
#include "tools/gamesim/game_image.h"
#include "tools/gamesim/match_script.h"

using namespace gamesim;

namespace {

alignas(4096) unsigned char g_image[kImageSpan];

constexpr UINT_PTR kStepTimer = 1;
constexpr int kBadArguments = 2;
constexpr int kBadImage = 3;
constexpr int kNoWindow = 4;

struct Game {
    Options options;
    MatchScript script;
    std::uint32_t step = 0;
};
Game g_game;

// The byte at image offset, inside g_image (CheckImage has made sure it is).
unsigned char* ImageAt(std::uint32_t offset) {
    return g_image + (kImageBase + offset - reinterpret_cast<std::uintptr_t>(g_image));
}

std::span<unsigned char> DataArea() {
    return {ImageAt(kDataOffset), kDataSize};
}

// The executable must sit at the game's image base, and g_image must cover everything from
// the planted code to the end of the span; a linker that placed either elsewhere would give a
// simulator whose addresses lie.
bool CheckImage() {
    const auto base = reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr));
    const auto first = reinterpret_cast<std::uintptr_t>(g_image);
    const std::uintptr_t last = first + sizeof g_image;
    return base == kImageBase && first <= kImageBase + kCodeOffset &&
           last >= std::uintptr_t(kImageBase) + kImageSpan;
}

void PlantCode() {
    for (const Placement& p : CodePlacements(g_game.options.kind, g_game.options.exh)) {
        std::memcpy(ImageAt(p.offset), p.bytes.data(), p.bytes.size());
    }
}

bool HideTail() {
    DWORD old = 0;
    return VirtualProtect(ImageAt(kHiddenTailOffset), kImageSpan - kHiddenTailOffset, PAGE_NOACCESS,
                          &old) != 0;
}

bool LoadScript(std::string& error) {
    if (g_game.options.scriptPath.empty()) return true;
    const auto text = ReadWholeFile(g_game.options.scriptPath, kMaxScriptBytes);
    if (!text) {
        error = "cannot read " + g_game.options.scriptPath;
        return false;
    }
    return ParseMatchScript(*text, g_game.script, error);
}

// What the simulated match shows: teams, score, period, clock and the script's progress.
std::wstring StatusText() {
    const Kind kind = g_game.options.kind;
    const KindFormat& format = FormatOf(kind);
    const std::string& title = g_game.options.title == 1 ? format.title1 : format.title2;
    const unsigned char* area = DataArea().data();
    const auto at = [&](Target target) { return area + TargetOffset(kind, target); };
    const unsigned char* home = at(Target::HomeTeamRecord);
    const unsigned char* goals = at(Target::HomeGoals);
    const auto abbr = [&](const unsigned char* record) {
        const char* text = reinterpret_cast<const char*>(record + format.abbrOffset);
        return Cp1252ToWide(std::string(text, strnlen(text, 4)));
    };
    const std::uint32_t clock =
        std::uint32_t(at(Target::Clock)[0]) | std::uint32_t(at(Target::Clock)[1]) << 8;
    const unsigned period = at(Target::Period)[0];
    wchar_t match[160];
    swprintf(match, 160, L"%ls %u : %u %ls    period byte %u, clock %u:%02u", abbr(home).c_str(),
             goals[0], goals[kAwayGoalsAfterHome], abbr(home + format.teamRecordSize).c_str(),
             period, clock / 60, clock % 60);
    return Cp1252ToWide(title) + L" (simulated)\n" + match + L"\nstep " +
           std::to_wstring(g_game.step) + L" of " + std::to_wstring(g_game.script.lastStep);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
        case WM_TIMER:
            if (wp == kStepTimer && g_game.step < g_game.script.lastStep) {
                ++g_game.step;
                ApplyStep(g_game.script, g_game.step, g_game.options.kind, DataArea());
                InvalidateRect(window, nullptr, TRUE);
                if (QuitsAt(g_game.script, g_game.step)) DestroyWindow(window);
            }
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            RECT client;
            GetClientRect(window, &client);
            const std::wstring text = StatusText();
            RECT measured = client;
            DrawTextW(dc, text.c_str(), int(text.size()), &measured, DT_CENTER | DT_CALCRECT);
            OffsetRect(&client, 0, (client.bottom - client.top - measured.bottom) / 2);
            DrawTextW(dc, text.c_str(), int(text.size()), &client, DT_CENTER);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_DESTROY:
            if (!g_game.options.dumpPath.empty()) {
                WriteWholeFile(g_game.options.dumpPath, DumpWrittenAreas(DataArea()));
            }
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wp, lp);
}

std::vector<std::string> Arguments() {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i)
        args.push_back(WideToAnsi(wide[i]));
    LocalFree(wide);
    if (args.empty()) {
        const auto file = ReadWholeFile(kOptionsFileName, kMaxOptionsFileBytes);
        if (file) args = SplitOptionsFile(*file);
    }
    return args;
}

// What the game's installer leaves behind: the registry value naming the folder, and the
// archive in it (an empty one unless the folder already has one).
bool Install(const std::string& folder) {
    const wchar_t* key = g_game.options.kind == Kind::Nhl09 ? L"SOFTWARE\\EA SPORTS\\NHL 09"
                                                            : L"SOFTWARE\\EA SPORTS\\NHL 2004";
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_32KEY,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const std::wstring value = AnsiToWide(folder);
    const bool set = RegSetValueExW(handle, L"Install Dir", 0, REG_SZ,
                                    reinterpret_cast<const BYTE*>(value.c_str()),
                                    DWORD((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    RegCloseKey(handle);
    std::string base = folder;
    if (!base.empty() && base.back() != '\\') base += '\\';
    CreateFolder(base);
    CreateFolder(base + "db");
    const std::string archive = base + "db\\db.viv";
    return set && (FileExists(archive) || WriteWholeFile(archive, ""));
}

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "gamesim: %s\n", message.c_str());
    return code;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    std::string error;
    if (!ParseCommandLine(Arguments(), g_game.options, error)) return Fail(kBadArguments, error);
    if (!LoadScript(error)) return Fail(kBadArguments, error);
    if (!CheckImage()) return Fail(kBadImage, "the image does not span the game's addresses");
    if (!g_game.options.installDir.empty() && !Install(g_game.options.installDir)) {
        return Fail(kBadArguments, "cannot register the install folder");
    }
    PlantCode();
    if (g_game.options.markBlocks) MarkWrittenAreas(DataArea());
    ApplyStep(g_game.script, 0, g_game.options.kind, DataArea());
    if (g_game.options.hideTail && !HideTail()) {
        return Fail(kBadImage, "cannot make the tail unreadable");
    }

    if (g_game.options.windowDelayMs) Sleep(g_game.options.windowDelayMs);  // still loading

    const KindFormat& format = FormatOf(g_game.options.kind);
    const std::wstring className = g_game.options.windowClass.empty()
                                       ? Cp1252ToWide(format.windowClass)
                                       : AnsiToWide(g_game.options.windowClass);
    const std::wstring title =
        Cp1252ToWide(g_game.options.title == 1 ? format.title1 : format.title2);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = className.c_str();
    if (!RegisterClassExW(&wc)) return Fail(kNoWindow, "cannot register the window class");
    HWND window =
        CreateWindowExW(0, className.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 640, 480, nullptr, nullptr, instance, nullptr);
    if (!window) return Fail(kNoWindow, "cannot create the window");
    ShowWindow(window, show);
    UpdateWindow(window);
    SetTimer(window, kStepTimer, g_game.options.stepMs, nullptr);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}
