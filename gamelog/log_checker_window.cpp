/*
 * Runs the log checker window. The two browse buttons fill the read-only path fields from a file
 * dialog. Check Logs clears the result list and refuses missing or identical paths. It then reads
 * both logs through the injected reader and refuses a pair with an unknown or differing version or
 * different teams. Otherwise it hands both logs to CompareLogs and shows the returned lines.
 * checking_ keeps a second check from starting while a message box of the first is open, and
 * ScopedFlag clears it on every exit. The draw callback colours each line by its text.
 */
#include "gamelog/log_checker_window.h"

#include "platform/os/clipboard.h"
#include "platform/os/desktop.h"
#include "platform/os/dialogs.h"
#include "platform/os/filesystem.h"
#include "platform/os/text_codec.h"

namespace {

// Clears a flag however the scope is left, an error included.
class ScopedFlag {
  public:
    // Only one object ever clears the flag, because copying is deleted.
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

  private:
    bool& flag_;
};

// The two raw roster sections go beside the program, each written whole, whatever folder the
// last file dialog left current; a failure to write is not the check's concern.
void WriteRosterDumps(const std::string& own, const std::string& opponent) {
    const std::string folder = ExtractFilePath(Os().desktop->ProgramPath());
    ReplaceFileWith(folder + kOwnRosterDumpFile, own);
    ReplaceFileWith(folder + kOpponentRosterDumpFile, opponent);
}

}  // namespace

TForm3::TForm3(LanguageManager& languages, CheckLogReader& reader)
    : FormModel("TForm3"), reader_(reader) {
    Caption = "Check Fairshift Logs";
    Label1.Caption = "Your Fairshift Log:";
    Label2.Caption = "Opponent Fairshift Log:";
    for (EditModel* field : {&RzButtonEdit1, &RzButtonEdit2}) {
        field->HasButton = true;
        field->ReadOnly = true;
        field->TabStop = false;
    }
    Button1.Caption = "Check Logs";
    Button2.Caption = "Copy to ClipBoard";
    OpenDialog1.filter = "*.log|*.log";
    OpenDialog1.defaultExt = "log";
    OpenDialog1.mustExist = true;

    RzButtonEdit1.OnButtonClick = [this] { RzButtonEdit1ButtonClick(); };
    RzButtonEdit2.OnButtonClick = [this] { RzButtonEdit2ButtonClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Checkmemo.OnDrawItem = [this](int index) { return CheckmemoDrawItem(index); };

    AddText("Caption", Caption);
    AddText("Label1.Caption", Label1.Caption);
    AddText("Label2.Caption", Label2.Caption);
    AddText("Button1.Caption", Button1.Caption);
    AddText("Button2.Caption", Button2.Caption);
    translator_ = std::make_unique<Translator>(languages, *this);
}

TForm3::~TForm3() = default;

void TForm3::RzButtonEdit1ButtonClick() {
    Browse(RzButtonEdit1);
}

void TForm3::RzButtonEdit2ButtonClick() {
    Browse(RzButtonEdit2);
}

void TForm3::Browse(EditModel& field) {
    // This is a copy of the form's options, so the initial path set here does not stay in
    // OpenDialog1.
    FileDialogOptions options = OpenDialog1;
    options.initialPath = lastChosen_;
    const auto file = Os().fileDialogs->ChooseFile(Handle, options);
    // A cancelled dialog leaves both the field and lastChosen_ unchanged.
    if (!file) return;
    lastChosen_ = *file;
    field.SetText(*file);
}

void TForm3::Warn(const std::string& textUtf8) {
    Os().dialogs->ShowBox(Handle, textUtf8, "Warning!", MessageIcon::Warning);
}

void TForm3::Button1Click() {
    // A box of a running check keeps the message loop turning: a second click then waits.
    if (checking_) return;
    // Cleared on every way out of RunCheck, including an exception.
    ScopedFlag running(checking_);
    RunCheck();
}

void TForm3::RunCheck() {
    // Cleared first, so a check refused below leaves an empty list instead of the previous result.
    Checkmemo.Lines.clear();
    const std::string ownPath = RzButtonEdit1.Text();
    const std::string opponentPath = RzButtonEdit2.Text();
    for (const std::string* path : {&ownPath, &opponentPath}) {
        if (!FileExists(*path)) {
            Warn("File " + AnsiToUtf8(*path) + " not exist.");
            return;
        }
    }
    // Compared as text only, so two different spellings of one file pass this check.
    if (ownPath == opponentPath) {
        Warn("Select different files of log.");
        return;
    }

    CheckedLog own, opponent;
    own.path = ownPath;
    opponent.path = opponentPath;
    const std::array<GridModel*, 5> ownTables{&UserGrid1, &UserGrid2, &UserGrid3, &UserGrid4,
                                              &UserGrid5};
    const std::array<GridModel*, 5> opponentTables{&OppGrid1, &OppGrid2, &OppGrid3, &OppGrid4,
                                                   &OppGrid5};
    // Both logs are read even if the first fails, so both sets of tables are reset and each failed
    // read beeps on its own.
    own.readWhole = reader_.ReadLog(Handle, ownPath, ownTables, own.raw, own.header);
    opponent.readWhole =
        reader_.ReadLog(Handle, opponentPath, opponentTables, opponent.raw, opponent.header);
    for (int t = 0; t < 5; ++t) {
        own.tables[t] = ownTables[t];
        opponent.tables[t] = opponentTables[t];
    }

    // The reader has already said what is wrong with a log of no known version.
    if (!KnownLogVersionTag(own.header.LogVersionTag) ||
        !KnownLogVersionTag(opponent.header.LogVersionTag)) {
        // A header the reader never reached keeps TLogHeader's default tag of 0, so such a log
        // also ends the check here, after the reader's beep.
        return;
    }
    if (own.header.LogVersionTag != opponent.header.LogVersionTag) {
        Warn("You can not check these logs, because logs from different versions of NHL game.");
        return;
    }
    if (own.header.HomeAbbr != opponent.header.HomeAbbr ||
        own.header.AwayAbbr != opponent.header.AwayAbbr) {
        Warn("You can not check these logs, because teams name not equals.");
        return;
    }
    // A log that failed after its header was read (a bad table) gets here too; its readWhole of
    // false keeps CompareLogs from reporting a clean check.
    CheckResult result = CompareLogs(own, opponent, WriteRosterDumps);
    Checkmemo.Lines = std::move(result.lines);
}

std::optional<RgbColour> TForm3::CheckmemoDrawItem(int index) const {
    // The list may ask for indexes outside its lines; those keep the list's own colour.
    if (index < 0 || size_t(index) >= Checkmemo.Lines.size()) return std::nullopt;
    return ResultLineColour(Checkmemo.Lines[size_t(index)]);
}

void TForm3::Button2Click() {
    // After a refused check the list is empty, so nothing but its empty text is copied.
    Os().clipboard->SetText(Handle, Checkmemo.Text());
}
