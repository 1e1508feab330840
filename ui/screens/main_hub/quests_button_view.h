#pragma once

// QuestsButtonView is the home tab's quests button: one panel per
// QuestsState, the quests wheel (reset to its first quest whenever the
// state changes), the quest bag's picture and fill with "score/target", and
// either the current quest or the countdown to the quests' reset (shown in
// the Default state from 3600 s left). A target of 0 or less draws a full
// bar. It raises Updated every frame and Clicked from its button, and
// decides nothing else. The wheel starts as the do-nothing one until the
// builder hands it the real one. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/event.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"
#include "ui/screens/main_hub/home_button_neighbours.h"

namespace main_hub {

class QuestsButtonView : public framework::RegularView {
 public:
  // Why an hour: the last hour before the reset shows the countdown instead.
  static constexpr int64_t kSecondsToShowQuestsResetsIn = 3600;
  // The fill's inset inside its frame, in both directions.
  static constexpr float kFillInset = 8.0f;

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _normalStatePanel;
  engine::Weak<ui::RectTransform> _newQuestsPanel;
  engine::Weak<ui::RectTransform> _claimRewardsPanel;
  engine::Weak<ui::RectTransform> _allClearPanel;
  engine::Weak<ui::RectTransform> _questsResetsInPanel;
  engine::Weak<ui::RectTransform> _currentQuestPanel;
  engine::Weak<ui::Text> _labelQuestBagProgress;
  engine::Weak<ui::Text> _labelAllClearQuestBagProgress;
  engine::Weak<ui::Image> _questsBagFill;
  engine::Weak<ui::Image> _allClearQuestsBagFill;
  engine::Weak<ui::RectTransform> _questsBagBG;
  std::vector<engine::Weak<ui::Image>> _questsBagIcons;
  engine::Weak<ui::Text> _questsResetsIn;
  engine::Weak<ui::Text> _allClearQuestsResetsIn;
  engine::Weak<ui::RectTransform> _claimQuestButtonAnimated;
  engine::Weak<ui::RectTransform> _claimQuestButtonPlain;
  engine::Weak<ui::RectTransform> _newQuestButtonAnimated;
  engine::Weak<ui::RectTransform> _newQuestButtonPlain;
  // The countdown's texts; null leaves them as they are. Outlives the view.
  metagame::IMetagameLocalization* texts = nullptr;

  engine::Event<> Updated;
  engine::Event<> Clicked;

  // The wheel takes a data source over the caches and the clock and shows
  // its first quest when there is one. REQUIRES: they outlive the view.
  void Setup(metagame::IQuestsCacheReadonly& quests, metagame::IBagCacheReadonly& bags, const core::IClock& clock);
  void UpdateState(QuestsState state, std::optional<engine::Sprite> bagSprite, int32_t points, int32_t maximum);
  void SetupQuestsBagProgressBar(int32_t score, int32_t target);
  void UpdateTime(int64_t secondsLeft);
  void SetEnableAnimation(bool enabled) { ToggleButtonAnimation(enabled); }
  void ToggleButtonAnimation(bool animated);
  // REQUIRES: wheel != nullptr.
  void SetQuestsWheelView(std::shared_ptr<IQuestsWheelView> wheel) { _questsWheelView = std::move(wheel); }
  // Bound to the button.
  void ClickedQuestsButton() { Clicked.Raise(); }

  QuestsState State() const { return _state; }

 protected:
  void Update() override { Updated.Raise(); }

 private:
  // Frame-loop state.
  std::shared_ptr<IQuestsWheelView> _questsWheelView = std::make_shared<NullQuestsWheelView>();
  QuestsState _state = QuestsState::Default;
};

}  // namespace main_hub
