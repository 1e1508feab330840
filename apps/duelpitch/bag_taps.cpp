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

constexpr const char* kNext = "BagNextButton";
constexpr const char* kSkip = "PrizeRerollSkip";
constexpr const char* kSkipConfirm = "PrizeRerollSkipConfirm";

const char* ControlName(const char* control) {
  if (control == kSkip) return "the bag's Skip of the prize drawn again";
  if (control == kSkipConfirm) return "the bag's confirmation of the Skip";
  return "the bag's Next";
}

}  // namespace

economy::BagPresenter* ShownBag(BootedClient& client) {
  return client.World().FindObjectOfType<economy::BagPresenter>(false);
}

std::string TapThroughBag(BootedClient& client, ui::UiDriver& driver, const BagTap& tap) {
  for (int taps = 0; taps < kMaxBagTaps; ++taps) {
    const economy::BagPresenter* bag = ShownBag(client);
    if (!bag) return {};
    const economy::BagState state = bag->CurrentState();
    const char* control = state == economy::BagState::Reroll ? kSkip : kNext;
    std::string why = tap(control);
    // A skip that was taken asks for its confirmation at once.
    if (why.empty() && control == kSkip && driver.IsVisible(kSkipConfirm)) why = tap(control = kSkipConfirm);
    // A bag that closed or moved on meanwhile took the taps it needed.
    bag = ShownBag(client);
    if (!why.empty() && bag != nullptr && bag->CurrentState() == state)
      return std::string(ControlName(control)) + ": " + why;
    for (int frame = 0; frame < kBagTapFrames; ++frame) client.RunFrame();
  }
  return ShownBag(client) == nullptr ? std::string()
                                     : "the bag stayed open after " + std::to_string(kMaxBagTaps) + " taps";
}

}  // namespace boot
