#pragma once

// FriendlyMatchSettingsView is one settings row of the friendly-match popup: a title, the option shown and two arrow
// controls that step through the options without wrapping. The arrows show and step only while the row is active;
// a fixed row shows its option and ignores them. Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace social {

class FriendlyMatchSettingsView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _txTitle;
  engine::Weak<ui::Text> _txOption;
  // Bound to Next and Prev when the row wakes.
  engine::Weak<ui::Button> _btNext;
  engine::Weak<ui::Button> _btPrev;

  // `selected` outside the options is taken as the nearest one; no options show an empty text.
  void Setup(const std::string& title, std::vector<std::string> options, int32_t selected, bool active);
  // One option on or back, stopping at the ends; nothing while fixed.
  void Next();
  void Prev();
  void Activate() { SetActive(true); }
  void Deactivate() { SetActive(false); }

  int32_t CurSel() const { return _curSel; }
  bool IsActive() const { return _active; }
  const std::vector<std::string>& Options() const { return _options; }

 protected:
  void Awake() override;

 private:
  void SetActive(bool active);
  void Select(int32_t index);

  // Frame-loop state.
  bool _active = false;
  std::vector<std::string> _options;
  int32_t _curSel = 0;
};

}  // namespace social
