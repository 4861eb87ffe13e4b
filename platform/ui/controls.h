#pragma once
// The components of a window as data: what a view shows and what a handler changes. Views keep
// no state of their own beyond what they last showed; handlers never touch a window.
//
// Texts: captions, hints and status texts are UTF-8, what the user reads (a writer that puts a
// file name or a name read from the game into one converts it with AnsiToUtf8). The text of an
// edit and the items of a list are the program's 8-bit data in the ANSI code page, as they go to
// and come from the settings file.
//
// Events are std::function members that the owning form binds to its handlers; a view calls
// them for the user's clicks and typing, the same as a handler that changes a value would.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct LabelModel {
    std::string Caption;
    std::string Hint;
    bool Visible = true;
};

struct GroupBoxModel {
    std::string Caption;
    bool Visible = true;
};

struct ButtonModel {
    std::string Caption;
    std::string Hint;
    bool Enabled = true;
    int ImageIndex = -1;  // a picture beside the caption, -1 for none
    std::function<void()> OnClick;
};

// A flat picture button of a toolbar. A button that shows an on/off state does so by its
// picture: ImageIndex is what it shows, DisabledIndex its off picture, DownIndex its on picture.
struct ToolButtonModel {
    std::string Hint;
    bool Enabled = true;
    int ImageIndex = -1;
    int DisabledIndex = -1;
    int DownIndex = -1;
    std::function<void()> OnClick;

    void ShowOnPicture(bool on) { ImageIndex = on ? DownIndex : DisabledIndex; }
};

class CheckBoxModel {
  public:
    std::string Caption;
    std::string Hint;
    bool Enabled = true;
    // Runs after every change of the state, by the user's click or by SetChecked.
    std::function<void()> OnClick;

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

  private:
    bool checked_ = false;
};

class EditModel {
  public:
    std::string Hint;
    bool ReadOnly = false;  // no typing; the text changes only through the program
    bool TabStop = true;
    char PasswordChar = '\0';  // shown in place of every character when set
    bool HasButton = false;    // a browse button at its right end
    // Runs after every change of the text, by typing or by SetText.
    std::function<void()> OnChange;
    std::function<void()> OnButtonClick;

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);

  private:
    std::string text_;
};

// A drop-down list without typing.
struct ComboListModel {
    std::vector<std::string> Items;
    int ItemIndex = -1;
    // Runs after the user has chosen an entry (not when the program sets ItemIndex).
    std::function<void()> OnChange;

    std::string Text() const;
};

struct LinkLabelModel {
    std::string Caption;
    bool Enabled = true;
    std::function<void()> OnClick;
};

struct StatusPanel {
    int Width = 50;  // pixels; the last panel also takes what is left of the bar
    std::string Text;
};

struct StatusBarModel {
    std::vector<StatusPanel> Panels;
};

struct TimerModel {
    int Interval = 1000;  // milliseconds
    bool Enabled = true;
    std::function<void()> OnTimer;
};

// A hidden list of lines through which the program writes its small diagnostic notes.
struct MemoModel {
    std::vector<std::string> Lines;

    // Writes every line followed by CR LF (8-bit texts as they stand), replacing the file;
    // false when the file cannot be written, which leaves an earlier file as it was. A note is
    // best effort: nothing the program does waits on it.
    bool SaveToFile(const std::string& fileName) const;
};

struct RgbColour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const RgbColour&) const = default;
};

// A list of text lines that the program draws itself: one fixed height per line, vertical
// scrolling only, a line wider than the list cut at its right edge. Its lines are what the user
// reads (UTF-8), drawn as they stand (an "&" is no accelerator).
struct LineListModel {
    std::vector<std::string> Lines;
    int ItemHeight = 16;
    // The colour in which line index is written; nullopt keeps the list's own text colour (or
    // the highlight's, for a selected line).
    std::function<std::optional<RgbColour>(int index)> OnDrawItem;

    // Every line followed by CR LF.
    std::string Text() const;
};
