#pragma once

// InboxMenuTabBarItemView is one label of the inbox hub's tab bar: taller
// and in the active colours while its tab is shown, with a badge of unread
// mails. Its select and deselect sequences (height + kSelectedExtraHeight,
// background and text colours, each over transitionSpeed) are built once, at
// the first Setup, paused and kept; the label then starts deselected. The
// shown label's button is off, so its tab cannot be clicked again. Pieces
// the template lacks are skipped. Frame-loop only.

#include <string>

#include "platform/engine/color.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"
#include "ui/screens/main_hub/tab_bar_item_view.h"

namespace social {

class InboxMenuTabBarItemView : public main_hub::TabBarItemView {
 public:
  static constexpr float kSelectedExtraHeight = 12.0f;

  // ---- Template fields ----
  engine::Weak<ui::Image> backgroundImage;
  engine::Color activeBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color disabledBackgroundColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Color activeTextColor{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Color disabledTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Weak<ui::Text> badgeText;
  engine::Weak<ui::Image> badgeImage;
  float transitionSpeed = 0.2f;

  // The base Setup; the first call builds the sequences and shows the deselected look.
  void Setup(std::string title, std::function<void()> clickCallback);
  void Select();
  void SelectInitial();
  void Deselect();
  // The matching sequence, completed at once unless `animate`; the button is untouched.
  void SetSelection(bool selected, bool animate);
  void ActivateBadge(std::string text);
  void DeactivateBadge();

  // ---- Test hooks ----
  float HeightAtCreation() const { return height_; }

 private:
  void BuildSequences();
  void SetButtonEnabled(bool enabled);

  // Frame-loop state.
  bool built_ = false;
  float height_ = 0.0f;
  ui::Sequence select_;
  ui::Sequence deselect_;
};

}  // namespace social
