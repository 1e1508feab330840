#pragma once

// How the program's runs tap through a bag that opens on screen, as a player
// does: each prize on, an offer to draw a prize again skipped and confirmed.

namespace economy {
class BagPresenter;
}
namespace ui {
class UiDriver;
}

namespace boot {

class BootedClient;

// The bag being opened on screen; null when none.
economy::BagPresenter* ShownBag(BootedClient& client);
// Taps until the bag on screen closes (at once when none is open); false when it is still open after its taps.
bool TapThroughBag(BootedClient& client, ui::UiDriver& driver);

}  // namespace boot
