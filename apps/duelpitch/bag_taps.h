#pragma once

// How the program's runs tap through a bag that opens on screen, as a player
// does: each prize on, an offer to draw a prize again skipped and confirmed.

#include <functional>
#include <string>

namespace economy {
class BagPresenter;
}
namespace ui {
class UiDriver;
}

namespace boot {

class BootedClient;

// A tap on the bag's control of that name: empty once tapped, else why not, in words ("covered by <path>").
using BagTap = std::function<std::string(const char* name)>;

// The bag being opened on screen; null when none.
economy::BagPresenter* ShownBag(BootedClient& client);
// Taps with `tap` until the bag on screen closes (at once when none is open). Empty once closed; else why not: the
// control that could not be tapped and why ("the bag's Next: covered by <path>"), or that it stayed open after its
// taps.
std::string TapThroughBag(BootedClient& client, ui::UiDriver& driver, const BagTap& tap);

}  // namespace boot
