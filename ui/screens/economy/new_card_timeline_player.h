#pragma once

// NewCardTimelinePlayer is the full-screen reveal of an item card the player
// owns for the first time (or of a new character without a 3D model): the
// large card with its upper-case name, the new-card effect sound while it
// shows and, 3.36 s after Setup, the card-unlock sound of its kind. The
// reveal stands at (1000, 1000, 1000), away from the rest of the scene.
// Frame-loop only.

#include <optional>

#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/screens/economy/bag_data.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/reveal_timeline_player.h"

namespace economy {

class NewCardTimelinePlayer : public RevealTimelinePlayer {
 public:
  static constexpr engine::Vector3 kStagePosition{1000.0f, 1000.0f, 1000.0f};
  // Why 3.36 s: the timeline's card lands then.
  static constexpr float kUnlockSoundDelaySeconds = 3.36f;

  // ---- Template fields ----
  engine::Weak<ItemCardView> cardCell;
  engine::Weak<ui::Text> cardName;

  // Also given to the card.
  void LinkAudioPlayer(AudioPlayer player);
  void Setup(const BagItemPrizeData& prize, bool isBagView);
  // Stops the effect sound and ends the reveal (FinishDismiss); only once.
  void Dismiss() override;

  const std::optional<BagItemPrizeData>& CardData() const { return cardData; }

 protected:
  void Awake() override;

 private:
  void PlayUnlockSound() const;

  std::optional<BagItemPrizeData> cardData;
};

// The card-unlock switch of a prize; none for a rarity without one.
std::optional<assets::MetagameAudioCollection::UnlockCardSwitch> UnlockSwitchOf(const BagItemPrizeData& prize);

}  // namespace economy
