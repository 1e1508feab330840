/*
 * Hands a scene-object promise's stand-by and then its loaded object to one setup function,
 * destroying the earlier object once the later one is set up.
 */
#include "assets/items/asset_promise.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace assets {

UnregisterAssetPromise AssetPromiseExtensionMethods::ApplyAndDestroyOldOnUpdate(
    const AssetPromisePtr<engine::Weak<engine::GameObject>>& promise,
    std::function<void(const engine::Weak<engine::GameObject>&)> setup) {
  // Shared because ApplyToCallback copies the callback into the promise; both copies must see the
  // object applied last.
  auto applied = std::make_shared<engine::Weak<engine::GameObject>>();
  return ApplyToCallback<engine::Weak<engine::GameObject>>(
      promise, [applied, setup = std::move(setup)](const engine::Weak<engine::GameObject>& object) {
        if (setup) setup(object);
        // Someone else may have destroyed the earlier object already.
        engine::GameObject* old = applied->Get();
        if (old && old != object.Get() && !old->IsBeingDestroyed()) old->GetWorld().Destroy(old);
        *applied = object;
      });
}

}  // namespace assets
