/*
 * Builds the tournament deck selection screen and the cap level popup, and makes copies of two
 * single views from their templates. Both controllers need the item art and the item attribute
 * factory, which are checked before anything is built. Card sprites reach them through a callback
 * that shares ownership of the art factory.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/factory/view_copies.h"
#include "ui/screens/factory/view_templates.h"
#include "ui/screens/tournaments/view_templates.h"

namespace screens {
namespace {

// Returns the error for the caller to throw. "CreateCapLevelViewController" and "the item art"
// give "CreateCapLevelViewController needs the item art: none given".
std::logic_error Missing(const char* operation, const char* what) {
  return std::logic_error(std::string(operation) + " needs " + what + ": none given");
}

}  // namespace

std::shared_ptr<tournaments::TournamentDeckSelectionViewController>
ViewControllerFactory::CreateTournamentDeckSelectionViewController() {
  constexpr const char* kOperation = "CreateTournamentDeckSelectionViewController";
  // A local copy lets the callback below own the art factory; naming the member inside the lambda
  // would capture this instead.
  const std::shared_ptr<assets::ItemAssetsFactory> art = _itemAssetsFactory;
  if (!art) throw Missing(kOperation, "the item art");
  if (!_itemAttributeFactory) throw Missing(kOperation, "the item attribute factory");
  const std::string viewTemplate = ViewTemplate(tournaments::kTournamentDeckSelectionViewTemplate);
  std::shared_ptr<metagame::IPlayerClient> playerClient = _clientFactory->CreatePlayerClient();
  // Taken before playerClient is moved into the tuple, which leaves that pointer empty. The client
  // itself stays where it is, so the reference holds for as long as the tuple's pointer does.
  metagame::IPlayerClient& client = *playerClient;
  return MakeHolding<tournaments::TournamentDeckSelectionViewController>(
      std::make_tuple(std::move(playerClient)), _world, viewTemplate, *_cacheCollection.PlayerCache,
      *_cacheCollection.InventoryCache, *art,
      [art](const std::string& itemId) { return art->GetCharacterCardSprite(itemId); }, *_itemAttributeFactory, client,
      *_texts);
}

std::shared_ptr<CapLevelPopupViewController> ViewControllerFactory::CreateCapLevelViewController(
    const gameplay_data::Deck& deck, int32_t capLevel) {
  constexpr const char* kOperation = "CreateCapLevelViewController";
  const std::shared_ptr<assets::ItemAssetsFactory> art = _itemAssetsFactory;
  if (!art) throw Missing(kOperation, "the item art");
  if (!_itemAttributeFactory) throw Missing(kOperation, "the item attribute factory");
  // May be null, unlike the two parts checked above.
  const std::shared_ptr<const shared::ViewAssetsFactory> sprites = _viewAssetsFactory;
  return std::make_shared<CapLevelPopupViewController>(
      _world, ViewTemplate(kCapLevelViewTemplate),
      [art](const std::string& itemId) { return art->GetCharacterCardSprite(itemId); }, *_itemAttributeFactory,
      [sprites](const std::string& ability) -> std::optional<engine::Sprite> {
        // Without view assets the popup is still built, and each ability simply has no sprite.
        return sprites ? sprites->GetAbilitySprite(ability) : std::nullopt;
      },
      *_cacheCollection.PlayerCache, deck, capLevel);
}

framework::widgets::EquipViewCamera* ViewControllerFactory::CreateEquipViewCamera() {
  return CopyOf<framework::widgets::EquipViewCamera>(_world, ViewTemplate(kEquipViewCameraTemplate),
                                                     kEquipViewCameraTemplate);
}

match_flow::ConsumableSuggestionViewCell* ViewControllerFactory::CreateConsumableSuggestionViewCell() {
  return CopyOf<match_flow::ConsumableSuggestionViewCell>(_world, ViewTemplate(kConsumableSuggestionViewCellTemplate),
                                                          kConsumableSuggestionViewCellTemplate);
}

}  // namespace screens
