#pragma once

// NewCharacterTimelinePlayer is the full-screen reveal of a new character or
// a new skin: the 3D character, glowing white, in front of a ghost copy of
// itself, with its upper-case name, its play style (not for a skin) and the
// unlock title. Setup builds the pair from loaded content at
// (-1000, -1000, -1000); over the next two frames they lose shadow and
// string effect, go to render layer 24, the character's materials glow
// ("_OVERLAY_ON", "_OverlayColor" (5, 5, 5, 1)), the ghost wears
// `bgCharacterMaterial`, and both stand still on their spots. The
// timeline's RevealCharacter fades the glow out in one second (unlock sound
// first), triggers "Taunt", then fades the ghost's "_Color" alpha from 0.69
// to 0.169 at 0.5 per second. The reveal stands at (1375, 2165.63, 1000).
// Frame-loop only.

#include <functional>
#include <string>
#include <vector>

#include "assets/items/item_assets_factory.h"
#include "platform/engine/material.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector.h"
#include "platform/ui/text.h"
#include "ui/screens/economy/reveal_timeline_player.h"

namespace economy {

class NewCharacterTimelinePlayer : public RevealTimelinePlayer {
 public:
  static constexpr engine::Vector3 kStagePosition{1375.0f, 2165.63f, 1000.0f};
  static constexpr engine::Vector3 kBuildPosition{-1000.0f, -1000.0f, -1000.0f};
  static constexpr int kCharacterLayer = 24;
  static constexpr engine::Color kGlowColor{5.0f, 5.0f, 5.0f, 1.0f};
  static constexpr float kGhostStartAlpha = 0.69f;
  static constexpr float kGhostEndAlpha = 0.169f;
  // Alpha per second: the glow in one second, the ghost at half that pace.
  static constexpr float kGlowFadePerSecond = 1.0f;
  static constexpr float kGhostFadePerSecond = 0.5f;
  static constexpr const char* kOverlayKeyword = "_OVERLAY_ON";
  static constexpr const char* kOverlayColor = "_OverlayColor";
  static constexpr const char* kGhostColor = "_Color";
  static constexpr const char* kTauntTrigger = "Taunt";

  // ---- Template fields ----
  engine::Weak<ui::Text> cardName;
  engine::Weak<ui::Text> cardSubtitle;
  engine::Weak<ui::Text> unlockText;
  engine::Weak<ui::Text> unlockTextGhost;
  engine::MaterialPtr bgCharacterMaterial;
  engine::Weak<engine::GameObject> characterSpot;
  engine::Weak<engine::GameObject> bgCharacterSpot;

  void LinkAudioPlayer(AudioPlayer player) { _audioPlayer = std::move(player); }
  // `equippedItemIds` follow the character in the build; an empty `skinId`
  // is the character itself. REQUIRES: `itemArt` outlives the call.
  void Setup(const std::string& characterId, const std::vector<std::string>& equippedItemIds,
             assets::IItemAssetsFactory& itemArt, bool isBagView, const std::string& skinId);
  // Runs before the reveal is destroyed by its own button.
  void SetDismissCallback(std::function<void()> action) { _onDismiss = std::move(action); }
  // Called by the timeline when the character shows up.
  void RevealCharacter();
  // Runs the dismiss callback first when the reveal's own button ends it.
  void Clicked() override;
  // Stops the effect sound and ends the reveal (FinishDismiss); only once.
  void Dismiss() override;

  engine::GameObject* Character() const { return characterObject.Get(); }
  engine::GameObject* GhostCharacter() const { return characterObjectBG.Get(); }

  // Callers may also set it directly.
  std::function<void()> _onDismiss;

 protected:
  void Awake() override;

 private:
  engine::Routine CreateCharacters();
  engine::Routine ShowCharacter();

  engine::Weak<engine::GameObject> characterObject;
  engine::Weak<engine::GameObject> characterObjectBG;
};

}  // namespace economy
