#pragma once

// The string widgets of the matchmaking screen and the out-of-strings popup. MatchmakingConsumableCardView is a
// string card with one action button whose text and action follow from its data; MatchmakingEquipConsumableView is
// the full list of string cards with its own start timer; MatchmakingConsumableButtonView opens that list. Views
// decide only what a card's data implies; their owners act. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "core/json/json_object_extensions.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace match_flow {

enum class CardClickAction : int32_t { None = 0, Equip = 1, Buy = 2, Confirm = 3 };

class MatchmakingConsumableCardView : public engine::Component {
 public:
  static constexpr const char* kConfirmKey = "consumable_matchmaking_confirm";
  static constexpr const char* kEquippedKey = "equipped_label";
  static constexpr const char* kEquipKey = "button_equip";
  // Arguments: the pack's copy count, its gem price.
  static constexpr const char* kBuyKey = "consumable_matchmaking_buy";

  struct ViewData {
    std::string ItemId;
    assets::SpritePromisePtr Image;
    assets::SpritePromisePtr ItemBackground;
    std::string Name;
    int32_t Quantity = 0;
    int32_t BuyPrice = 0;
    int32_t BuyQuantity = 0;
    bool IsConsumable = false;
    bool IsEquipped = false;
    bool HasPack = false;
    bool IsRecommended = false;
    bool Confirm = false;
  };
  using Click = std::function<void(const std::string& itemId, CardClickAction action)>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _name;
  engine::Weak<ui::Text> _quantity;
  engine::Weak<ui::Button> _actionButton;
  engine::Weak<ui::Text> _actionLabel;
  engine::Weak<engine::GameObject> _recommendedTag;
  engine::Weak<engine::GameObject> _loadingModal;
  // Resolves the action texts; none leaves the keys as they are.
  metagame::IMetagameLocalization* texts = nullptr;

  // The action of `data`: Confirm when set; owned and equipped: none (the equipped label); owned: Equip;
  // consumable with a pack: Buy; else none.
  static CardClickAction ActionOf(const ViewData& data);

  // Shows the item and its action; an action of None hides the button unless the card shows the equipped label.
  void Setup(const ViewData& data);
  // Replaces the click action: the button reports (item id, action) of the last Setup.
  void SetupCallback(Click click);
  // The loading modal shown, and the button not reacting, while `active`.
  void SetLoadingModal(bool active);

  // ---- Test hooks ----
  const ViewData& Data() const { return data_; }
  CardClickAction Action() const { return action_; }
  // The key on the button; empty without one.
  const std::string& ActionKey() const { return actionKey_; }
  bool Loading() const { return loading_; }
  // What a tap does now: nothing while loading or without an action.
  void Tap();

 protected:
  void Awake() override;

 private:
  void Refresh();

  ViewData data_;
  CardClickAction action_ = CardClickAction::None;
  std::string actionKey_;
  bool loading_ = false;
  Click click_;
};

class MatchmakingEquipConsumableView : public engine::Component {
 public:
  using Card = MatchmakingConsumableCardView;
  // Instantiates one card into the list; a test or the template builder sets it.
  using CardFactory = std::function<Card*()>;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _root;
  engine::Weak<engine::GameObject> _timerHolder;
  engine::Weak<ui::Text> _timerText;
  engine::Weak<ui::Image> _timerFill;
  engine::Weak<ui::Button> _closeButton;
  CardFactory cardFactory;

  // Empties the list, hides its timer and keeps both actions.
  void Setup(std::function<void()> close, Card::Click cardClick);
  void Open();
  void Close();
  // A new card showing `data` and bound to the card action; remembered as the equipped one when marked so. Null
  // without a card factory.
  Card* CardAdd(const Card::ViewData& data);
  // The previously equipped card redrawn unmarked, `data`'s card drawn with it and remembered; then closes and runs
  // the close action.
  void CardEquip(const Card::ViewData& data);
  // Redraws the card of data's id, when there is one.
  void CardUpdate(const Card::ViewData& data);
  void TimerStart(const std::string& text, float fill);
  void TimerUpdate(const std::string& text, float fill);
  // In the order added.
  const core::OrderedMap<std::string, Card*>& CardsList() const { return cards_; }

  // ---- Test hooks ----
  bool IsOpen() const { return open_; }
  const std::string& TimerText() const { return timerText_; }
  float TimerFill() const { return timerFill_; }
  // The close button.
  void OnClose();

 protected:
  void Awake() override;

 private:
  void ShowTimer(const std::string& text, float fill);

  std::function<void()> close_;
  Card::Click cardClick_;
  core::OrderedMap<std::string, Card*> cards_;
  std::optional<std::string> equipped_;
  bool open_ = false;
  std::string timerText_;
  float timerFill_ = 0.0f;
};

class MatchmakingConsumableButtonView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Button> _button;

  // Replaces the tap action.
  void Setup(std::function<void()> action);
  // ---- Test hooks ----
  void Tap() const {
    if (action_) action_();
  }

 protected:
  void Awake() override;

 private:
  std::function<void()> action_;
};

}  // namespace match_flow
