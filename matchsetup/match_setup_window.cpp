#include "matchsetup/match_setup_window.h"

#include "gameaccess/ini_file.h"
#include "gameaccess/options_section.h"
#include "matchsetup/match_setup_keys.h"

TTweakForm1::TTweakForm1(LanguageManager& languages, const MatchSetupLinks& links)
    : FormModel("TTweakForm1"), links_(links) {
    Caption = "NHL08 Warmup Kit";
    GroupBox3.Caption = "Online Game Settings";
    Label7.Caption = "My Team:";
    Label8.Caption = "Opponent's Team:";
    Label10.Caption = "Opponent's NickName:";
    Label9.Caption = "Opponent's IP:";
    IamServer.Caption = R"(I will "Create Server")";
    IamServer.Hint = R"(Use it when you play online with mode "Create Server")";
    SetBut.Caption = "Set 'n' In Game >>";
    SetBut.Hint = "Apply changes and Jump in Game";
    Button4.Caption = "Cancel";
    Button4.Hint = "Cancel";

    MyTeamComboBox.OnChange = [this] { MyTeamComboBoxChange(); };
    OpponentTeamComboBox.OnChange = [this] { OpponentTeamComboBoxChange(); };
    OpponentNickName.OnChange = [this] { OpponentNickNameChange(); };
    IPEdit1.OnChange = [this] { IPEdit1Change(); };
    SetBut.OnClick = [this] { SetButClick(); };
    Button4.OnClick = [this] { Button4Click(); };

    AddText("Caption", Caption);
    AddText("GroupBox3.Caption", GroupBox3.Caption);
    AddText("Label7.Caption", Label7.Caption);
    AddText("Label8.Caption", Label8.Caption);
    AddText("Label10.Caption", Label10.Caption);
    AddText("Label9.Caption", Label9.Caption);
    AddText("IamServer.Caption", IamServer.Caption);
    AddText("IamServer.Hint", IamServer.Hint);
    AddText("SetBut.Caption", SetBut.Caption);
    AddText("SetBut.Hint", SetBut.Hint);
    AddText("Button4.Caption", Button4.Caption);
    AddText("Button4.Hint", Button4.Hint);
    translator_ = std::make_unique<Translator>(languages, *this);
}

TTweakForm1::~TTweakForm1() = default;

void TTweakForm1::FormShow() {
    teams_ = TeamChoices(links_.TeamTable);
    MyTeamComboBox.Items = teams_.Names();
    MyTeamComboBox.ItemIndex = -1;
    OpponentTeamComboBox.Items = teams_.Names();
    OpponentTeamComboBox.ItemIndex = -1;
    OpponentNickName.Items.clear();
    OpponentNickName.ItemIndex = -1;

    // A missing or unreadable list gives no opponent.
    OpponentList = ReadOpponentList(links_.ProgramDir + "IP.cfg");
    // The settings file gives its values back without their outer blanks, so a nick that ends
    // in a blank is found again only when both sides are compared without them.
    const std::string saved = TrimBlanks(
        IniReadString(links_.IniFileName, settings::kSection, settings::kOpponentNickName));
    for (const OpponentEntry& entry : OpponentList) {
        OpponentNickName.Items.push_back(entry.Nick);
        if (!saved.empty() && TrimBlanks(entry.Nick) == saved) {
            OpponentNickName.ItemIndex = int(OpponentNickName.Items.size()) - 1;
        }
    }

    const auto select = [this](ComboListModel& list, const char* key) {
        const std::int32_t position = IniReadInteger(links_.IniFileName, settings::kSection, key);
        list.ItemIndex =
            position >= 0 && std::size_t(position) < list.Items.size() ? int(position) : -1;
    };
    select(MyTeamComboBox, settings::kMyTeam);
    select(OpponentTeamComboBox, settings::kOpponentTeam);

    IPEdit1.SetText(IniReadString(links_.IniFileName, settings::kSection, settings::kOpponentIP));
    Repaint();
}

void TTweakForm1::Button4Click() {
    if (setRunning_) return;
    Close();
}

void TTweakForm1::MyTeamComboBoxChange() {
    IniWriteInteger(links_.IniFileName, settings::kSection, settings::kMyTeam,
                    MyTeamComboBox.ItemIndex);
}

void TTweakForm1::OpponentTeamComboBoxChange() {
    IniWriteInteger(links_.IniFileName, settings::kSection, settings::kOpponentTeam,
                    OpponentTeamComboBox.ItemIndex);
}

void TTweakForm1::OpponentNickNameChange() {
    IniWriteString(links_.IniFileName, settings::kSection, settings::kOpponentNickName,
                   OpponentNickName.Text());
    const int position = OpponentNickName.ItemIndex;
    if (position < 0 || std::size_t(position) >= OpponentList.size()) return;
    const OpponentEntry& entry = OpponentList[std::size_t(position)];
    // A changed text runs IPEdit1Change, which selects this opponent again (or the first one
    // with the same address) and comes back here once, finding the text unchanged.
    IPEdit1.SetText(entry.Address);
    if (const auto record = FindTeamRecord(links_.TeamTable, entry.Team)) {
        OpponentTeamComboBox.ItemIndex = teams_.PositionOf(*record);
        OpponentTeamComboBoxChange();
    }
}

void TTweakForm1::IPEdit1Change() {
    IniWriteString(links_.IniFileName, settings::kSection, settings::kOpponentIP, IPEdit1.Text());
    const std::string typed = TrimBlanks(IPEdit1.Text());
    for (std::size_t i = 0; i < OpponentList.size(); ++i) {
        if (OpponentList[i].Address != typed) continue;
        OpponentNickName.ItemIndex = int(i);
        OpponentNickNameChange();
        return;
    }
    OpponentNickName.ItemIndex = -1;
}
