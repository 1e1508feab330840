#pragma once

// CardSpawner puts a bag's prizes on screen one at a time: a new character
// with a 3D model gets the new-character reveal, any other new prize the
// new-card reveal (both under the presenter's object), and every other prize
// a flying card under the spawner, from the spawn point (or `startPosition`)
// to `endPosition`. Spawning dismisses the card shown before. It also keeps
// the remaining-prizes counter and the league bonus line, and owns the canvas
// whose sorting the presenter changes during rerolls. Frame-loop only.

#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_assets_factory.h"
#include "metagame/caches/inventory_cache.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/screens/economy/bag_data.h"
#include "ui/screens/economy/card_animation_tweener.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/new_card_timeline_player.h"
#include "ui/screens/economy/new_character_timeline_player.h"

namespace economy {

class CardSpawner : public engine::Component {
 public:
  using AudioPlayer = RevealTimelinePlayer::AudioPlayer;
  // The reveal point's offset once centred.
  static constexpr engine::Vector2 kCentredEndOffsetMax{10.0f, 0.0f};

  // ---- Template fields ----
  std::string flyingCardTemplate;
  std::string newCardTemplate;
  std::string newCharacterTemplate;
  engine::Weak<engine::GameObject> startPosition;
  engine::Weak<ui::RectTransform> endPosition;
  std::optional<engine::Sprite> diamondsCardImage;
  std::optional<engine::Sprite> singleDiamondCardImage;
  std::optional<engine::Sprite> goldCardImage;
  engine::Weak<engine::GameObject> _panelLeaguePerk;
  engine::Weak<ui::Text> _labelLeaguePerk;
  engine::Weak<engine::GameObject> _panelCardCount;
  engine::Weak<ui::Text> _labelCardCount;
  engine::Weak<ui::Canvas> _canvas;

  // REQUIRES: `inventory` and `itemArt` (either may be null: no new-character
  // reveal then) outlive the spawner. `parentTransform` holds the reveals.
  void SetupLinks(AudioPlayer audioPlayer, const metagame::IInventoryCacheReadonly* inventory,
                  assets::IItemAssetsFactory* itemArt, engine::GameObject* parentTransform);
  // `spawnPoint` is a world position.
  void SpawnCard(const BagItemPrizeData& prize, std::optional<engine::Vector3> spawnPoint, bool forceReveal);
  void SpawnCoinCard(int32_t quantity, std::optional<engine::Vector3> spawnPoint, bool forceReveal);
  void SpawnGemCard(int32_t quantity, std::optional<engine::Vector3> spawnPoint, bool forceReveal);
  // Dismisses the flying card, else the new-card reveal, else the new-character one.
  void DismissCurrent();
  void ForceShowCard();
  void SetRemainingCards(int32_t remaining);
  void HideRemainingCards() { SetVisible(_panelCardCount, false); }
  void SetupLeaguePerk(const std::string& text);
  void HideLeaguePerk() { SetVisible(_panelLeaguePerk, false); }
  void CentralizeEndPoints();

  bool IsAnimating() const;
  bool IsNewCard() const;
  // No flying card (a dismissed one counts until destroyed) and no new-card reveal.
  bool NoCardShowing() const { return !currentShowingCard.Get() && !currentShowingNewCard.Get(); }

  CardAnimationTweener* CurrentCard() const { return currentShowingCard.Get(); }
  NewCardTimelinePlayer* CurrentNewCard() const { return currentShowingNewCard.Get(); }
  NewCharacterTimelinePlayer* CurrentNewCharacter() const { return currentShowingNewCharacter.Get(); }

 private:
  std::vector<std::string> EquippedWithoutCharacter() const;

  AudioPlayer _audioPlayer;
  const metagame::IInventoryCacheReadonly* inventory_ = nullptr;
  assets::IItemAssetsFactory* itemArt_ = nullptr;
  engine::Weak<engine::GameObject> ParentTransform;
  engine::Weak<CardAnimationTweener> currentShowingCard;
  engine::Weak<NewCardTimelinePlayer> currentShowingNewCard;
  engine::Weak<NewCharacterTimelinePlayer> currentShowingNewCharacter;
};

}  // namespace economy
