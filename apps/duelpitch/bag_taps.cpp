#include "apps/duelpitch/bag_taps.h"

#include "apps/duelpitch/boot.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_driver.h"
#include "ui/screens/economy/bag_presenter.h"

namespace boot {

namespace {

// Why 40: a bag of the built-in content shows a handful of prizes, each a tap or two; more means it is stuck.
constexpr int kMaxBagTaps = 40;
// Why 1 s: a card's flight and reveal take under one.
constexpr int kBagTapFrames = 60;

}  // namespace

economy::BagPresenter* ShownBag(BootedClient& client) {
  return client.World().FindObjectOfType<economy::BagPresenter>(false);
}

bool TapThroughBag(BootedClient& client, ui::UiDriver& driver) {
  for (int tap = 0; tap < kMaxBagTaps; ++tap) {
    const economy::BagPresenter* bag = ShownBag(client);
    if (!bag) return true;
    if (bag->CurrentState() == economy::BagState::Reroll) {
      driver.Tap("PrizeRerollSkip");
      driver.Tap("PrizeRerollSkipConfirm");
    } else {
      driver.Tap("BagNextButton");
    }
    for (int frame = 0; frame < kBagTapFrames; ++frame) client.RunFrame();
  }
  return ShownBag(client) == nullptr;
}

}  // namespace boot
