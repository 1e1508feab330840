/*
 * Fills a row from plain values and turns its button presses into the actions stored for it. Setup
 * writes the texts and picks the visible parts, then passes on to the progress bar and the claim
 * buttons, which refine what it set. The order matters to callers: the row must have woken before
 * a reward sprite is set, and Setup must run before the reroll buttons or the victory bag's wait
 * text, because it hides both. A press first changes the row's own buttons and then runs the
 * action, so the row already looks busy while the owner works.
 */
#include "ui/screens/progression/quest_view_cell.h"

#include <algorithm>
#include <utility>

#include "metagame/models/metagame_utils.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/shared/button_binding.h"

namespace progression {

namespace {

// These helpers skip an empty reference, so a template may leave parts out. The component form
// switches the whole game object, not just the component.
void Show(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
template <typename T>
void Show(const engine::Weak<T>& component, bool shown) {
  if (T* c = component.Get()) c->GetGameObject().SetActive(shown);
}
void SetText(const engine::Weak<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.Get()) t->SetText(text);
}
void SetInteractable(const engine::Weak<ui::Button>& button, bool interactable) {
  if (ui::Button* b = button.Get()) b->SetInteractable(interactable);
}

}  // namespace

engine::Vector2 QuestBarFillSize(engine::Vector2 background, engine::Vector2 padding, int32_t progress,
                                 int32_t target) {
  // A background 104 wide and 14 high with padding 2 leaves 100 by 10; progress 3 of 12 gives a
  // share of 0.25 and a fill of 25 by 10. Progress 15 of 12 is held at 100, and a negative
  // progress gives 0. The casts avoid integer division, which would turn 3 / 12 into 0.
  const float share =
      target <= 0 ? 1.0f : std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
  // The floor at 0 covers a background smaller than its padding, such as the empty rectangle used
  // when the bar has no background.
  return {std::max(0.0f, background.x - 2 * padding.x) * share, std::max(0.0f, background.y - 2 * padding.y)};
}

void QuestViewCell::Awake() {
  for (RewardVisual& visual : _rewardsImages) {
    // A wrapper that is already there is kept. Until this has run, a row without one shows a
    // reward's quantity but cannot take its sprite.
    if (!visual.ImageWrapper)
      visual.ImageWrapper = std::make_shared<assets::SpritePromiseImageWrapper>(visual.Image.Get());
  }
  // The plain and premium forms of a button share one handler, so a press acts the same in either
  // layout.
  shared::BindPress(_claimButton.Get(), this, &QuestViewCell::ClaimButtonClicked);
  shared::BindPress(_claimButtonOnPremium.Get(), this, &QuestViewCell::ClaimButtonClicked);
  shared::BindPress(_claimButtonOff.Get(), this, &QuestViewCell::ClaimButtonOffClicked);
  shared::BindPress(_claimButtonOffOnPremium.Get(), this, &QuestViewCell::ClaimButtonOffClicked);
  shared::BindPress(_rerollButton.Get(), this, &QuestViewCell::RerollButtonClicked);
  shared::BindPress(_rerollButtonOff.Get(), this, &QuestViewCell::RerollButtonOffClicked);
}

void QuestViewCell::Update() {
  if (OnUpdate) OnUpdate(*this);
}

void QuestViewCell::OnDestroy() {
  for (RewardVisual& visual : _rewardsImages) {
    if (visual.ImageWrapper) visual.ImageWrapper->Dispose();
  }
}

std::string QuestViewCell::Text(std::string_view key, const services::LocalizationArguments& arguments) const {
  // Without a localization the key itself is shown.
  return _texts ? _texts->GetLocalizedString(key, arguments) : std::string(key);
}

void QuestViewCell::Setup(const std::string& quest_id, const std::string& name, const std::string& description,
                          int32_t progress, int32_t target_score, int32_t points, bool claimed, bool reroll_enabled,
                          bool rerolled, bool completed, bool expired, bool premium, bool claim_turned_off) {
  // Every name label gets the name, so the visibility calls below only have to choose among them.
  for (const engine::Weak<ui::Text>* label :
       {&_questName, &_questNameOnClaim, &_questClaimedName, &_questNameOnPremium, &_questNameOnPremiumWithCollect}) {
    SetText(*label, name);
  }
  SetText(_questDescription, description);
  SetText(_questDescriptionOnPremium, description);
  SetText(_claimButtonLabel, Text("collect_reward"));
  _questId = quest_id;
  Show(_questContainer, !claimed);
  Show(_questClaimedContainer, claimed);
  Show(_victoryBagUnavailableContainer, false);
  // A plain quest shows its name and description while running and only the on-claim name once
  // completed. A premium quest keeps its premium name throughout, with the description while
  // running and the collect form of the name added once completed.
  Show(_questNameOnClaim, completed && !premium);
  Show(_questName, !premium && !completed);
  Show(_questDescription, !premium && !completed);
  Show(_questNameOnPremium, premium);
  Show(_questNameOnPremiumWithCollect, premium && completed);
  Show(_questDescriptionOnPremium, premium && !completed);
  Show(_questPremiumBadge, premium);
  Show(_questCompleteAnimation, false);
  SetText(_points, std::to_string(points));
  Show(_rerollContainer, reroll_enabled);
  // Both stay hidden until SetupRerollButtons picks one; `reroll_enabled` governs only the
  // container around them.
  Show(_rerollButton, false);
  Show(_rerollButtonOff, false);
  // Kept for later calls that don't get these values: the claim press needs the layout, and
  // SetupRerollButtons needs to know whether the quest is completed.
  _isQuestPremium = premium;
  _completed = completed;
  // An expired quest that was completed stays free of the overlay so that it can still be claimed;
  // an expired unfinished one is covered, as is a rerolled one.
  SetupLoading(rerolled || (expired && !completed));
  // Runs last because it overrides parts set above, such as the completion animation that was just
  // hidden.
  SetupProgress(progress, target_score, claimed, completed, premium, claim_turned_off);
}

void QuestViewCell::SetupProgress(int32_t progress, int32_t target, bool claimed, bool completed, bool premium,
                                  bool claim_turned_off) {
  SetText(_questProgress, std::to_string(progress) + "/" + std::to_string(target));
  if (ui::Image* fill = _progressBarFill.Get()) {
    const ui::RectTransform* background =
        _progressBarBG.Get() ? ui::RectTransform::Of(_progressBarBG.Get()->GetGameObject()) : nullptr;
    const engine::Rect rect = background ? background->GetRect() : engine::Rect{};
    // Why 2 on each side: the fill sits inside the background's border.
    if (ui::RectTransform* fill_rect = ui::RectTransform::Of(fill->GetGameObject())) {
      fill_rect->SetSizeDelta(QuestBarFillSize({rect.width, rect.height}, {2.0f, 2.0f}, progress, target));
    }
    // Set back each time, since a recycled row may still carry the completed sprite.
    fill->SetSprite(_barFillNotCompleted);
  }
  // Completed is tested first, so a quest that is both completed and claimed takes this branch and
  // the claimed text is not written. The "3/12" text set above gives way to the collect text.
  if (completed) {
    SetText(_questProgress, Text("ready_to_collect"));
    if (ui::Image* fill = _progressBarFill.Get()) fill->SetSprite(_barFillCompleted);
    SetInteractable(_claimButton, true);
    Show(_questName, false);
    Show(_questDescription, false);
    if (framework::effects::FxActionPlayer* effect = _questCompleteAnimation.Get()) {
      effect->GetGameObject().SetActive(true);
      effect->Play();
    }
  } else if (claimed) {
    SetText(_questDescription,
            services::ApplyCaseRule(Text("claimed_key"), services::LocalizationPreprocess::AllUpperCase, ""));
  }
  SetupClaimButton(premium, completed, claim_turned_off, true);
}

// Shows at most one of the four forms, and none before completion: a completed premium quest with
// claims turned off shows only _claimButtonOffOnPremium. `off_interactable` decides whether the
// disabled-looking form still takes presses, which it must for ClaimButtonOffCallback to run.
void QuestViewCell::SetupClaimButton(bool premium, bool completed, bool claim_turned_off, bool off_interactable) {
  Show(_claimButton, completed && !premium && !claim_turned_off);
  Show(_claimButtonOff, completed && !premium && claim_turned_off);
  Show(_questClaimOnPremium, completed && premium && !claim_turned_off);
  Show(_claimButtonOffOnPremium, completed && premium && claim_turned_off);
  SetInteractable(_claimButtonOff, off_interactable);
  SetInteractable(_claimButtonOffOnPremium, off_interactable);
}

// An unfinished quest shows exactly one of the two buttons and a completed one neither, going by
// the state the last Setup stored.
void QuestViewCell::SetupRerollButtons(bool can_reroll) {
  Show(_rerollButton, !_completed && can_reroll);
  Show(_rerollButtonOff, !_completed && !can_reroll);
}

// Returns a pointer into _rewardsImages, which _currentRewardVisual keeps, so the vector must not
// be resized while a look is in use. The first match wins.
QuestViewCell::RewardVisual* QuestViewCell::FindRewardVisual(const std::string& name) {
  for (RewardVisual& visual : _rewardsImages) {
    if (visual.Name == name) return &visual;
  }
  return nullptr;
}

QuestViewCell::RewardVisual* QuestViewCell::ShowRewardVisual(const std::string& name, int32_t quantity) {
  RewardVisual* visual = FindRewardVisual(name);
  if (!visual) visual = FindRewardVisual(kDefaultRewardVisual);
  if (!visual) return nullptr;
  SetText(visual->Quantity, std::to_string(quantity));
  _currentRewardVisual = visual;
  // Compares with the name of the look found, not the one asked for. If "hat" is unknown and
  // "default" stands in, comparing with "hat" would hide every look.
  for (RewardVisual& other : _rewardsImages) Show(other.Root, other.Name == visual->Name);
  return visual;
}

void QuestViewCell::SetupRewardVisual(const std::string& name, assets::SpritePromisePtr sprite, int32_t quantity) {
  RewardVisual* visual = ShowRewardVisual(name, quantity);
  if (visual && visual->ImageWrapper) visual->ImageWrapper->SetSprite(std::move(sprite));
}

void QuestViewCell::SetupRewardVisual(const std::string& name, assets::SpriteAsset sprite, int32_t quantity) {
  RewardVisual* visual = ShowRewardVisual(name, quantity);
  if (!visual || !visual->ImageWrapper) return;
  // A sprite at hand replaces any promise still pending from an earlier use.
  visual->ImageWrapper->SetSprite(assets::SpritePromisePtr{});
  visual->ImageWrapper->SetSprite(std::move(sprite));
}

void QuestViewCell::SetupCellClickedCallback(ClaimWithId claim, Action info, RerollAction reroll, Action reroll_off) {
  _claimButtonCallbackWithId = std::move(claim);
  // ClaimButtonClicked runs each claim it finds set, so one left from the row's earlier use would
  // fire along with the new one.
  _claimButtonCallback = nullptr;
  _infoButtonCallback = std::move(info);
  _rerollButtonCallback = std::move(reroll);
  _rerollButtonOffCallback = std::move(reroll_off);
}

void QuestViewCell::SetupCellClickedCallback(ClaimWithPosition claim, Action info, RerollAction reroll,
                                             Action reroll_off) {
  _claimButtonCallback = std::move(claim);
  _claimButtonCallbackWithId = nullptr;
  _infoButtonCallback = std::move(info);
  _rerollButtonCallback = std::move(reroll);
  _rerollButtonOffCallback = std::move(reroll_off);
}

void QuestViewCell::SetVictoryBagRemainingTime(int64_t seconds) {
  // With no wait left the row stays as Setup drew it. A positive time hides both quest containers,
  // so a later Setup is needed to bring the quest back.
  if (seconds <= 0) return;
  SetText(_victoryBagUnavailableName,
          Text("victory_bag_next_in") + " " +
              (_texts ? metagame::MetagameUtils::PrettyStringFromSeconds(*_texts, seconds) : std::to_string(seconds)));
  Show(_victoryBagUnavailableContainer, true);
  Show(_questContainer, false);
  Show(_questClaimedContainer, false);
}

void QuestViewCell::SetupLoading(bool loading) {
  if (framework::widgets::PurchaseLoadingModal* modal = _loadingModal.Get()) modal->SetActive(loading);
}

void QuestViewCell::ClaimButtonClicked() {
  const engine::GameObject* container = _questContainer.Get();
  // The reward flies from where the row stands at the moment of the press; a row without the
  // container gives the zero vector.
  const engine::Vector3 origin = container ? container->GetTransform().Position() : engine::Vector3{};
  Show(_rerollButton, false);
  Show(_rerollButtonOff, true);
  // Shows the disabled form and makes it ignore presses too, so a second tap reaches neither the
  // claim nor the turned-off action. The next Setup makes it pressable again.
  SetupClaimButton(_isQuestPremium, true, true, false);
  // The actions may rebuild the list and recycle this row: copy them first.
  if (ClaimWithId claim = _claimButtonCallbackWithId) claim(_questId, origin);
  if (ClaimWithPosition claim = _claimButtonCallback) claim(origin);
}

void QuestViewCell::ClaimButtonOffClicked() {
  // Runs a copy, since the action may clear or replace the stored callback while it is running.
  if (Action action = ClaimButtonOffCallback) action();
}

void QuestViewCell::RerollButtonClicked() {
  Show(_rerollButton, false);
  Show(_rerollButtonOff, true);
  RerollAction reroll = _rerollButtonCallback;
  if (!reroll) return;
  // The answer may come long after the press, as it waits for the confirmation popup, so the row
  // is held weakly and a destroyed one is skipped.
  reroll(_questId, [self = engine::Weak<QuestViewCell>(this)](bool loading) {
    QuestViewCell* row = self.Get();
    if (!row) return;
    // True leaves the disabled reroll button and raises the overlay; false brings the active
    // button back and lowers it.
    row->SetupRerollButtons(!loading);
    row->SetupLoading(loading);
  });
}

void QuestViewCell::RerollButtonOffClicked() {
  if (Action action = _rerollButtonOffCallback) action();
}

void QuestViewCell::InfoButtonClicked() {
  if (Action action = _infoButtonCallback) action();
}

}  // namespace progression
