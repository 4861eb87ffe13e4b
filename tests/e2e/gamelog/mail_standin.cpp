// Stands in for the user's mail program: registered as the handler of "mailto:" links in the
// test prefix, it writes the link it was given to "mail_link.txt" beside itself and ends.
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    path = path.substr(0, path.find_last_of(L'\\') + 1) + L"mail_link.txt";
    const std::wstring link = argv[1];
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, link.c_str(), int(link.size()), nullptr, 0,
                                          nullptr, nullptr);
    std::string text(size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, link.c_str(), int(link.size()), text.data(), bytes, nullptr,
                        nullptr);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
