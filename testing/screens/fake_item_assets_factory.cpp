/*
 * Answers item art requests in screen tests from public maps the test fills, and builds 3D models
 * by instantiating named templates in the given world. Several calls also record what was asked,
 * so a test can check it afterwards. Character callbacks run inside the call, while the action for
 * an unlisted skin picture and the racket promise are kept for the test to finish.
 */
#include "testing/screens/fake_item_assets_factory.h"

#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"
#include "platform/ui/animation_player.h"

namespace testing_screens {

engine::Transform& RecordingCharacter::transform() { return GetGameObject().GetTransform(); }

// Looked up on each call, so it doesn't matter that BuildCharacter adds the Animator after this
// component.
ui::Animator* RecordingCharacter::animator() { return GetGameObject().GetComponent<ui::Animator>(); }

void FakeItemAssetsFactory::BuildCharacter(engine::GameObject& root) {
  root.AddComponent<RecordingCharacter>();
  root.AddComponent<ui::Animator>();
  for (const char* part : {"Body", "Head"}) {
    engine::GameObject* child = root.GetWorld().CreateGameObject(part, &root);
    std::string material = part;
    // Lowers the first letter by its offset in the alphabet: 'B' - 'A' + 'a' gives 'b', so "Body"
    // gets the material "body". This relies on part names starting with a capital.
    material[0] = static_cast<char>(material[0] - 'A' + 'a');
    child->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(material));
  }
}

assets::GameObjectAsset FakeItemAssetsFactory::GetMenuCharacterWithoutDownload(const std::vector<std::string>& itemIds,
                                                                               const std::string& skinId) {
  // The skin goes last: items {"c1", "r1"} with skin "s2" are recorded as {"c1", "r1", "s2"}, even
  // when no model is found.
  std::vector<std::string> asked = itemIds;
  asked.push_back(skinId);
  charactersBuilt.push_back(std::move(asked));
  // Only the first id is looked up, unlike GetMenuCharacter, which tries them in turn. The empty
  // check must come first, since front() on an empty vector is undefined.
  const auto model = itemIds.empty() ? models.end() : models.find(itemIds.front());
  if (model == models.end()) return {};
  return assets::GameObjectAsset(world_.Instantiate(model->second));
}

assets::ILoaderView* FakeItemAssetsFactory::GetOfferCharacter(const std::string& characterId, const std::string& skinId,
                                                              OfferCharacterDefaultAction onCharacterDefault,
                                                              CharacterReplaceAction) {
  offerCharacters.push_back(characterId + "/" + skinId);
  const auto model = models.find(characterId);
  // The model is built only when there is an action to receive it; the request is recorded either
  // way.
  if (model != models.end() && onCharacterDefault) onCharacterDefault(world_.Instantiate(model->second), false);
  return nullptr;
}

assets::ILoaderView* FakeItemAssetsFactory::GetMenuCharacter(const std::vector<std::string>& itemIds,
                                                             const std::string& skinId,
                                                             MenuCharacterDefaultAction onCharacterDefault,
                                                             MenuCharacterReplaceAction onCharacterReplace) {
  std::string joined;
  // Ids "a" and "b" with skin "s" are recorded as "a,b|s"; no ids give "|s".
  for (const std::string& id : itemIds) joined += (joined.empty() ? "" : ",") + id;
  menuCharacters.push_back(joined + "|" + skinId);
  // Stored before the default action runs, so that action can already find it; each call replaces
  // the one before.
  menuReplace = std::move(onCharacterReplace);
  auto model = models.end();
  for (const std::string& id : itemIds) {
    // The order of the ids decides, not that of the map: once one matches, later ids are passed
    // over.
    if (model == models.end()) model = models.find(id);
  }
  assets::ICharacterCustomization* character = nullptr;
  if (model != models.end()) {
    if (engine::GameObject* object = world_.Instantiate(model->second)) {
      character = object->GetComponent<assets::ICharacterCustomization>();
    }
  }
  // Runs even when no model was found or built, and then passes a null character.
  if (onCharacterDefault) onCharacterDefault(character, menuLoader != nullptr);
  return menuLoader;
}

assets::GameObjectAsset FakeItemAssetsFactory::GetAssembleCustomizationCharacterFromAsset(
    const std::string& asset, const std::vector<std::string>&, const std::string&, bool) {
  // The asset name is itself the template name, so `models` isn't consulted.
  assembled.push_back(asset);
  return assets::GameObjectAsset(world_.Instantiate(asset));
}

assets::GameObjectAsset FakeItemAssetsFactory::GetSkinExtraButton(const std::string& skinId) {
  const auto button = extraButtons.find(skinId);
  if (button == extraButtons.end()) return {};
  return assets::GameObjectAsset(world_.Instantiate(button->second));
}

assets::ILoaderView* FakeItemAssetsFactory::GetSkinSprite(
    const std::string& skinId, std::function<void(const assets::SpriteAsset&)> onSpriteLoaded) {
  const auto sprite = skinSprites.find(skinId);
  if (sprite != skinSprites.end()) {
    if (onSpriteLoaded) onSpriteLoaded(sprite->second);
    return nullptr;
  }
  // Keyed by skin, so a second request for the same pending skin replaces the first action.
  pendingSkinSprites[skinId] = std::move(onSpriteLoaded);
  return skinSpriteLoader;
}

assets::AssetPromisePtr<assets::GameObjectAsset> FakeItemAssetsFactory::GetDefaultRacketMeshWithString(
    const std::string& stringItemId) {
  auto promise = std::make_shared<assets::AssetPromise<assets::GameObjectAsset>>();
  // The default's builder holds `this` and its own copy of the id, so the factory must outlive any
  // use of it.
  promise->SetDefault(
      [this, stringItemId] { return assets::GameObjectAsset(world_.CreateGameObject("Racket_" + stringItemId)); });
  rackets[stringItemId] = promise;
  return promise;
}

std::string FakeItemAssetsFactory::GetItemName(const std::string& itemId) {
  const auto found = names.find(itemId);
  // A name set to an empty string counts as set; only a missing entry falls back, "r1" becoming
  // "name_r1".
  return found == names.end() ? "name_" + itemId : found->second;
}

assets::SpritePromisePtr FakeItemAssetsFactory::GetItemSprite(const std::string& itemId) {
  return assets::AssetPromise<assets::SpriteAsset>::From(engine::Sprite::Named(itemId + "_card"));
}

assets::SpritePromisePtr FakeItemAssetsFactory::GetItemBackground(const std::string& itemId) {
  const auto found = backgrounds.find(itemId);
  // Without an entry the answer is a null promise, not a promise of an empty sprite.
  if (found == backgrounds.end()) return nullptr;
  return assets::AssetPromise<assets::SpriteAsset>::From(engine::Sprite::Named(found->second));
}

std::shared_ptr<assets::CharacterItemAsset> FakeItemAssetsFactory::GetCharacterItemAsset(const std::string& itemId) {
  // A new record on each call, so a change made through one doesn't show in another. Its style key
  // matches what GetCharacterPlayStyle answers for the same id.
  auto record = std::make_shared<assets::CharacterItemAsset>();
  record->_itemId = itemId;
  record->_characterPlayStyleKey = itemId + "_style";
  return record;
}

}  // namespace testing_screens
