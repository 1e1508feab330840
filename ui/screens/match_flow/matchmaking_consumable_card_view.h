#pragma once

// What the matchmaking screen and the out-of-strings popup need of the string
// picker, whose views the team screens build: the action card (a string card
// with one action button whose action follows from its data), the picker
// panel of action cards with its countdown, and the button that opens it.
// The views decide only what a card's data implies; their owners act. The
// templates are registered under the names in view_templates.h.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "core/json/json_object_extensions.h"
#include "platform/engine/component.h"

namespace match_flow {

enum class CardClickAction : int32_t { None = 0, Equip = 1, Buy = 2, Confirm = 3 };

struct MatchmakingConsumableCardData {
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

class IMatchmakingConsumableCardView : public engine::Component {
 public:
  using ViewData = MatchmakingConsumableCardData;
  using Click = std::function<void(const std::string& itemId, CardClickAction action)>;

  static constexpr const char* kConfirmKey = "consumable_matchmaking_confirm";
  static constexpr const char* kEquippedKey = "equipped_label";
  static constexpr const char* kEquipKey = "button_equip";
  // Arguments: the pack's copy count, its gem price.
  static constexpr const char* kBuyKey = "consumable_matchmaking_buy";

  // The action of `data`: Confirm when set; owned and equipped: none (the equipped label); owned: Equip;
  // consumable with a pack: Buy; else none.
  static CardClickAction ActionOf(const ViewData& data) {
    if (data.Confirm) return CardClickAction::Confirm;
    if (data.Quantity > 0) return data.IsEquipped ? CardClickAction::None : CardClickAction::Equip;
    if (data.IsConsumable && data.HasPack) return CardClickAction::Buy;
    return CardClickAction::None;
  }

  // Shows the string and its action; hides the loading overlay.
  virtual void Setup(const ViewData& data) = 0;
  // Replaces the tap action: a tap reports (item id, action of the last Setup).
  virtual void SetupCallback(Click click) = 0;
  // The loading overlay shown, and the button not reacting, while `active`.
  virtual void SetLoadingModal(bool active) = 0;
  // The data of the last Setup.
  virtual const ViewData& Data() const = 0;
};

class IMatchmakingEquipConsumableView : public engine::Component {
 public:
  using Card = IMatchmakingConsumableCardView;

  // Empties the list, hides its timer and keeps both actions.
  virtual void Setup(std::function<void()> close, Card::Click cardClick) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  // A new card showing `data` and bound to the card action, one per item id;
  // remembered as the equipped one when marked so. Null when none can be made.
  virtual Card* CardAdd(const Card::ViewData& data) = 0;
  // Moves the equipped mark to `data`'s card, then closes and runs the close action.
  virtual void CardEquip(const Card::ViewData& data) = 0;
  // Redraws the card of data's id, when there is one.
  virtual void CardUpdate(const Card::ViewData& data) = 0;
  // Shows the timer with the text and its fill; the update keeps it as it is shown.
  virtual void TimerStart(const std::string& text, float fill) = 0;
  virtual void TimerUpdate(const std::string& text, float fill) = 0;
  // In the order added.
  virtual const core::OrderedMap<std::string, Card*>& CardsList() const = 0;
  virtual bool IsOpen() const = 0;
};

class IMatchmakingConsumableButtonView : public engine::Component {
 public:
  // Replaces the tap action.
  virtual void Setup(std::function<void()> action) = 0;
};

}  // namespace match_flow
