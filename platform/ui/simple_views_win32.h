/*
 * Declares the views over the label, group box, push button, check box and link label models. Each
 * reports one control id, keeps a reference to its model, and caches what it last showed so that
 * Render can skip unchanged values.
 */
#pragma once
// Wrappers of the plain controls: label, group box, push button, check box, link label.

#include <windows.h>

#include <commctrl.h>

#include "platform/ui/control_view_win32.h"
#include "platform/ui/controls.h"

enum class LabelLayout {
    Line,     // one line that ends in "..." where it does not fit
    Wrapped,  // broken into lines at the right edge
    Centred,  // one line, centred
};

class LabelView : public ControlView {
  public:
    LabelView(HWND parent, HFONT font, int id, LabelModel& model, const ControlRect& rect,
              LabelLayout layout = LabelLayout::Line);
    std::vector<int> Ids() const override { return {id_}; }
    void Render() override;
    // Every tool id of the control gets the same hint: the model's current one.
    std::string HintFor(UINT_PTR) const override { return model_.Hint; }

  private:
    int id_;
    // A reference, so the model must outlive the view.
    LabelModel& model_;
    std::string caption_;
    // -1 until the first Render, then 0 or 1 as last applied.
    int visible_ = -1;
};

class GroupBoxView : public ControlView {
  public:
    GroupBoxView(HWND parent, HFONT font, int id, GroupBoxModel& model, const ControlRect& rect);
    std::vector<int> Ids() const override { return {id_}; }
    void Render() override;
    // Repositions the group box; no other view declared here has a Move.
    void Move(const ControlRect& rect);

  private:
    int id_;
    GroupBoxModel& model_;
    std::string caption_;
    int visible_ = -1;
};

class ButtonView : public ControlView {
  public:
    // images: the list the model's ImageIndex points into (nullptr for a text-only button).
    ButtonView(HWND parent, HFONT font, int id, ButtonModel& model, const ControlRect& rect,
               HIMAGELIST images = nullptr);
    std::vector<int> Ids() const override { return {id_}; }
    void Render() override;
    bool OnCommand(int id, UINT code) override;
    std::string HintFor(UINT_PTR) const override { return model_.Hint; }

  private:
    int id_;
    ButtonModel& model_;
    // Indexed by model_.ImageIndex; a null list leaves the button text-only, because Render then
    // skips pictures.
    HIMAGELIST images_;
    std::string caption_;
    int enabled_ = -1;
    // -2 rather than -1, because -1 is itself a valid ImageIndex meaning no picture; starting
    // elsewhere makes the first Render apply it.
    int image_ = -2;
};

class CheckBoxView : public ControlView {
  public:
    CheckBoxView(HWND parent, HFONT font, int id, CheckBoxModel& model, const ControlRect& rect);
    std::vector<int> Ids() const override { return {id_}; }
    void Render() override;
    bool OnCommand(int id, UINT code) override;
    std::string HintFor(UINT_PTR) const override { return model_.Hint; }

  private:
    int id_;
    CheckBoxModel& model_;
    std::string caption_;
    // Also set by OnCommand after a click, so the control's own toggle is not echoed back to it.
    int checked_ = -1;
    int enabled_ = -1;
};

class LinkView : public ControlView {
  public:
    LinkView(HWND parent, HFONT font, int id, LinkLabelModel& model, const ControlRect& rect);
    std::vector<int> Ids() const override { return {id_}; }
    void Render() override;
    bool OnNotify(NMHDR* header, LRESULT* result) override;

  private:
    int id_;
    LinkLabelModel& model_;
    std::string caption_;
    int enabled_ = -1;
};
