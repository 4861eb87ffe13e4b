#pragma once
// The language files of the program (".lng" in the program folder; the file name without the
// extension is the language's name). UTF-8 text, one section per window class and one line per
// text of a component:
//
//     ; a comment
//     [TForm4]
//     Caption=Settings
//     CheckBox3.Caption="HTML  (Hypertext)"
//     Memo1.Text=first line\nsecond line
//
// A value runs from the first "=" to the end of the line with the blanks around it removed; in
// double quotes it keeps them. "\n" stands for a line break and "\\" for a backslash. Section
// and key names compare without regard to letter case. Lines that are none of these are
// ignored, so a damaged file loses only its damaged lines.

#include <map>
#include <optional>
#include <string>

#include "platform/os/text_codec.h"

using LngSection = std::map<std::string, std::string>;  // lower-case key -> text

class LngFile {
  public:
    static LngFile Parse(const std::string& text);
    // nullopt when the file cannot be read or is larger than a language file can be.
    static std::optional<LngFile> Load(const std::string& path);

    // The section of a window class, or nullptr.
    const LngSection* Section(const std::string& name) const;

  private:
    std::map<std::string, LngSection> sections_;  // lower-case name -> texts
};
