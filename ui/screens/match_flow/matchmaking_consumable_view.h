#pragma once

// MatchmakingConsumableView is a string card a matchmaking template may hold, though no screen sets it up: one of
// five states, empty, normal (owned), buy (none owned), buy confirm (the second tap of a purchase) and selected
// (equipped); a tap reports its item id and state. Its icons load from a sprite promise with a circular loader,
// through wrappers made when it wakes and disposed when it is destroyed. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace match_flow {

class MatchmakingConsumableView : public engine::Component {
 public:
  enum class CardState : int32_t { Empty = 0, Normal = 1, Buy = 2, BuyConfirm = 3, Selected = 4 };
  using Click = std::function<void(const std::string& itemId, CardState state)>;

  // ---- Template fields ----
  engine::Weak<ui::Image> _background;
  std::optional<engine::Sprite> _backgroundEmpty;
  std::optional<engine::Sprite> _backgroundNormal;
  std::optional<engine::Sprite> _backgroundSelected;
  std::optional<engine::Sprite> _backgroundBuy;
  engine::Weak<engine::GameObject> _panelEmpty;
  engine::Weak<engine::GameObject> _panelString;
  engine::Weak<engine::GameObject> _panelBuy;
  engine::Weak<ui::Text> _txName;
  engine::Weak<ui::Image> _imgIcon;
  engine::Weak<ui::Image> _imgBuyIcon;
  engine::Weak<framework::widgets::CircularLoaderView> _loader;
  engine::Weak<ui::Text> _txQuantity;
  engine::Weak<ui::Text> _txStringUsing;
  engine::Weak<ui::Text> _txBuyQuantity;
  engine::Weak<ui::Text> _txBuyPrice;
  engine::Weak<engine::GameObject> _imgGem;
  engine::Weak<ui::Text> _txConfirm;
  engine::Weak<framework::widgets::CustomRotatedGradient> _buyGradient;
  engine::Gradient _gradientBuy;
  engine::Gradient _gradientConfirm;
  engine::Weak<ui::Button> _button;
  engine::Weak<framework::effects::FxActionPlayer> _animIntro;

  // The empty panel and background; plays the intro.
  void SetupEmpty();
  // Selected when equipped, else Buy with no copy, else Normal, with that background; the name, icon, "x" and the
  // quantity, the in-use label when equipped, "x" and the buy quantity and the price with the buy gradient; the
  // string panel with copies, the buy panel without; plays the intro.
  void Setup(const std::string& itemId, const std::string& name, assets::SpritePromisePtr icon, int32_t quantity,
             bool equipped, int32_t buyQuantity, int32_t buyPrice, Click click);
  // On: the confirm text and gradient in place of the buy texts and gem (BuyConfirm); off: back (Buy).
  void BuyConfirm(bool on);
  // The count and the panels for `quantity` (Normal).
  void QuantityUpdate(int32_t quantity);
  // The selected or normal background and the in-use label (Selected or Normal).
  void EquipUpdate(bool equipped);
  // Reports the item id and the state (the button's press).
  void OnClick();

  CardState State() const { return _state; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowPanels(int32_t quantity);
  void SetBackground(const std::optional<engine::Sprite>& sprite);
  void PlayIntro();

  std::string _itemId;
  CardState _state = CardState::Empty;
  Click _click;
  std::unique_ptr<assets::SpritePromiseImageWrapper> _iconWrapper;
  std::unique_ptr<assets::SpritePromiseImageWrapper> _buyIconWrapper;
};

}  // namespace match_flow
