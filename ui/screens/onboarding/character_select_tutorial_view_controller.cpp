/*
 * Offers the starter characters on the view's cards and sends the confirmed one to the player
 * client. The choice is locked while a request is under way; success dismisses the screen and then
 * reports it, and failure unlocks the choice.
 */
#include "ui/screens/onboarding/character_select_tutorial_view_controller.h"

#include "core/logging/logger.h"

namespace onboarding {

CharacterSelectTutorialViewController::CharacterSelectTutorialViewController(
    engine::World& world, const std::string& viewTemplate, IStarterCharacterAssets& itemAssets,
    std::shared_ptr<metagame::IPlayerClient> playerClient, metagame::IMetagameLocalization& texts)
    : ViewControllerImplementation(world, viewTemplate),
      _itemAssetsFactory(itemAssets),
      _playerClient(std::move(playerClient)),
      _texts(texts) {}

void CharacterSelectTutorialViewController::Setup(bool showCharactersDescriptions, Action onSelectionSuccess,
                                                  Action onCharClicked, Action onCharConfirmed) {
  std::vector<CharacterSelectOptionStruct> options;
  for (const std::string& id : _charactersIds) {
    std::shared_ptr<const assets::CharacterItemAsset> asset = _itemAssetsFactory.GetCharacterItemAsset(id);
    // The id is left out and the ones after it move up a card.
    if (!asset) {
      core::Logger::LogError("The starter character {characterId} has no item asset", id);
      continue;
    }
    options.push_back({std::move(asset), _itemAssetsFactory.GetCharacterCardSprite(id)});
  }
  CharacterSelectTutorialView* view = TView();
  if (!view) return;
  view->Setup(
      _texts, showCharactersDescriptions, options,
      [this, onSelectionSuccess = std::move(onSelectionSuccess),
       onCharConfirmed = std::move(onCharConfirmed)](const std::string& characterId) {
        // Drops further confirm taps until the request fails, so two requests never run at once.
        if (_alreadyConfirmedChoice) return;
        _alreadyConfirmedChoice = true;
        // Runs before the request is answered, so it runs again when the player confirms anew
        // after a failure.
        if (onCharConfirmed) onCharConfirmed();
        ConfirmSelection(characterId, onSelectionSuccess);
      },
      std::move(onCharClicked));
}

void CharacterSelectTutorialViewController::ConfirmSelection(const std::string& characterId,
                                                             Action onSelectionSuccess) {
  // The answer may come after the controller is gone, so the callbacks hold it weakly. The locked
  // pointer then keeps it alive through the dismissal.
  std::weak_ptr<ViewController> weak = weak_from_this();
  _playerClient->ChangePlayerInitialCharacter(
      characterId,
      [weak, onSelectionSuccess = std::move(onSelectionSuccess)] {
        const auto self = std::static_pointer_cast<CharacterSelectTutorialViewController>(weak.lock());
        if (!self) return;
        self->SelfDismiss();
        if (onSelectionSuccess) onSelectionSuccess();
      },
      [weak](const std::string& code) {
        const auto self = std::static_pointer_cast<CharacterSelectTutorialViewController>(weak.lock());
        if (!self) return;
        core::Logger::LogError("Failed to select character! Error code: {code}", code);
        // Lets the player confirm again, with the same card or another.
        self->_alreadyConfirmedChoice = false;
      });
}

}  // namespace onboarding
