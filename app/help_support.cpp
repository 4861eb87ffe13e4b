/*
 * Builds the help window's model: a title, a help and support text, and an OK button that closes
 * the window. Each of the four texts is registered with AddText under its property name. The
 * Translator over the given languages and this form is created only after all four are registered.
 */
#include "app/help_support.h"

THelpSupport::THelpSupport(LanguageManager& languages) : FormModel("THelpSupport") {
    Caption = "Help / Support";
    Label1.Caption = "Puckwarden for NHL 09 and NHL 2004";
    Label2.Caption =
        "Puckwarden runs beside the game and records your online matches.\n"
        "\n"
        "\u2022 Start the game and Puckwarden in any order. Once the game is found, the status "
        "bar reads \"NHL status: Active\".\n"
        "\u2022 At the end of every match the game log and the statistics files are written to "
        "the folder chosen in the settings.\n"
        "\u2022 Send your log to your opponent with the mail button, and compare his log with "
        "yours with \"Check logs\".\n"
        "\u2022 \"IRC translate\" and \"HTTP translate\" report the match live while they are "
        "switched on; the channels are chosen in the settings.\n"
        "\n"
        "Support: Puckwarden is free. Tell your opponents and your league about it, and when "
        "something goes wrong, describe what happened and keep the game log of that match.";
    Button1.Caption = "OK";
    // The handler captures this, so it runs against this window's own close.
    Button1.OnClick = [this] { Button1Click(); };
    AddText("Caption", Caption);
    AddText("Label1.Caption", Label1.Caption);
    AddText("Label2.Caption", Label2.Caption);
    AddText("Button1.Caption", Button1.Caption);
    translator_ = std::make_unique<Translator>(languages, *this);
}

// The main window opens this window with ShowModal, so closing it returns control to that call.
void THelpSupport::Button1Click() {
    Close();
}
