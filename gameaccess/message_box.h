#pragma once
// The bilingual message box: kind 0 information, 1 error, 2 warning; captions in Russian when
// the language code is "RU" in any case.

#include <string>

#include "platform/os/os_services.h"

void ShowMessageBox(const std::string& text, int kind, WindowRef owner,
                    const std::string& languageCode);
