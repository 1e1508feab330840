#pragma once

// BagContentView is the bag information popup's view, shared by the popup of
// a bag slot, the shop's buy-bag popup and the ranking bag popup: the bag's
// name, picture and contents (BagContentPanel), the unlock time or the time
// left, the gem price of opening it now and the buttons of its mode. Each
// mode (SetupLockedBag, SetupLockedBagAnotherInProgress,
// SetupUnlockingInProgress, SetupForShop, SetupForRanking) starts from
// SetupCommon, which hides every button group. Only the unlocking mode counts
// down: once a second it shows the time and the price left and turns the
// clock hand a quarter; when the bag can be collected it stops and runs the
// close action once. Optional template parts (description, speed-up,
// league bonus, unlock labels) may be missing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/clock.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"

namespace economy {

// A bag's card counts: the guaranteed panel with a sub-panel per rarity that
// the bag holds, or the loot-only panel when it holds no rare, epic or
// unique card.
class BagContentPanel : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _panelGuaranteedLoot;
  engine::Weak<ui::Text> _labelTotalLootNumber;
  engine::Weak<ui::Text> _labelRareNumber;
  engine::Weak<ui::Text> _labelEpicNumber;
  engine::Weak<ui::Text> _labelUniqueNumber;
  engine::Weak<engine::GameObject> _rectPanelRare;
  engine::Weak<engine::GameObject> _rectPanelEpic;
  engine::Weak<engine::GameObject> _rectPanelUnique;
  engine::Weak<engine::GameObject> _panelLootOnly;
  engine::Weak<ui::Text> _labelLootOnlyTotalLootNumber;

  // Counts read "x" and the grouped number.
  void Setup(int32_t totalLoot, int32_t rareNumber, int32_t epicNumber, int32_t uniqueNumber);

  // A panel on `object`, its parts named "<prefix>" and: "Guaranteed" with
  // "Total" and "Rare", "Epic", "Unique" (each in its own "<name>Panel"),
  // and "LootOnly" (hidden) with "LootOnlyTotal".
  static BagContentPanel* BuildTemplate(engine::GameObject& object, const std::string& prefix);
};

// The picture and text that stand for the bag when a popup describes it.
class BagContentDescriptionView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> bagDescriptionImage;
  engine::Weak<ui::Text> bagDescriptionText;

  void Setup(std::optional<engine::Sprite> sprite, const std::string& descriptionKey,
             metagame::IMetagameLocalization& texts);
};

// Relays the 3D bag model's animation events to the actions set.
class Bag3DVisual : public engine::Component {
 public:
  using Action = std::function<void()>;
  void Setup(Action onOpen, Action onHitGround);
  void OnOpen();
  void OnHitGround();

 private:
  Action _onOpen;
  Action _onHitGround;
};

class BagContentView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;
  using Sprite = std::optional<engine::Sprite>;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _panelPopupContent;
  engine::Weak<ui::Text> _labelBagName;
  engine::Weak<ui::Image> _bagImage;
  engine::Weak<engine::GameObject> _bagGlowObject;
  engine::Weak<ui::Image> _closeButton;
  engine::Weak<BagContentPanel> _bagContent;
  engine::Weak<BagContentDescriptionView> _bagDescriptionView;
  engine::Weak<engine::GameObject> _descriptionBagGlowObject;
  engine::Weak<engine::GameObject> _rectStartUnlocking;
  engine::Weak<engine::GameObject> _rectAnotherBagInProgress;
  engine::Weak<engine::GameObject> _rectForceOpenNow;
  engine::Weak<ui::Text> _labelTotalGemsToForceOpen;
  engine::Weak<engine::GameObject> _rectButtonShop;
  engine::Weak<ui::Text> _labelShopGemsCost;
  engine::Weak<engine::GameObject> _rectSpeedUp;
  engine::Weak<ui::Text> _speedUpMinutes;
  engine::Weak<engine::GameObject> _panelLeagueBonus;
  engine::Weak<ui::Text> _labelLeagueBonus;
  engine::Weak<engine::GameObject> _unlockLabelContainer;
  engine::Weak<ui::Text> _unlockTakesLabel;
  engine::Weak<ui::Text> _timeRemainingLabel;
  engine::Weak<engine::GameObject> _imageClockPointer;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // Why 0.7 s: the clock hand's quarter turn, eased out-back, ends before the next second's.
  static constexpr float kClockHandTurnSeconds = 0.7f;

  // REQUIRES: each outlives the view. The texts are also those of its
  // labels; the view's own are set when they are given.
  void SetDependencies(const metagame::IBagsConfig& bagsConfig, const core::IClock& clock,
                       metagame::IMetagameLocalization& texts);
  void SetupCallbacks(Action close, Action forceOpen, Action startUnlocking, Action speedUp);
  void SetupShopCallbacks(Action close, Action buy);
  void SetupRankingCallbacks(Action close);

  void SetupCommon(const std::string& bagName, const std::string& tourName, int32_t totalLoot, int32_t rareNumber,
                   int32_t epicNumber, int32_t uniqueNumber, Sprite sprite, bool useOnlyBagName,
                   const std::string& descriptionKey);
  void SetupLockedBag(const std::string& bagName, const std::string& tourName, int32_t totalLoot, int32_t rareNumber,
                      int32_t epicNumber, int32_t uniqueNumber, Sprite sprite, int64_t totalTimeToOpen,
                      int32_t gemsPriceToForceOpen);
  void SetupLockedBagAnotherInProgress(const std::string& bagName, const std::string& tourName, int32_t totalLoot,
                                       int32_t rareNumber, int32_t epicNumber, int32_t uniqueNumber, Sprite sprite,
                                       int64_t totalTimeToOpen, int32_t gemsPriceToForceOpen);
  // `timeBagWillBeReady`: Unix seconds. Starts the countdown.
  void SetupUnlockingInProgress(const std::string& bagName, const std::string& tourName, int32_t totalLoot,
                                int32_t rareNumber, int32_t epicNumber, int32_t uniqueNumber, Sprite sprite,
                                int32_t gemsPriceToForceOpen, int64_t timeBagWillBeReady);
  void SetupForShop(const std::string& bagName, const std::string& tourName, int32_t totalLoot, int32_t rareNumber,
                    int32_t epicNumber, int32_t uniqueNumber, Sprite sprite, int32_t gemsPrice);
  void SetupForRanking(const std::string& bagName, const std::string& tourName, int32_t totalLoot, int32_t rareNumber,
                       int32_t epicNumber, int32_t uniqueNumber, Sprite sprite, bool useOnlyBagName,
                       const std::string& descriptionKey);
  void SetupLeagueBonus(const std::string& text);
  void SetupSpeedUp(int32_t minutes);
  // The speed-up group shown or not, the new unlock time and the time left.
  void RefreshSpeedUp(int64_t timeToOpen, bool canSpeedUp);

  engine::GameObject* GetActiveButton() const;
  engine::GameObject* GetCloseButton() const;

  void TransitionEnter(double delay, Action completion);
  // The entry effect in reverse; nothing while it already plays in reverse.
  void TransitionExit(double delay, Action completion);

  // The template's buttons.
  void OpenNowClicked();
  void StartUnlockingClicked();
  void CloseClicked();
  void BuyOnShopClicked();
  void SpeedUpClicked();

  // ---- Test hooks ----
  bool ShouldTick() const { return _shouldTick; }
  int64_t TimeBagWillBeReady() const { return _timeBagWillBeReady; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetupLocked(const std::string& bagName, const std::string& tourName, int32_t totalLoot, int32_t rareNumber,
                   int32_t epicNumber, int32_t uniqueNumber, Sprite sprite, int64_t totalTimeToOpen,
                   int32_t gemsPriceToForceOpen, bool anotherInProgress);
  void Tick();
  void ShowTimeLeft(int64_t secondsLeft);

  // Fixed after SetDependencies.
  const metagame::IBagsConfig* _bagsConfig = nullptr;
  const core::IClock* _clock = nullptr;
  metagame::IMetagameLocalization* _texts = nullptr;
  // Frame-loop state.
  Action _closeCallback;
  Action _forceOpenCallback;
  Action _startUnlockingCallback;
  Action _speedUpCallback;
  Action _buyShopCallback;
  int64_t _timeBagWillBeReady = 0;
  bool _shouldTick = false;
  float _elapsed = 0.0f;
};

}  // namespace economy
