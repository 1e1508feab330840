#pragma once

// The string picker of the matchmaking screen and the out-of-strings popup.
// MatchmakingConsumableCardView is a string card with one action button: by
// its data, Confirm when a purchase awaits its second tap, Equipped (shown,
// not tappable) when owned and equipped, Equip when owned, Buy (the pack's
// copies and price, with the gem icon) when consumable and sold, else no
// button; the card always counts the string as consumable, so it shows the
// count (and, equipped with none left, the empty-equipped tag). While the
// loading overlay shows the button takes no taps. MatchmakingEquipConsumableView
// is the panel of action cards, one per string, with its countdown;
// MatchmakingConsumableButtonView opens it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/weak.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/purchase_loading_modal.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/match_flow/matchmaking_consumable_card_view.h"

namespace team {

using match_flow::CardClickAction;

class MatchmakingConsumableCardView final : public match_flow::IMatchmakingConsumableCardView {
 public:
  // One look per action state.
  struct StateLook {
    engine::Gradient fill;
    engine::Color label = engine::Color::White();
  };

  // ---- Template fields ----
  engine::Weak<economy::ConsumableCardView> _consumableCardView;
  engine::Weak<framework::widgets::PurchaseLoadingModal> _loadingModal;
  engine::Weak<engine::GameObject> _actionButtonObject;
  engine::Weak<ui::Button> _actionButton;
  engine::Weak<ui::Text> _actionLabel;
  engine::Weak<framework::widgets::CustomRotatedGradient> _actionFill;
  engine::Weak<ui::Image> _gemIcon;
  engine::Weak<ui::Shadow> _textShadow;
  StateLook _equippedLook, _equipLook, _buyLook, _confirmLook;

  // ---- IMatchmakingConsumableCardView ----
  void Setup(const ViewData& data) override;
  void SetupCallback(Click click) override { _click = std::move(click); }
  void SetLoadingModal(bool active) override;
  const ViewData& Data() const override { return _data; }

  // ---- Test hooks ----
  CardClickAction Action() const { return _action; }
  // The label's key; empty while no button shows.
  const std::string& ActionKey() const { return _actionKey; }
  bool Loading() const { return _loading; }

 protected:
  void Awake() override;
  void OnDestroy() override { _tap.Reset(); }

 private:
  void Tapped();
  void ShowState(const char* key, const std::string& label, const StateLook& look, bool interactable,
                 engine::Vector2 shadow, bool gemIcon);
  void RefreshInteractable();

  ViewData _data;
  CardClickAction _action = CardClickAction::None;
  std::string _actionKey;
  bool _interactable = false;
  bool _loading = false;
  Click _click;
  engine::Subscription _tap;
};

class MatchmakingEquipConsumableView final : public match_flow::IMatchmakingEquipConsumableView {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _panel;
  engine::Weak<ui::Text> _messageText;
  engine::Weak<engine::GameObject> _timerHolder;
  engine::Weak<ui::Image> _timerImage;
  engine::Weak<engine::GameObject> _cardContainer;
  // The card's template (a MatchmakingConsumableCardView).
  std::string _cardTemplate;
  engine::Weak<ui::Button> _closeButton;

  // ---- IMatchmakingEquipConsumableView ----
  void Setup(std::function<void()> close, Card::Click cardClick) override;
  void Open() override;
  void Close() override;
  Card* CardAdd(const Card::ViewData& data) override;
  // The card last shown as equipped is drawn unmarked and `data`'s card marked;
  // with none shown as equipped before, only `data`'s card is marked.
  void CardEquip(const Card::ViewData& data) override;
  void CardUpdate(const Card::ViewData& data) override;
  void TimerStart(const std::string& text, float fill) override;
  void TimerUpdate(const std::string& text, float fill) override;
  const core::OrderedMap<std::string, Card*>& CardsList() const override { return _cardsList; }
  bool IsOpen() const override { return _open; }
  // Hides the panel, then runs the close action.
  void OnClose();

 protected:
  void Awake() override;
  void OnDestroy() override { _tap.Reset(); }

 private:
  void ShowTimer(const std::string& text, float fill);

  std::function<void()> _close;
  Card::Click _cardClick;
  core::OrderedMap<std::string, Card*> _cardsList;
  std::optional<Card::ViewData> _equippedViewData;
  bool _open = false;
  engine::Subscription _tap;
};

class MatchmakingConsumableButtonView final : public match_flow::IMatchmakingConsumableButtonView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Button> _button;

  void Setup(std::function<void()> action) override { _action = std::move(action); }

 protected:
  void Awake() override;
  void OnDestroy() override { _tap.Reset(); }

 private:
  std::function<void()> _action;
  engine::Subscription _tap;
};

}  // namespace team
