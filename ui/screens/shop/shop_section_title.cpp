#include "ui/screens/shop/shop_section_title.h"

#include <utility>

namespace shop {

void ShopSectionTitle::TransitionEnter(Action completion) {
  if (framework::effects::FxActionPlayer* effect = _transitionEnter.Get()) {
    effect->Play(0.0, std::move(completion));
  } else if (completion) {
    completion();
  }
}

}  // namespace shop
