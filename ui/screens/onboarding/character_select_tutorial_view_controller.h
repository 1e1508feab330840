#pragma once

// The starter-character screen: a choice between the two starter
// characters, each a card over a background in its colours. Confirming a
// chosen card sends the choice through the player client; only one request
// is out at a time (AlreadyConfirmedChoice). The server's acceptance
// dismisses the screen from its parent and destroys it, then runs the
// caller's success callback; a failure logs "Failed to select character!
// Error code: <code>" and lets the player confirm again, showing nothing.
// An answer that arrives after the screen is gone reaches nothing.
// Frame-loop only.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/asset_promise_usecase.h"
#include "assets/items/item_asset.h"
#include "assets/items/item_assets_factory.h"
#include "metagame/clients/player_client.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/onboarding/character_select_tutorial_view.h"

namespace onboarding {

// What the screen reads of the item asset factory.
class IStarterCharacterAssets {
 public:
  virtual ~IStarterCharacterAssets() = default;
  // Null for an id the item assets lack.
  virtual std::shared_ptr<const assets::CharacterItemAsset> GetCharacterItemAsset(const std::string& itemId) = 0;
  virtual assets::SpriteAsset GetCharacterCardSprite(const std::string& itemId) = 0;
};

// Over the item asset factory. REQUIRES: the factory outlives this object.
class ItemAssetsStarterCharacters final : public IStarterCharacterAssets {
 public:
  explicit ItemAssetsStarterCharacters(assets::ItemAssetsFactory& factory) : factory_(factory) {}
  std::shared_ptr<const assets::CharacterItemAsset> GetCharacterItemAsset(const std::string& itemId) override {
    return factory_.GetCharacterItemAsset(itemId);
  }
  assets::SpriteAsset GetCharacterCardSprite(const std::string& itemId) override {
    return factory_.GetCharacterCardSprite(itemId);
  }

 private:
  assets::ItemAssetsFactory& factory_;
};

class CharacterSelectTutorialViewController final
    : public framework::ViewControllerImplementation<CharacterSelectTutorialView> {
 public:
  using Action = std::function<void()>;

  // The item ids of the two starter characters, offered in this order.
  static constexpr const char* KJonahID = "769722e0-5795-4a8e-8ae3-0ef6a259a185";
  static constexpr const char* KHopeID = "53172691-7421-4652-81ea-b91be4bd8fe5";

  // Builds the view from `viewTemplate` (throws as ViewControllerImplementation).
  // REQUIRES: `itemAssets` and `texts` outlive the screen; playerClient is not null.
  CharacterSelectTutorialViewController(engine::World& world, const std::string& viewTemplate,
                                        IStarterCharacterAssets& itemAssets,
                                        std::shared_ptr<metagame::IPlayerClient> playerClient,
                                        metagame::IMetagameLocalization& texts);

  void Present() override {}
  void Dismiss() override {}

  // Fills the cards with the offered characters (one whose item asset is
  // missing is logged and left out). A confirmation runs onCharConfirmed,
  // then ConfirmSelection; the view's card taps run onCharClicked. Each
  // callback may be empty.
  void Setup(bool showCharactersDescriptions, Action onSelectionSuccess, Action onCharClicked, Action onCharConfirmed);
  // Sends the choice; see the top paragraph for both answers.
  void ConfirmSelection(const std::string& characterId, Action onSelectionSuccess);

  bool AlreadyConfirmedChoice() const { return _alreadyConfirmedChoice; }
  void SetAlreadyConfirmedChoice(bool value) { _alreadyConfirmedChoice = value; }
  const std::vector<std::string>& CharacterIds() const { return _charactersIds; }

 private:
  // Fixed after construction.
  const std::vector<std::string> _charactersIds{KJonahID, KHopeID};
  IStarterCharacterAssets& _itemAssetsFactory;
  const std::shared_ptr<metagame::IPlayerClient> _playerClient;
  metagame::IMetagameLocalization& _texts;

  // Frame-loop state.
  bool _alreadyConfirmedChoice = false;
};

}  // namespace onboarding
