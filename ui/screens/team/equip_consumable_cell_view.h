#pragma once

// EquipConsumableCellView is a row layout for one string: its name, picture
// and owned copies ("x{0:N0}", or the infinity image for an unlimited
// string), the recommended and equipped tags, a row of attribute icons in
// white (hidden without attributes) under the buff label ("buff_label", or
// "no_buff_label" without attributes, upper case), an enter effect and a tap
// that runs the action set by SetupCardClickCallback. No screen lays strings
// out as rows yet; a template that wants the row builds
// kEquipConsumableCellViewBuilder. Missing parts are skipped. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/asset_promise_usecase.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_data.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"

namespace team {

class EquipConsumableCellView : public framework::RegularView {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kQuantityFormat = "x{0:N0}";
  static constexpr const char* kBuffLabelKey = "buff_label";
  static constexpr const char* kNoBuffLabelKey = "no_buff_label";

  // ---- Template fields ----
  engine::Weak<ui::Text> _itemName;
  engine::Weak<ui::Image> _itemImage;
  engine::Weak<ui::Text> _quantity;
  engine::Weak<engine::GameObject> _infinityImage;
  engine::Weak<engine::GameObject> _recommendedTag;
  engine::Weak<engine::GameObject> _equippedTag;
  // The icon row: one icon per attribute is added under it.
  engine::Weak<engine::GameObject> _attributesRow;
  engine::Weak<ui::Text> _buffLabel;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _button;

  // The quantity shows for a consumable string, the infinity image for an unlimited one.
  void Setup(const std::string& itemName, assets::SpritePromisePtr itemSprite, int32_t quantityOwned, bool isConsumable,
             bool recommended, bool equipped);
  void SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes);
  void SetOwnedQuantity(int32_t quantity);
  // The enter effect; without one `completion` runs at once.
  void TransitionEnter(double delay, Action completion);
  void SetupCardClickCallback(Action action) { _onClick = std::move(action); }
  // The row's tap (the template binds its button to it).
  void OnCardClicked();

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<assets::SpritePromiseImageWrapper> _itemImageWrapper;
  Action _onClick;
};

}  // namespace team
