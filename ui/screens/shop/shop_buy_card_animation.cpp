/*
 * Starts each flight from the source's current position, so sideways offsets never add up when a
 * pooled flight is played again.
 */
#include "ui/screens/shop/shop_buy_card_animation.h"

#include <utility>

#include "platform/engine/random.h"

namespace shop {

void ShopBuyCardAnimation::Play(double delay, Action completion) {
  engine::GameObject* origin = _transformOrigin.Get();
  engine::GameObject* source = _transformOriginSource.Get();
  if (origin && source) {
    engine::Vector3 start = source->GetTransform().LocalPosition();
    // A draw of 0.25 gives (0.5 - 1) * 80 = -40.
    start.x += (2.0f * engine::Random::Of(GetWorld()).Value() - 1.0f) * kSpreadX;
    origin->GetTransform().SetLocalPosition(start);
  }
  // Played even when the origin or source is gone, so `completion` is still handed on.
  framework::effects::PlayOrComplete(_animPlayer, false, delay, std::move(completion));
}

}  // namespace shop
