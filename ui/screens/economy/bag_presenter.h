#pragma once

// BagPresenter is the animated scene of a bag opening: a state machine
// (BagState) that turns the player's taps on `bagNextButton`, the bag
// timeline's markers (CheckStateChange, CheckIdleLoop, OnPrizeShown) and
// the ends of the reveals into the next step, and moves the timeline only to
// the starts of its five segments. The bag falls and idles closed; once the
// prizes are handed over (ShowPrize) each tap opens the bag or throws the
// next prize (coins, then gems, then the cards in order) through the card
// spawner, a tap on a flying card reveals it at once, taps are ignored while
// a new card's reveal animates; after the last prize comes the reroll phase
// (only with rerolls left and a reroll view) and the summary, which a tap
// closes once it has shown 0.69 s: onDismiss runs once, onBagDismissEvent
// is raised and the presenter destroys itself.
//
// Lifecycle: created, it stands at (1000, 1000, 1000) with the tap area,
// the counter and the league line hidden; enabled, it hides the bag, its
// camera and the tap indicator. Its routines end with its object.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/item_assets_factory.h"
#include "metagame/caches/inventory_cache.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/sequence_director.h"
#include "ui/framework/scriptable_event.h"
#include "ui/screens/economy/bag_data.h"
#include "ui/screens/economy/card_spawner.h"
#include "ui/screens/economy/prize_reroll.h"
#include "ui/screens/economy/prize_summary.h"

namespace economy {

// The shared event assets of the bag scenes, one set per world: a reveal
// dismissed (the presenter brings its bag back), a bag shown, a sequence ended.
struct BagEvents {
  framework::ScriptableEventPtr onNewCardDismiss = std::make_shared<framework::ScriptableEvent>("OnNewCardDismiss");
  framework::ScriptableEventPtr onBagShow = std::make_shared<framework::ScriptableEvent>("OnBagShow");
  framework::ScriptableEventPtr onBagDismiss = std::make_shared<framework::ScriptableEvent>("OnBagDismiss");

  static BagEvents& Of(engine::World& world) { return world.PerWorld<BagEvents>(); }
};

enum class BagState : int32_t {
  Prepare = 0,
  ClosedIdle = 1,
  Open = 2,
  OpenIdle = 3,
  MoreCards = 4,
  Empty = 5,
  Reroll = 6,
  Summarize = 7,
};

class BagPresenter : public engine::Component {
 public:
  using AudioPlayer = CardSpawner::AudioPlayer;
  using BagTypeSwitch = assets::MetagameAudioCollection::BagTypeSwitch;
  using RerollAction = std::function<void(const std::string& itemId)>;
  static constexpr engine::Vector3 kStagePosition{1000.0f, 1000.0f, 1000.0f};
  // Why 0.69 s: the summary's entry has played by then, so a tap meant for
  // the last card does not close it.
  static constexpr float kSummarizeCloseSeconds = 0.69f;
  // The spawner's canvas over the reroll view while a card burns, and back.
  static constexpr const char* kRerollSortingLayer = "Foreground";
  static constexpr int kRerollSortingOrder = 100;
  static constexpr const char* kViewSortingLayer = "Default";
  static constexpr int kViewSortingOrder = 15;
  // The tap indicator without a bag: across the screen at 20 % of its height.
  static constexpr engine::Vector2 kWithoutBagIndicatorAnchorMin{0.0f, 0.2f};
  static constexpr engine::Vector2 kWithoutBagIndicatorAnchorMax{1.0f, 0.2f};

  // ---- Template fields ----
  BagTypeSwitch bagType = BagTypeSwitch::kCommon;
  engine::Weak<ui::SequenceDirector> director;
  engine::Weak<CardSpawner> cardSpawner;
  engine::Weak<PrizeSummary> prizeSummary;
  // May be missing: then there is no reroll phase.
  engine::Weak<PrizeReroll> prizeReroll;
  float closedIdleStartTime = 0.0f;
  float openStartTime = 0.0f;
  float openIdleStartTime = 0.0f;
  float moreCardsStartTime = 0.0f;
  float emptyIdleStartTime = 0.0f;
  engine::Weak<engine::GameObject> bagCamera;
  engine::Weak<engine::Camera> bagCameraComponent;
  engine::Weak<engine::Camera> cardCameraComponent;
  engine::Weak<engine::GameObject> bagModel;
  engine::Weak<engine::GameObject> bagShadow;
  engine::Weak<engine::GameObject> cardSpawnPosition;
  engine::Weak<engine::GameObject> tapObject;
  // Optional.
  engine::Weak<ui::RectTransform> tapIndicator;
  engine::Weak<ui::Button> bagNextButton;
  framework::ScriptableEventPtr onBagShowEvent;
  framework::ScriptableEventPtr onBagDismissEvent;

  // ---- What the bag opening view calls, in this order ----
  // Stores the links and the screen's reroll request; the spawner gets the
  // first three and this object as the parent of its reveals. REQUIRES:
  // `itemArt` and `inventory` (either may be null) outlive the presenter.
  void SetupLinks(AudioPlayer audioPlayer, assets::IItemAssetsFactory* itemArt,
                  const metagame::IInventoryCacheReadonly* inventory, RerollAction rerollItem);
  // Every skinned mesh renderer under the bag gets `material`; none changes nothing.
  void MaterialOverrideSet(const engine::MaterialPtr& material);
  // The fall from the timeline's start; taps do nothing yet.
  void ShowBag();
  // No bag on screen: the open idle loop, a throw started at once.
  void ShowWithoutBag();
  // Rerolls happen only with n > 0 and a reroll view.
  void SetupRerollsLeft(int32_t rerolls);
  void SetupLeaguePerk(const std::string& text);
  void HideLeaguePerk();
  // Hands over the prizes (`cards` in their order) and arms the tap.
  void ShowPrize(int32_t coins, int32_t gems, std::vector<BagItemPrizeData> cards);
  // The server's reroll answer: the first card named `oldName` becomes
  // `newPrize`, thrown when the burn has played (at least one frame later).
  void UpdateRerolledCard(const std::string& oldName, const BagItemPrizeData& newPrize);
  // The reroll request failed: the reroll view gets its reroll back with
  // the card and its controls restored, and the phase goes on.
  void RerollFailed();
  // Frees the grids' card views and destroys the presenter's object.
  void Destroy();
  // Run once, when the player closes the summary.
  std::function<void()> onDismiss;

  // ---- Timeline markers and the reveals' end ----
  void CheckStateChange();
  void CheckIdleLoop();
  void OnPrizeShown() { RevealDuePrize(false); }
  void OnNewCardDismissed();

  // ---- The reroll view's actions ----
  void RerollCompleted();
  void PrepareAndRerollItem(const std::string& itemId);
  void PrepareToRerolledCard();

  // The player's tap.
  void NextReward();

  BagState CurrentState() const { return currentState; }
  int32_t TotalPrizes() const { return totalPrizes; }
  const std::vector<BagItemPrizeData>& Cards() const { return cards; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void PlayFrom(float time);
  void SetTime(float time);
  void StartThrow();
  void JumpToIdle();
  // The presenter's own ShowPrize: the prize due from the running segment.
  void RevealDuePrize(bool forceReveal);
  std::optional<engine::Vector3> SpawnPoint() const;
  bool IsNewCardAnimation() const;
  bool IsNextNewCard() const;
  bool CoinsOrGemsLeft() const { return softCurrency > 0 || hardCurrency > 0; }
  // NextReward becomes the button's one listener.
  void ArmNextButton();
  void ShowRerollSummary();
  void UpdatePrizeSummaryItems();
  void SetSpawnerSorting(const char* layer, int order);
  void HideCounterAndLeagueLine();
  engine::Routine ShowReroll();
  engine::Routine ShowSummarize();
  engine::Routine ShowNewRerolledCardAnimation(float delay, BagItemPrizeData newPrize, std::string oldName);

  // Fixed after SetupLinks.
  AudioPlayer _audioPlayer;
  const metagame::IInventoryCacheReadonly* _inventoryCache = nullptr;
  assets::IItemAssetsFactory* _itemAssetsFactory = nullptr;
  RerollAction RerollItem;

  // Frame-loop state.
  BagState currentState = BagState::Prepare;
  std::vector<BagItemPrizeData> cards;
  size_t currentPrize = 0;
  int32_t softCurrency = 0;
  int32_t hardCurrency = 0;
  int32_t totalPrizes = 0;
  bool isOpening = false;
  bool withoutBag = false;
  bool _shouldReroll = false;
  bool _rerollCompleted = false;
  std::string _originalRerolledCardName;
  std::optional<BagItemPrizeData> _newRerolledCard;
  float summarizeTime = 0.0f;
  bool closed_ = false;
};

}  // namespace economy
