#pragma once

// SettingsView is the settings tab's view: the tab's icon and a vertical
// list of rows (SettingsButtonView) made from the row template under the
// holder, in the order added. While the view is active it runs its
// per-frame action every frame. Frame-loop only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "ui/framework/view.h"
#include "ui/screens/social/settings_button_view.h"

namespace social {

class SettingsView : public framework::RegularView {
 public:
  // Why 0.025 s: the rows come in one after another, top to bottom.
  static constexpr double kRowEnterDelaySeconds = 0.025;

  // ---- Template fields ----
  std::optional<engine::Sprite> _icon;
  engine::Weak<engine::GameObject> _buttonHolder;
  // The builder of one row.
  std::string _buttonTemplate;

  // A button row, a toggle row and a menu row (see SettingsButtonView::Setup), each a new row from the template,
  // set up and appended; null when the template builds no row.
  SettingsButtonView* ButtonAdd(const std::string& label, SettingsButtonView::Callback callback);
  SettingsButtonView* ButtonAdd(const std::string& label, const std::string& offText, const std::string& onText,
                                int32_t initialValue, SettingsButtonView::Callback callback, bool onlyEnableToggle);
  SettingsButtonView* ButtonAdd(const std::string& label, std::vector<std::string> options, int32_t currentIndex,
                                SettingsButtonView::Callback callback, SettingsButtonView::MenuOpener opener);
  // Appends an existing row.
  void ButtonAdd(SettingsButtonView* row);
  // Destroys every row and empties the list.
  void ButtonClear();
  // Row i's enter clip after i x kRowEnterDelaySeconds; only the last row's clip runs `completion` (at once
  // without rows).
  void TransitionEnter(std::function<void()> completion);
  // The per-frame action (may be empty).
  void Setup(std::function<void()> perFrame) { _syncProviders = std::move(perFrame); }
  const std::optional<engine::Sprite>& GetIcon() const { return _icon; }

  // The rows still alive, in order.
  std::vector<SettingsButtonView*> Rows() const;

 protected:
  void Update() override;

 private:
  SettingsButtonView* NewRow();

  // Frame-loop state.
  std::vector<engine::Weak<SettingsButtonView>> _buttonList;
  std::function<void()> _syncProviders;
};

}  // namespace social
