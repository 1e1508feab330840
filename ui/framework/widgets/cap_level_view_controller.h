#pragma once

// CapLevelViewController is the cap-level popup: shown before the player
// enters a tour that caps item levels with a deck the cap would lower (and
// when the player asks for the tour's attributes). It shows the deck's
// character, the cap level and one bar per displayed attribute comparing the
// deck capped at the level with the deck as owned. Its three ways out
// (continue, open the line-up, close; the back key is close) first play the
// entrance sequence in reverse and then raise Continued, OpenedLineUp or
// Closed; the presenting screen dismisses and destroys it.
//
// A deck without a filled character slot shows no character and no bars
// (its attributes start from the character), with a logged error. The look-
// ups and the attribute factory must outlive the controller. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "assets/items/asset_promise_usecase.h"
#include "assets/items/item_attribute_factory.h"
#include "core/event.h"
#include "gameplay_data/deck.h"
#include "metagame/caches/player_cache.h"
#include "platform/engine/sprite.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/cap_level_view.h"

namespace framework::widgets {

class CapLevelViewController : public ViewControllerImplementation<CapLevelView> {
 public:
  // The character card sprite of an item id (the item asset factory's).
  using CharacterCardSpriteLookup = std::function<assets::SpriteAsset(const std::string& itemId)>;
  // The sprite of an ability icon by name (the view asset factory's).
  using AbilitySpriteLookup = std::function<std::optional<engine::Sprite>(const std::string& ability)>;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does), caps the deck, connects the view's buttons and fills it.
  // Throws what Deck::Cap throws for an item the catalogue lacks.
  CapLevelViewController(engine::World& world, const std::string& viewTemplate,
                         CharacterCardSpriteLookup itemAssetsFactory,
                         const assets::ItemAttributeFactory& itemAttributeFactory,
                         AbilitySpriteLookup viewAssetsFactory, const metagame::IPlayerCacheReadonly& playerCache,
                         gameplay_data::Deck deck, int32_t capLevel);

  // Plays the entrance forward, no delay, no completion action.
  void Present() override;
  void Dismiss() override {}
  // As the close button.
  void Back() override { OnClose(); }

  // Raised once the exit sequence has played.
  core::Event<> OpenedLineUp;
  core::Event<> Continued;
  core::Event<> Closed;

  const gameplay_data::Deck& CappedDeck() const { return _cappedDeck; }

 private:
  void SetupView();
  std::vector<assets::ItemAttributeData> DisplayedAttributes(const gameplay_data::Deck& deck) const;
  void OnOpenedLineUp() { ExitThenRaise(&CapLevelViewController::OpenedLineUp); }
  void OnContinue() { ExitThenRaise(&CapLevelViewController::Continued); }
  void OnClose() { ExitThenRaise(&CapLevelViewController::Closed); }
  void ExitThenRaise(core::Event<> CapLevelViewController::*event);

  // Fixed after construction.
  gameplay_data::Deck _deck;
  gameplay_data::Deck _cappedDeck;
  int32_t _capLevel;
  CharacterCardSpriteLookup _itemAssetsFactory;
  const assets::ItemAttributeFactory& _itemAttributeFactory;
  AbilitySpriteLookup _viewAssetsFactory;
  const metagame::IPlayerCacheReadonly& _playerCache;
  core::Subscription opened_line_up_;
  core::Subscription continued_;
  core::Subscription closed_;
};

}  // namespace framework::widgets
