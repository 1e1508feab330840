/*
 * Drives a ring of slots from a data source on a countdown. A direct refresh stops the slots'
 * effects and lays the ring out again from slot 0, while Update rolls one slot onward when the
 * countdown runs out. Both paths pull the entry from the source and check its count first, because
 * GetNextQuest needs a non-empty list. The wheel owns the source; the link given to the home tab
 * holds the wheel weakly and builds sources for it.
 */
#include "ui/screens/progression/quests_wheel_view.h"

#include <string>
#include <utility>

#include "platform/engine/world.h"

namespace progression {

namespace {

// "score/target", as the localized format "{0}/{1}" gives it, without the argument list: the wheel rolls every few
// seconds on an idle home tab.
std::string ProgressText(const QuestsWheelViewModel& entry) {
  std::string text = std::to_string(entry.Score);
  text += '/';
  text += std::to_string(entry.TargetScore);
  return text;
}

void Play(const engine::Weak<framework::effects::FxActionPlayer>& effect, QuestWheelView::Action action) {
  if (framework::effects::FxActionPlayer* player = effect.Get()) {
    player->Play(0.0, std::move(action));
  } else if (action) {
    // Without an effect player the action runs at once, so a caller waiting for it is still
    // answered.
    action();
  }
}

}  // namespace

void QuestWheelView::Awake() {
  // Remembers the resting position that SetupInitial later restores.
  if (engine::GameObject* visual = _visual.Get()) _initialPosition = visual->GetTransform().LocalPosition();
}

void QuestWheelView::Setup(const std::string& name, const std::string& progress) {
  if (ui::Text* text = _name.Get()) text->SetText(name);
  if (ui::Text* text = _progress.Get()) text->SetText(progress);
}

void QuestWheelView::Show(Action action) { Play(_showFx, std::move(action)); }

void QuestWheelView::Dismiss(Action action) { Play(_dismissFx, std::move(action)); }

void QuestWheelView::StopAnimations() {
  if (framework::effects::FxActionPlayer* player = _showFx.Get()) player->Stop();
  if (framework::effects::FxActionPlayer* player = _dismissFx.Get()) player->Stop();
}

void QuestWheelView::SetupInitial() {
  if (engine::GameObject* visual = _visual.Get()) visual->GetTransform().SetLocalPosition(_initialPosition);
  if (ui::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
}

void QuestWheelView::SetVisualActive(bool active) {
  if (engine::GameObject* visual = _visual.Get()) visual->SetActive(active);
}

void QuestsWheelView::SetDataFetcher(std::unique_ptr<QuestsWheelDataFetcher> source) {
  _questsWheelDataFetcher = std::move(source);
}

void QuestsWheelView::ResetDataFetcher() {
  if (_questsWheelDataFetcher) _questsWheelDataFetcher->Reset();
}

void QuestsWheelView::UpdateQuestWheelIfPossible() {
  if (_questsWheelDataFetcher && _questsWheelDataFetcher->GetQuestsAvailableToWheelCount() > 0) {
    // The countdown is not touched here, so the next roll comes when the running interval ends.
    SetupInitialQuest(_questsWheelDataFetcher->GetNextQuest());
  }
}

QuestWheelView* QuestsWheelView::Slot(int32_t index) const {
  if (_views.empty()) return nullptr;
  // `index` grows without wrapping and is folded here: with two slots, index 3 is slot 1. The
  // result may still be null when the slot's view is gone.
  return _views[static_cast<size_t>(index) % _views.size()].Get();
}

void QuestsWheelView::SetupInitialQuest(const QuestsWheelViewModel& entry) {
  for (const auto& slot : _views) {
    // Stopped first, so that an effect left over from a roll does not go on changing a slot that
    // is being put back.
    if (QuestWheelView* view = slot.Get()) view->StopAnimations();
  }
  _current = 0;
  if (QuestWheelView* front = Slot(0)) {
    front->Setup(entry.Name, ProgressText(entry));
    front->SetVisualActive(true);
    front->Show(nullptr);
  }
  for (size_t i = 0; i < _views.size(); ++i) {
    QuestWheelView* view = _views[i].Get();
    if (!view) continue;
    // Runs after Show on the front slot too, so position and alpha are written last with the
    // resting values.
    view->SetupInitial();
    if (i != 0) view->SetVisualActive(false);
  }
}

void QuestsWheelView::RollWheel(const QuestsWheelViewModel& entry) {
  // Must come before the increment, while `_current` still names the slot on show.
  if (QuestWheelView* front = Slot(_current)) front->Dismiss(nullptr);
  ++_current;
  if (QuestWheelView* next = Slot(_current)) {
    next->Setup(entry.Name, ProgressText(entry));
    // The slot may have been hidden by the initial set-up.
    next->SetVisualActive(true);
    next->Show(nullptr);
  }
}

void QuestsWheelView::Update() {
  _timeUntilQuestRefresh -= GetWorld().GetTime().DeltaTime();
  if (_timeUntilQuestRefresh > 0.0f) return;
  // Set to the full interval rather than added to, so a long frame gives one roll and not several
  // to catch up. It restarts even when there are too few entries to roll.
  _timeUntilQuestRefresh = kSecondsToRefreshQuest;
  if (_questsWheelDataFetcher && _questsWheelDataFetcher->GetQuestsAvailableToWheelCount() > 1) {
    RollWheel(_questsWheelDataFetcher->GetNextQuest());
  }
}

namespace {

class QuestsWheelLink final : public main_hub::IQuestsWheelView {
 public:
  QuestsWheelLink(QuestsWheelView& wheel, metagame::IMetagameLocalization& texts) : wheel_(&wheel), texts_(texts) {}
  void SetDataFetcher(metagame::IQuestsCacheReadonly& quests, metagame::IBagCacheReadonly& bags,
                      const core::IClock& clock) override {
    if (QuestsWheelView* wheel = wheel_.Get()) {
      // The new source is built, and observes the caches, before the assignment destroys the old
      // one.
      wheel->SetDataFetcher(std::make_unique<QuestsWheelDataFetcher>(quests, bags, clock, texts_));
    }
  }
  void ResetDataFetcher() override {
    if (QuestsWheelView* wheel = wheel_.Get()) wheel->ResetDataFetcher();
  }
  void UpdateQuestWheelIfPossible() override {
    if (QuestsWheelView* wheel = wheel_.Get()) wheel->UpdateQuestWheelIfPossible();
  }

 private:
  // Weak because the home tab shares ownership of the link and may keep it longer than the wheel
  // lives.
  engine::Weak<QuestsWheelView> wheel_;
  metagame::IMetagameLocalization& texts_;
};

}  // namespace

std::shared_ptr<main_hub::IQuestsWheelView> LinkQuestsWheel(QuestsWheelView& wheel,
                                                            metagame::IMetagameLocalization& texts) {
  return std::make_shared<QuestsWheelLink>(wheel, texts);
}

}  // namespace progression
