// The registry, message box and file routines against the real Windows API (under Wine).
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "gameaccess/ini_file.h"
#include "gameaccess/message_box.h"
#include "gameaccess/registry_routines.h"
#include "platform/os/filesystem.h"
#include "platform/os/os_services_win32.h"
#include "platform/os/wide_text_win32.h"
#include "tests/e2e/support/win_process.h"

namespace {

// Calls InstallWin32Services once, before any test in this program runs.
class Win32Environment : public ::testing::Environment {
public:
    void SetUp() override { InstallWin32Services(); }
};
// gtest takes ownership of the environment; the pointer is kept only so the call runs during
// static initialisation.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Win32Environment);

const wchar_t kTestKey[] = L"Software\\PuckwardenTests\\Registry";

class RealRegistry : public ::testing::Test {
protected:
    // The whole test tree is removed first so values left by an earlier run cannot show up, then
    // the key is created afresh.
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\PuckwardenTests");
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key_, nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        RegCloseKey(key_);
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\PuckwardenTests");
    }
    // The byte count includes the terminating NUL; type lets the same helper write REG_EXPAND_SZ
    // values.
    void SetString(const wchar_t* name, const std::wstring& value, DWORD type = REG_SZ) {
        RegSetValueExW(key_, name, 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                       DWORD((value.size() + 1) * sizeof(wchar_t)));
    }
    HKEY key_ = nullptr;
};

TEST_F(RealRegistry, ReadsStringTypesAsStored) {
    const std::string key = "Software\\PuckwardenTests\\Registry";
    SetString(L"Install Dir", L"C:\\Games\\NHL 09\\");
    // REG_EXPAND_SZ must come back with the variable left unexpanded.
    SetString(L"Expand", L"%SystemRoot%\\x", REG_EXPAND_SZ);
    SetString(L"Name", L"Montr\u00e9al");
    const DWORD number = 7;
    // A REG_DWORD value must read as an empty string.
    RegSetValueExW(key_, L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    EXPECT_EQ(RegReadString("HCU", key, "Install Dir"), "C:\\Games\\NHL 09\\");
    EXPECT_EQ(RegReadString("HCU", key, "Expand"), "%SystemRoot%\\x");
    EXPECT_EQ(RegReadString("HCU", key, "Name"), "Montr\xE9" "al");  // Windows-1252
    EXPECT_EQ(RegReadString("HCU", key, "Number"), "");
    EXPECT_EQ(RegReadString("HCU", key, "Missing"), "");
    EXPECT_EQ(RegReadString("xyz", key, "Install Dir"), "C:\\Games\\NHL 09\\");  // HKCU
}

TEST_F(RealRegistry, MissingKeyIsNotCreated) {
    // Reading a missing key must not create it: opening it afterwards must still fail.
    const std::string key = "Software\\PuckwardenTests\\Registry\\NotThere";
    EXPECT_EQ(RegReadString("HCU", key, "Install Dir"), "");
    HKEY probe = nullptr;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, AnsiToWide(key).c_str(), 0, KEY_READ, &probe),
              ERROR_SUCCESS);
}

TEST_F(RealRegistry, LowerCaseHiveCodeReadsCurrentUser) {
    HKEY machine = nullptr;
    const wchar_t machineKey[] = L"Software\\PuckwardenTests\\Machine";
    // KEY_WOW64_32KEY puts the key in the 32-bit view of the machine hive, where the HLM read must
    // find it.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, machineKey, 0, nullptr, 0,
                              KEY_ALL_ACCESS | KEY_WOW64_32KEY, nullptr, &machine, nullptr),
              ERROR_SUCCESS);
    const std::wstring value = L"machine";
    RegSetValueExW(machine, L"V", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   DWORD((value.size() + 1) * 2));
    RegCloseKey(machine);
    EXPECT_EQ(RegReadString("HLM", "Software\\PuckwardenTests\\Machine", "V"), "machine");
    // Only the upper-case code names the machine hive; hlm falls back to the current user, where
    // no such key exists.
    EXPECT_EQ(RegReadString("hlm", "Software\\PuckwardenTests\\Machine", "V"), "");
    HKEY software = nullptr;
    // Cleanup opens Software through the same 32-bit view the value was written to.
    RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software", 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, &software);
    RegDeleteTreeW(software, L"PuckwardenTests");
    RegCloseKey(software);
}

TEST(RealMessageBox, ShownWithTheCaptionOfItsLanguage) {
    const struct {
        int kind;
        const char* language;
        const wchar_t* caption;
    } cases[] = {{0, "en", L"Information!"}, {2, "ru", L"Предупреждение!"}, {1, "", L"Error!"}};
    for (const auto& c : cases) {
        std::wstring seen;
        {
            std::atomic<bool> done{false};
            // ShowMessageBox blocks this thread until the box closes, so a second thread looks for
            // the dialog class #32770 for up to 200 × 50 ms = 10 s, records its title and posts
            // IDOK to close it.
            std::thread closer([&] {
                for (int i = 0; i < 200 && !done; ++i) {
                    HWND box = FindWindowW(L"#32770", nullptr);
                    if (box && IsWindowVisible(box)) {
                        seen = WindowText(box);
                        PostMessageW(box, WM_COMMAND, IDOK, 0);
                        return;
                    }
                    Sleep(50);
                }
            });
            ShowMessageBox("Log file sent", c.kind, 0, c.language);  // returns once closed
            // Stops the poller if no box was found, so join does not wait out the full 10 s.
            done = true;
            closer.join();
        }
        EXPECT_EQ(seen, c.caption) << c.kind;
    }
}

TEST(WindowsFiles, IniAndFilesOnWindowsPaths) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The paths are built in ANSI because the routines under test take std::string paths.
    const std::string folder = WideToAnsi(temp) + "pw_ini_test";
    CreateFolder(folder);
    const std::string ini = folder + "\\Puckwarden.ini";
    // Removes any file from an earlier run so the writes start from nothing.
    DeleteFileAt(ini);
    IniWriteString(ini, "Options", "LogPath", "C:\\Logs");
    IniWriteInteger(ini, "Options", "StatSaveFormat2", 1);
    // Section and key names must match whatever their letter case.
    EXPECT_EQ(IniReadString(ini, "OPTIONS", "logpath"), "C:\\Logs");
    EXPECT_EQ(IniReadInteger(ini, "Options", "StatSaveFormat2"), 1);
    // What the system's own profile reader sees in our file.
    wchar_t value[64] = {};
    // The system's reader must find the value too, so the file must be laid out as a standard INI
    // file.
    GetPrivateProfileStringW(L"Options", L"LogPath", L"", value, 64, AnsiToWide(ini).c_str());
    EXPECT_STREQ(value, L"C:\\Logs");
    EXPECT_TRUE(FileExists(ini));
    EXPECT_TRUE(DirectoryExists(folder));
    // A folder must not pass as a file.
    EXPECT_FALSE(FileExists(folder));
    DeleteFileAt(ini);
    // The folder is empty by now, so RemoveDirectoryW can remove it.
    RemoveDirectoryW(AnsiToWide(folder).c_str());
}

}  // namespace
