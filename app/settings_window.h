#pragma once
// The settings window: where statistics and logs go and in which formats, the game's
// executable, the interface language, the IRC and HTTP report channels and the nick. Apply
// writes the settings file and replaces the program's settings at once; Cancel changes nothing.

#include <memory>

#include "platform/lang/language_manager.h"
#include "platform/os/file_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_model.h"

struct FolderDialogModel {
    std::string Title;  // UTF-8
};

class TForm4 : public FormModel {
  public:
    explicit TForm4(LanguageManager& languages);

    GroupBoxModel GroupStatFormat;
    CheckBoxModel CheckBox2;  // CSV
    CheckBoxModel CheckBox1;  // XLS
    CheckBoxModel CheckBox3;  // HTML

    GroupBoxModel GroupStatPath;
    EditModel RzButtonEdit1;  // statistics folder; typing allowed

    GroupBoxModel GroupOptions;
    LabelModel Label1;
    EditModel RzButtonEdit2;  // game executable; no typing
    LabelModel Label2;
    ComboListModel cbLanguages;

    GroupBoxModel GroupIrc;
    LabelModel Label3;
    EditModel IRCServer;
    LabelModel Label4;
    EditModel IRCChannel;

    GroupBoxModel GroupHttp;
    LabelModel Label7;
    EditModel HTTPChannel;
    LabelModel Label6;
    EditModel HTTPPass;
    LabelModel Label8;
    LinkLabelModel RzURLLabel2;  // report pages in Russian
    LinkLabelModel RzURLLabel1;  // report pages in English

    GroupBoxModel GroupUser;
    LabelModel Label5;
    EditModel IRCNickName;

    ButtonModel Button1;  // Cancel
    ButtonModel Button2;  // Apply

    FolderDialogModel RzSelectFolderDialog1;
    FileDialogOptions OpenDialog1;

    // What Apply stores for the statistics folder and the game executable: the last existing
    // folder shown or chosen, and the last file chosen.
    std::string PendingLogPath;
    std::string PendingExeName09;

    void FormShow();
    void Button2Click();
    void Button1Click();
    void RzButtonEdit1ButtonClick();
    void RzButtonEdit1Change();
    void RzButtonEdit2ButtonClick();
    void cbLanguagesChange();
    void CheckBox2Click(CheckBoxModel& sender);
    void RzURLLabel1Click();
    void RzURLLabel2Click();

    void DoShow() override { FormShow(); }

  private:
    void OpenReportPage(const std::string& page);

    std::unique_ptr<Translator> translator_;
};

// The default IRC server, the form's text of the server edit.
inline constexpr char kDefaultIrcServer[] = "irc.quakenet.org";
