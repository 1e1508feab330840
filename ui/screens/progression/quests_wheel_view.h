#pragma once

// QuestsWheelView is the home quests button's rolling display: its slots
// (QuestWheelView, at least one) show one entry of its data source at a
// time as a name and "score/target". UpdateQuestWheelIfPossible puts the
// source's next entry on slot 0 with every slot back in place and only
// slot 0 shown; then every kSecondsToRefreshQuest of game time, when the
// source has two or more entries, the front slot plays its dismiss effect
// and the next slot (in a circle) shows the next entry. Without a source,
// or with no entries, the wheel keeps its last look. LinkQuestsWheel hands
// the wheel to the home tab as its IQuestsWheelView. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/screens/main_hub/home_button_neighbours.h"
#include "ui/screens/progression/quests_wheel_data_fetcher.h"

namespace progression {

// One slot of the wheel.
class QuestWheelView : public engine::Component {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _visual;
  engine::Weak<ui::CanvasGroup> _canvasGroup;
  engine::Weak<ui::Text> _name;
  engine::Weak<ui::Text> _progress;
  engine::Weak<framework::effects::FxActionPlayer> _showFx;
  engine::Weak<framework::effects::FxActionPlayer> _dismissFx;

  void Setup(const std::string& name, const std::string& progress);
  // Each plays its effect, then the action (may be empty).
  void Show(Action action);
  void Dismiss(Action action);
  void StopAnimations();
  // The visual back at its local position of creation, fully opaque.
  void SetupInitial();
  void SetVisualActive(bool active);

 protected:
  void Awake() override;

 private:
  engine::Vector3 _initialPosition;
};

class QuestsWheelView : public engine::Component {
 public:
  // Why 5 s: long enough to read a quest's name and score.
  static constexpr float kSecondsToRefreshQuest = 5.0f;

  // ---- Template fields ----
  std::vector<engine::Weak<QuestWheelView>> _views;

  // Replaces the source (null: none).
  void SetDataFetcher(std::unique_ptr<QuestsWheelDataFetcher> source);
  // The source starts over (see QuestsWheelDataFetcher::Reset).
  void ResetDataFetcher();
  void UpdateQuestWheelIfPossible();

  // ---- Test hooks ----
  QuestsWheelDataFetcher* DataFetcher() const { return _questsWheelDataFetcher.get(); }
  int32_t Current() const { return _current; }

 protected:
  void Update() override;
  void OnDestroy() override { _questsWheelDataFetcher.reset(); }

 private:
  QuestWheelView* Slot(int32_t index) const;
  void SetupInitialQuest(const QuestsWheelViewModel& entry);
  void RollWheel(const QuestsWheelViewModel& entry);

  // Frame-loop state.
  std::unique_ptr<QuestsWheelDataFetcher> _questsWheelDataFetcher;
  int32_t _current = 0;
  float _timeUntilQuestRefresh = kSecondsToRefreshQuest;
};

// The wheel as the home tab's IQuestsWheelView: SetDataFetcher gives it a
// source over the caches that names entries with `texts`; everything
// forwards while the wheel exists and does nothing once it is gone.
// REQUIRES: `texts` outlives the link.
std::shared_ptr<main_hub::IQuestsWheelView> LinkQuestsWheel(QuestsWheelView& wheel,
                                                            metagame::IMetagameLocalization& texts);

}  // namespace progression
