#pragma once

// The simple string info popup of the offers that hold a string: its name,
// the active deck's racket strung with it and its attribute chips. It has
// no wallet bar; closing plays the entry effect in reverse, then runs the
// opener's close action. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/asset_promise.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_data.h"
#include "metagame/caches/inventory_cache.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/ui_item_builders.h"
#include "ui/screens/economy/consumable_popup_parts.h"

namespace economy {

class ConsumableSimpleInfoView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<framework::widgets::UIRacketBuilder> _consumable3DImage;
  engine::Weak<ui::Text> _consumableName;
  engine::Weak<ui::Button> _closeButton;
  engine::Weak<engine::GameObject> _consumableAttributesHolder;
  std::string _consumableAttributeTemplate;
  engine::Weak<engine::GameObject> _tooltipHolder;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  void Setup(const std::string& name, const std::string& stringId, assets::IBasicItemAssetFactory& itemAssets,
             const metagame::IInventoryCacheReadonly& inventory, Action onClose);
  void SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes);
  void TransitionEnter();
  // The entry effect in reverse; a second call while it plays adds nothing.
  void TransitionExit(Action completion);

  // ---- Test hooks ----
  std::vector<ConsumableAttributeView*> Chips() const { return _chips.Chips(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Action _onCloseCallback;
  ConsumableChips _chips;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
};

class ConsumableSimpleInfoViewController final
    : public framework::ViewControllerImplementation<ConsumableSimpleInfoView> {
 public:
  using Action = std::function<void()>;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  ConsumableSimpleInfoViewController(engine::World& world, const std::string& viewTemplate);

  void Setup(const std::string& name, const std::string& stringId, assets::IBasicItemAssetFactory& itemAssets,
             const metagame::IInventoryCacheReadonly& inventory);
  void SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes);
  void SetCallbacks(Action onClose) { _onCloseCallback = std::move(onClose); }

  void Present() override;
  void Dismiss() override {}
  // The entry effect in reverse, then the close action.
  void Back() override;

 private:
  Action _onCloseCallback;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace economy
