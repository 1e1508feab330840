#pragma once

// Dropdown is a control that picks one of its option texts. A click opens
// its list and another closes it; Select picks an option as a tap on the
// open list does. The value stays within the options (0 while there are
// none) and the caption text shows the chosen option. Changes through
// SetValue and Select raise OnValueChanged when the value differs;
// SetValueWithoutNotify does not. Frame-loop only.

#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace ui {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  engine::Event<int> OnValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  // Replaces the options; the value is clamped to them.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  Text* CaptionText() const { return caption_.Get(); }
  void SetCaptionText(Text* caption);
  // Shows the chosen option on the caption.
  void RefreshShownValue();

  bool IsExpanded() const { return expanded_; }
  void Show();
  void Hide() { expanded_ = false; }
  // A tap on option `index` of the open list: chooses it and closes the list.
  void Select(int index);
  void OnPointerClick(PointerEventData& data) override;

 private:
  void Set(int value, bool notify);

  std::vector<std::string> options_;
  int value_ = 0;
  bool expanded_ = false;
  engine::Weak<Text> caption_;
};

}  // namespace ui
