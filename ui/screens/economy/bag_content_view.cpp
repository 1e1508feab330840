/*
 * Fills the bag popup's widgets from plain numbers and strings and runs the unlock countdown. The
 * dependencies come first, because the time labels are written only when the texts and, for the
 * time left, the clock are known. A mode call then passes through the common setup, which hides
 * the button groups, and shows its own. Setup, refresh and the once-a-second tick share the ready
 * time and the tick flag. Clicks and the end of the countdown leave through the stored callbacks.
 */
#include "ui/screens/economy/bag_content_view.h"

#include <cmath>
#include <string>
#include <utility>

#include "metagame/models/metagame_utils.h"
#include "platform/ui/easing.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"
#include "services/localization_format.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/view_templates.h"

namespace economy {

namespace {

using metagame::MetagameUtils;

// Calling an empty std::function throws, and each popup sets only the callbacks its mode needs, so
// an unset one is skipped.
void Call(const std::function<void()>& action) {
  if (action) action();
}

std::string Count(engine::World& world, int32_t n) { return "x" + GroupedNumber(world, n); }

}  // namespace

// ---- BagContentPanel ----

void BagContentPanel::Setup(int32_t totalLoot, int32_t rareNumber, int32_t epicNumber, int32_t uniqueNumber) {
  engine::World& world = GetWorld();
  // Picks one of two layouts; exactly one panel is visible afterwards, whichever was shown before.
  const bool lootOnly = rareNumber == 0 && epicNumber == 0 && uniqueNumber == 0;
  SetVisible(_panelLootOnly, lootOnly);
  SetVisible(_panelGuaranteedLoot, !lootOnly);
  if (lootOnly) {
    SetText(_labelLootOnlyTotalLootNumber, Count(world, totalLoot));
    return;
  }
  SetText(_labelTotalLootNumber, Count(world, totalLoot));
  SetText(_labelRareNumber, Count(world, rareNumber));
  SetText(_labelEpicNumber, Count(world, epicNumber));
  SetText(_labelUniqueNumber, Count(world, uniqueNumber));
  // With 3 rare, 0 epic and 1 unique card, the rare and unique sub-panels show and the epic one
  // hides, its "x0" with it.
  SetVisible(_rectPanelRare, rareNumber > 0);
  SetVisible(_rectPanelEpic, epicNumber > 0);
  SetVisible(_rectPanelUnique, uniqueNumber > 0);
}

BagContentPanel* BagContentPanel::BuildTemplate(engine::GameObject& object, const std::string& prefix) {
  // An object without a rect transform is laid out as if it were 400 by 200.
  const engine::Vector2 size =
      ui::RectTransform::Of(object) ? ui::RectTransform::Of(object)->SizeDelta() : engine::Vector2{400.0f, 200.0f};
  constexpr engine::Vector2 kCountSize{110.0f, 50.0f};
  auto* panel = object.AddComponent<BagContentPanel>();
  engine::GameObject* guaranteed = shared::UiChild(object, prefix + "Guaranteed", {0.0f, 0.0f}, size);
  panel->_panelGuaranteedLoot = guaranteed;
  panel->_labelTotalLootNumber =
      shared::UiLabel(*guaranteed, prefix + "Total", {0.0f, size.y / 4.0f}, {size.x, kCountSize.y});
  // A count inside its own sub-panel.
  auto count = [&](const char* rarity, float x, engine::Weak<engine::GameObject>& holder) {
    // Writes the sub-panel through `holder` and returns the label inside it, so hiding the
    // sub-panel also hides its count.
    const std::string name = prefix + rarity;
    holder = shared::UiChild(*guaranteed, name + "Panel", {x, -size.y / 6.0f}, kCountSize);
    return shared::UiLabel(*holder.Get(), name, {0.0f, 0.0f}, kCountSize);
  };
  // At a width of 400 the centres lie 133.3 apart, which leaves about 23 between counts that are
  // 110 wide.
  const float step = size.x / 3.0f;
  panel->_labelRareNumber = count("Rare", -step, panel->_rectPanelRare);
  panel->_labelEpicNumber = count("Epic", 0.0f, panel->_rectPanelEpic);
  panel->_labelUniqueNumber = count("Unique", step, panel->_rectPanelUnique);
  engine::GameObject* lootOnly = shared::UiChild(object, prefix + "LootOnly", {0.0f, 0.0f}, size);
  panel->_panelLootOnly = lootOnly;
  panel->_labelLootOnlyTotalLootNumber =
      shared::UiLabel(*lootOnly, prefix + "LootOnlyTotal", {0.0f, 0.0f}, {size.x, kCountSize.y});
  // A new panel starts in the guaranteed layout until the first setup chooses.
  lootOnly->SetActive(false);
  return panel;
}

// ---- BagContentDescriptionView ----

void BagContentDescriptionView::Setup(std::optional<engine::Sprite> sprite, const std::string& descriptionKey,
                                      metagame::IMetagameLocalization& texts) {
  SetText(bagDescriptionText, texts.GetLocalizedString(descriptionKey, {}));
  if (ui::Image* image = bagDescriptionImage.Get()) {
    image->SetSprite(std::move(sprite));
    image->GetGameObject().SetActive(true);
  }
}

// ---- Bag3DVisual ----

void Bag3DVisual::Setup(Action onOpen, Action onHitGround) {
  _onOpen = std::move(onOpen);
  _onHitGround = std::move(onHitGround);
}

void Bag3DVisual::OnOpen() { Call(_onOpen); }

void Bag3DVisual::OnHitGround() { Call(_onHitGround); }

// ---- BagContentView ----

void BagContentView::Awake() {
  MainCanvasView::Awake();
  // The common setup doesn't touch this panel, so it is hidden once here and stays shown after a
  // league bonus is set, whichever mode follows.
  SetVisible(_panelLeagueBonus, false);
}

void BagContentView::SetDependencies(const metagame::IBagsConfig& bagsConfig, const core::IClock& clock,
                                     metagame::IMetagameLocalization& texts) {
  // Only the addresses are kept. Until this call they are null, and the methods that need them
  // skip that part of their work.
  _bagsConfig = &bagsConfig;
  _clock = &clock;
  _texts = &texts;
  SetText(_unlockTakesLabel, texts.GetLocalizedString("bag_unlocking_takes_label", {}) + ":");
}

// The close action is one slot shared by the three callback setters, so the last call wins; the
// setters leave the other slots as they were.
void BagContentView::SetupCallbacks(Action close, Action forceOpen, Action startUnlocking, Action speedUp) {
  _closeCallback = std::move(close);
  _forceOpenCallback = std::move(forceOpen);
  _startUnlockingCallback = std::move(startUnlocking);
  _speedUpCallback = std::move(speedUp);
}

void BagContentView::SetupShopCallbacks(Action close, Action buy) {
  _closeCallback = std::move(close);
  _buyShopCallback = std::move(buy);
}

void BagContentView::SetupRankingCallbacks(Action close) { _closeCallback = std::move(close); }

void BagContentView::SetupCommon(const std::string& bagName, const std::string& tourName, int32_t totalLoot,
                                 int32_t rareNumber, int32_t epicNumber, int32_t uniqueNumber, Sprite sprite,
                                 bool useOnlyBagName, const std::string& descriptionKey) {
  // For example "Gold - Tour 3", or just "Gold" when only the bag's name is wanted.
  SetText(_labelBagName, useOnlyBagName ? bagName : bagName + " - " + tourName);
  // Copied here, because the description view below may still need the sprite.
  if (ui::Image* image = _bagImage.Get()) image->SetSprite(sprite);
  if (BagContentPanel* panel = _bagContent.Get()) panel->Setup(totalLoot, rareNumber, epicNumber, uniqueNumber);
  // Hidden before a mode shows its own groups, so a view used again keeps no button of its earlier
  // mode. Callers must therefore show theirs after this call.
  for (const engine::Weak<engine::GameObject>* group :
       {&_rectStartUnlocking, &_rectButtonShop, &_rectForceOpenNow, &_rectAnotherBagInProgress, &_rectSpeedUp,
        &_unlockLabelContainer}) {
    SetVisible(*group, false);
  }
  BagContentDescriptionView* description = _bagDescriptionView.Get();
  // The locked, unlocking and shop modes pass an empty key and end here, keeping the plain
  // picture. A missing description part or missing texts have the same result.
  if (descriptionKey.empty() || !description || !_texts) return;
  description->GetGameObject().SetActive(true);
  description->Setup(std::move(sprite), descriptionKey, *_texts);
  SetVisible(_descriptionBagGlowObject, true);
  // The description view now carries the picture and its own glow, so the plain pair would show
  // the bag twice.
  SetVisible(_bagImage, false);
  SetVisible(_bagGlowObject, false);
}

void BagContentView::SetupLocked(const std::string& bagName, const std::string& tourName, int32_t totalLoot,
                                 int32_t rareNumber, int32_t epicNumber, int32_t uniqueNumber, Sprite sprite,
                                 int64_t totalTimeToOpen, int32_t gemsPriceToForceOpen, bool anotherInProgress) {
  SetupCommon(bagName, tourName, totalLoot, rareNumber, epicNumber, uniqueNumber, std::move(sprite), false, "");
  SetVisible(_rectForceOpenNow, true);
  // Either the start button or the notice about the other bag, never both; opening for gems is
  // offered in both cases.
  SetVisible(anotherInProgress ? _rectAnotherBagInProgress : _rectStartUnlocking, true);
  SetVisible(_unlockLabelContainer, true);
  // This is the full unlocking duration, which doesn't count down, and it uses a different
  // formatter from the time left.
  if (_texts) SetText(_timeRemainingLabel, MetagameUtils::SimplePrettyStringFromSeconds(*_texts, totalTimeToOpen));
  SetText(_labelTotalGemsToForceOpen, std::to_string(gemsPriceToForceOpen));
}

void BagContentView::SetupLockedBag(const std::string& bagName, const std::string& tourName, int32_t totalLoot,
                                    int32_t rareNumber, int32_t epicNumber, int32_t uniqueNumber, Sprite sprite,
                                    int64_t totalTimeToOpen, int32_t gemsPriceToForceOpen) {
  SetupLocked(bagName, tourName, totalLoot, rareNumber, epicNumber, uniqueNumber, std::move(sprite), totalTimeToOpen,
              gemsPriceToForceOpen, false);
}

void BagContentView::SetupLockedBagAnotherInProgress(const std::string& bagName, const std::string& tourName,
                                                     int32_t totalLoot, int32_t rareNumber, int32_t epicNumber,
                                                     int32_t uniqueNumber, Sprite sprite, int64_t totalTimeToOpen,
                                                     int32_t gemsPriceToForceOpen) {
  SetupLocked(bagName, tourName, totalLoot, rareNumber, epicNumber, uniqueNumber, std::move(sprite), totalTimeToOpen,
              gemsPriceToForceOpen, true);
}

void BagContentView::SetupUnlockingInProgress(const std::string& bagName, const std::string& tourName,
                                              int32_t totalLoot, int32_t rareNumber, int32_t epicNumber,
                                              int32_t uniqueNumber, Sprite sprite, int32_t gemsPriceToForceOpen,
                                              int64_t timeBagWillBeReady) {
  SetupCommon(bagName, tourName, totalLoot, rareNumber, epicNumber, uniqueNumber, std::move(sprite), false, "");
  SetVisible(_rectForceOpenNow, true);
  SetVisible(_unlockLabelContainer, true);
  _timeBagWillBeReady = timeBagWillBeReady;
  // Shown at once, since the first tick comes only a second later.
  if (_clock) ShowTimeLeft(MetagameUtils::SecondsToCollect(timeBagWillBeReady, *_clock));
  // The frame update adds to this even while nothing counts down; without the reset the first tick
  // could come on the very next frame.
  _elapsed = 0.0f;
  _shouldTick = true;
  // The caller's price holds until the first tick works it out again from the seconds left.
  SetText(_labelTotalGemsToForceOpen, std::to_string(gemsPriceToForceOpen));
}

void BagContentView::SetupForShop(const std::string& bagName, const std::string& tourName, int32_t totalLoot,
                                  int32_t rareNumber, int32_t epicNumber, int32_t uniqueNumber, Sprite sprite,
                                  int32_t gemsPrice) {
  SetupCommon(bagName, tourName, totalLoot, rareNumber, epicNumber, uniqueNumber, std::move(sprite), false, "");
  SetVisible(_rectButtonShop, true);
  SetText(_labelShopGemsCost, GroupedNumber(GetWorld(), gemsPrice));
}

void BagContentView::SetupForRanking(const std::string& bagName, const std::string& tourName, int32_t totalLoot,
                                     int32_t rareNumber, int32_t epicNumber, int32_t uniqueNumber, Sprite sprite,
                                     bool useOnlyBagName, const std::string& descriptionKey) {
  // The one mode that can pass a description key or drop the tour name.
  SetupCommon(bagName, tourName, totalLoot, rareNumber, epicNumber, uniqueNumber, std::move(sprite), useOnlyBagName,
              descriptionKey);
}

void BagContentView::SetupLeagueBonus(const std::string& text) {
  SetVisible(_panelLeagueBonus, true);
  SetText(_labelLeagueBonus, text);
}

// Call it after the mode's setup, which hides the speed-up group again. Without texts the group
// shows but its label keeps its old content.
void BagContentView::SetupSpeedUp(int32_t minutes) {
  SetVisible(_rectSpeedUp, true);
  if (!_texts) return;
  const std::string label = _texts->GetLocalizedString("label_speed_up_button", {minutes});
  SetText(_speedUpMinutes, metagame::LocalizationExtensions::ToUpperLocalized(*_texts, label));
}

// Moves the end of a running countdown, but doesn't start one. The time label changes at once, the
// gem price with the next tick.
void BagContentView::RefreshSpeedUp(int64_t timeToOpen, bool canSpeedUp) {
  SetVisible(_rectSpeedUp, canSpeedUp);
  _timeBagWillBeReady = timeToOpen;
  if (_clock) ShowTimeLeft(MetagameUtils::SecondsToCollect(timeToOpen, *_clock));
}

engine::GameObject* BagContentView::GetActiveButton() const {
  // The tick flag stands for the unlocking mode here. Once the countdown has ended it is false,
  // and the start button is returned again.
  return _shouldTick ? _rectForceOpenNow.Get() : _rectStartUnlocking.Get();
}

engine::GameObject* BagContentView::GetCloseButton() const {
  ui::Image* button = _closeButton.Get();
  return button ? &button->GetGameObject() : nullptr;
}

void BagContentView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void BagContentView::TransitionExit(double delay, Action completion) {
  framework::effects::FxActionPlayer* effect = _transitionEnter.Get();
  // A second close while the reverse plays adds no second completion.
  if (effect && effect->IsPlaying() && effect->InReverse()) return;
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

void BagContentView::OpenNowClicked() { Call(_forceOpenCallback); }

void BagContentView::StartUnlockingClicked() { Call(_startUnlockingCallback); }

void BagContentView::CloseClicked() { Call(_closeCallback); }

void BagContentView::BuyOnShopClicked() { Call(_buyShopCallback); }

void BagContentView::SpeedUpClicked() { Call(_speedUpCallback); }

void BagContentView::Update() {
  _elapsed += GetWorld().GetTime().DeltaTime();
  if (_elapsed < 1.0f || !_shouldTick) return;
  // Dropping the overrun does no harm to the time shown, which is read from the clock: a frame of
  // 2.5 s gives one tick, not two.
  _elapsed = 0.0f;
  Tick();
}

void BagContentView::Tick() {
  if (!_clock) return;
  switch (MetagameUtils::GetBagState(false, _timeBagWillBeReady, *_clock)) {
    case metagame::MatchBagState::Collect:
      // Cleared before the callback, so later frames can't close again, and a countdown that the
      // callback itself starts on this view isn't switched off afterwards.
      _shouldTick = false;
      Call(_closeCallback);
      return;
    case metagame::MatchBagState::Opening: {
      const int64_t secondsLeft = MetagameUtils::SecondsToCollect(_timeBagWillBeReady, *_clock);
      ShowTimeLeft(secondsLeft);
      if (engine::GameObject* hand = _imageClockPointer.Get()) {
        const double sinceStart = GetWorld().GetTime().RealtimeSinceStartup();
        // Gives 0 to 3 from the running time: at 6.3 s the remainder is 2.3, so the quarter is 2
        // and the hand goes to -180 degrees. The target is absolute, so a missed tick leaves no
        // lasting error.
        const float quarter = static_cast<float>(std::floor(std::fmod(sinceStart, 4.0)));
        ui::TweenLocalRotation(hand->GetTransform(), {0.0f, 0.0f, -90.0f * quarter}, kClockHandTurnSeconds,
                               ui::RotateMode::kFast)
            .SetEase(ui::Ease::kOutBack)
            .SetLink(*hand);
      }
      // The price follows the seconds left; without a config the last one stays.
      if (_bagsConfig) {
        SetText(_labelTotalGemsToForceOpen,
                std::to_string(MetagameUtils::SecondsToHardCurrency(*_bagsConfig, secondsLeft)));
      }
      return;
    }
    // Nothing is shown and the flag stays set, so the state is looked at again a second later.
    case metagame::MatchBagState::Empty:
    case metagame::MatchBagState::ReadyToOpen:
      return;
  }
}

void BagContentView::ShowTimeLeft(int64_t secondsLeft) {
  if (_texts) SetText(_timeRemainingLabel, MetagameUtils::PrettyStringFromSeconds(*_texts, secondsLeft));
}

}  // namespace economy
