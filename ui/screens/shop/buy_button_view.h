#pragma once

// BuyButtonView is the price button of the popups that sell something for
// coins, for gems or for nothing: it shows one price visual at a time (none
// until a type is set) and raises OnClick when tapped. Frame-loop only.

#include <cstdint>

#include "core/event.h"
#include "metagame/models/buy_info.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"

namespace shop {

class BuyButtonView : public engine::Component {
 public:
  // ---- Template fields ----
  // Its direct children are the price visuals.
  engine::Weak<engine::GameObject> _visualRoot;
  engine::Weak<engine::GameObject> _softVisual;
  engine::Weak<ui::Text> _softCost;
  engine::Weak<engine::GameObject> _hardVisual;
  engine::Weak<ui::Text> _hardCost;
  engine::Weak<engine::GameObject> _freeVisual;

  core::Event<> OnClick;

  // Hides every child of the visual root, then shows the mode's visual:
  // Soft the coins', Hard the gems', None the free one.
  void SetType(metagame::BuyInfo::CurrencyType type);
  // The amount grouped ("N0") into both cost texts, whatever the mode.
  void SetCurrencyCost(int32_t cost);
  // Bound to the button's tap in the template.
  void HandleOnClick() { OnClick.Raise(); }

 protected:
  // Every price visual hidden.
  void Awake() override;

 private:
  void HideVisuals();
};

}  // namespace shop
