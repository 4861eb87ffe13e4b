#pragma once
// The base of every window's model: its caption, the texts a translator may replace, and the
// requests to show, close and repaint it, which go to the installed FormHost.

#include <string>
#include <vector>

#include "platform/os/os_services.h"

class FormModel {
  public:
    explicit FormModel(std::string className) : className_(std::move(className)) {}
    virtual ~FormModel() = default;
    FormModel(const FormModel&) = delete;
    FormModel& operator=(const FormModel&) = delete;

    // The window class name; it also names the form's section in the language files.
    const std::string& ClassName() const { return className_; }

    std::string Caption;   // UTF-8
    WindowRef Handle = 0;  // the real window once a view has made it
    bool Visible = false;  // kept by the host

    void ShowModal();
    void Show();
    void Close();
    void Repaint();

    // Called by the host right before the window appears (the form's OnShow).
    virtual void DoShow() {}
    // Called by the host when the window is being closed, by the program or by the user.
    virtual void DoClose() {}

    // A text the form's translator may replace: "Component.Property" (or "Caption" for the
    // window's own) and the text itself, which lives in the form.
    struct Text {
        std::string key;
        std::string* value;
    };
    const std::vector<Text>& Texts() const { return texts_; }

  protected:
    void AddText(std::string key, std::string& value) {
        texts_.push_back({std::move(key), &value});
    }

  private:
    std::string className_;
    std::vector<Text> texts_;
};
