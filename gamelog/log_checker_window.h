#pragma once
// The log checker window: the user picks his own game log and the one the opponent sent, and
// "Check Logs" reads both, refuses a pair that cannot belong to one match and otherwise lists
// the comparison's result lines, coloured by what they report; "Copy to ClipBoard" copies them.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "gamelog/log_comparison.h"
#include "platform/lang/language_manager.h"
#include "platform/os/file_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_model.h"
#include "platform/ui/grid_model.h"

// The log reader as the checker calls it, given to the window by the program.
class CheckLogReader {
  public:
    virtual ~CheckLogReader() = default;
    // Reads the log at path on the checker's behalf (nothing of the main window changes; a box
    // of the reader belongs to owner, the checker window): each
    // table is reset and then filled from its section (sections 0 to 4), the raw sections
    // (empty when passed) receive sections 5 to 8, and the header is filled once the log's head
    // has been read (it stays as passed otherwise). A log of an unknown version gets the
    // reader's own warning, and is read all the same. True when the whole log was read.
    virtual bool ReadLog(WindowRef owner, const std::string& path,
                         const std::array<GridModel*, 5>& tables, std::array<std::string, 4>& raw,
                         TLogHeader& header) = 0;
};

class TForm3 : public FormModel {
  public:
    TForm3(LanguageManager& languages, CheckLogReader& reader);
    ~TForm3() override;

    LabelModel Label1;
    EditModel RzButtonEdit1;  // own log; set only by its browse button
    LabelModel Label2;
    EditModel RzButtonEdit2;  // opponent's log; likewise
    ButtonModel Button1;      // Check Logs
    LineListModel Checkmemo;  // the result lines
    ButtonModel Button2;      // Copy to ClipBoard
    FileDialogOptions OpenDialog1;

    // The hidden tables the reader fills: the own log's and the opponent's, in section order.
    GridModel UserGrid1, UserGrid2, UserGrid3, UserGrid4, UserGrid5;
    GridModel OppGrid1, OppGrid2, OppGrid3, OppGrid4, OppGrid5;

    void RzButtonEdit1ButtonClick();
    void RzButtonEdit2ButtonClick();
    void Button1Click();
    // The colour of result line index (nullopt: the list's own).
    std::optional<RgbColour> CheckmemoDrawItem(int index) const;
    void Button2Click();

  private:
    void Browse(EditModel& field);
    void Warn(const std::string& textUtf8);
    void RunCheck();

    CheckLogReader& reader_;
    bool checking_ = false;
    std::string lastChosen_;  // the file last chosen in either field
    std::unique_ptr<Translator> translator_;
};

// The names of the two diagnostic files of differing raw roster sections, in the program folder.
inline constexpr char kOwnRosterDumpFile[] = "1.bin";
inline constexpr char kOpponentRosterDumpFile[] = "2.bin";
