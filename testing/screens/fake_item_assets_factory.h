#pragma once

// FakeItemAssetsFactory is the item art factory of screen tests: a skin's
// name key is "skinname_<skin id>"; names are
// "name_<id>" unless set, card art a completed promise of the sprite
// "<id>_card" (backgrounds only where set), character records hold the
// play-style key "<id>_style" and the order set in `orders`, and a character listed in `models` has a 3D
// model built from the template named there (the item ids and skin asked are
// recorded), also as an offer's outfit character; a strings item's racket is
// a pending promise the test completes. RecordingCharacter is the component
// such a template puts on its root. Every other operation answers empty
// values. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/items/character_customization.h"
#include "assets/items/item_assets_factory.h"
#include "platform/engine/component.h"
#include "platform/engine/world.h"

namespace testing_screens {

class RecordingCharacter final : public engine::Component, public assets::ICharacterCustomization {
 public:
  engine::GameObject& sceneObject() override { return GetGameObject(); }
  engine::Transform& transform() override;
  ui::Animator* animator() override;
  engine::Transform* headGizmo() override { return nullptr; }
  const std::map<std::string, engine::Transform*>& bones() override { return bones_; }
  float UIHeightAdjust() override { return 0.0f; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void ForceAlphaOne() override {}
  void ToggleShadow(bool on) override { shadow = on; }
  void ToggleStringVFX(bool on) override { stringVfx = on; }
  void ScanForBones() override {}

  bool shadow = true;
  bool stringVfx = true;

 private:
  std::map<std::string, engine::Transform*> bones_;
  bool visible_ = true;
};

class FakeItemAssetsFactory final : public assets::IItemAssetsFactory {
 public:
  explicit FakeItemAssetsFactory(engine::World& world) : world_(world) {}

  // A character template: a RecordingCharacter and an Animator on the root,
  // and two children "Body" and "Head" with one mesh renderer each (materials
  // "body" and "head").
  static void BuildCharacter(engine::GameObject& root);

  std::map<std::string, std::string> names;
  std::map<std::string, std::string> backgrounds;
  // Character id -> its order (0 unless set).
  std::map<std::string, int32_t> orders;
  // Character id -> template name of its 3D model.
  std::map<std::string, std::string> models;
  // Each GetMenuCharacterWithoutDownload call: the item ids, then the skin id.
  std::vector<std::vector<std::string>> charactersBuilt;
  std::vector<std::string> offerCharacters;
  std::map<std::string, assets::AssetPromisePtr<assets::GameObjectAsset>> rackets;
  // String id -> its sort value (0 when absent).
  std::map<std::string, int32_t> stringOrders;
  // What GetRacketMeshAsync answers (none unless set), and each call's racket, grip and string ids.
  assets::AssetPromisePtr<assets::GameObjectAsset> racketPromise;
  std::vector<std::vector<std::string>> racketsAsked;

  // Menu characters: each GetMenuCharacter call as "<ids joined by ,>|<skin>"; the model of the first id
  // listed in `models` goes to the default action inside the call, marked loading while `menuLoader` is set; the last
  // replacement action is kept for the test to run; the answer is `menuLoader`.
  std::vector<std::string> menuCharacters;
  assets::ILoaderView* menuLoader = nullptr;
  MenuCharacterReplaceAction menuReplace;
  // Each assembled asset, in order; the asset is a template builder name.
  std::vector<std::string> assembled;
  // Skin id -> template name of its extra button.
  std::map<std::string, std::string> extraButtons;
  // Skin pictures: a skin in `skinSprites` answers inside the call; any other keeps its action in
  // `pendingSkinSprites` and answers `skinSpriteLoader`.
  std::map<std::string, engine::Sprite> skinSprites;
  std::map<std::string, std::function<void(const assets::SpriteAsset&)>> pendingSkinSprites;
  assets::ILoaderView* skinSpriteLoader = nullptr;

  // ---- IItemAssetsFactory ----
  assets::ILoaderView* GetMenuCharacter(const std::vector<std::string>& itemIds, const std::string& skinId,
                                        MenuCharacterDefaultAction onCharacterDefault,
                                        MenuCharacterReplaceAction onCharacterReplace) override;
  assets::GameObjectAsset GetAssembleCustomizationCharacterFromAsset(const std::string& asset,
                                                                     const std::vector<std::string>& itemIds,
                                                                     const std::string& skinId,
                                                                     bool isMenuCharacter) override;
  assets::GameObjectAsset GetSkinExtraButton(const std::string& skinId) override;
  assets::ILoaderView* GetSkinSprite(const std::string& skinId,
                                     std::function<void(const assets::SpriteAsset&)> onSpriteLoaded) override;
  assets::GameObjectAsset GetMenuCharacterWithoutDownload(const std::vector<std::string>& itemIds,
                                                          const std::string& skinId) override;
  bool HasCharacter3D(const std::string& itemId) override { return models.contains(itemId); }
  // Records "<character>/<skin>" in offerCharacters; a character in `models` is built and handed to
  // `onCharacterDefault`. No loader view.
  assets::ILoaderView* GetOfferCharacter(const std::string& characterId, const std::string& skinId,
                                         OfferCharacterDefaultAction onCharacterDefault,
                                         CharacterReplaceAction onCharacterReplace) override;
  assets::GameObjectAsset AssembleOfferCharacterWithAsset(const std::string&, const std::string&,
                                                          const std::string&) override {
    return {};
  }
  // A pending promise whose default is a new object "Racket_<id>"; kept in `rackets` for the test to complete.
  assets::AssetPromisePtr<assets::GameObjectAsset> GetDefaultRacketMeshWithString(
      const std::string& stringItemId) override;

  // ---- IBasicItemAssetFactory ----
  std::string GetItemName(const std::string& itemId) override;
  std::string GetItemNameKey(const std::string& itemId) override { return "key_" + itemId; }
  assets::SpritePromisePtr GetItemSprite(const std::string& itemId) override;
  assets::SpritePromisePtr GetItemBackground(const std::string& itemId) override;
  void DownloadItemAssetBundle(const std::string&) override {}
  std::shared_ptr<assets::CharacterItemAsset> GetCharacterItemAsset(const std::string& itemId) override;
  bool CharacterIsFemale(const std::string&) override { return false; }
  int32_t GetCharacterAge(const std::string&) override { return 0; }
  int32_t GetCharacterOrder(const std::string& itemId) override {
    const auto found = orders.find(itemId);
    return found == orders.end() ? 0 : found->second;
  }
  engine::Gradient GetCharacterColor(const std::string&) override { return {}; }
  std::string GetCharacterPlayStyle(const std::string& itemId) override { return itemId + "_style"; }
  std::string GetCharacterShortDescription(const std::string&) override { return {}; }
  std::string GetCharacterLongDescription(const std::string&) override { return {}; }
  assets::SpriteAsset GetCharacterSprite(const std::string&) override { return {}; }
  assets::SpriteAsset GetCharacterItemLargeSprite(const std::string&) override { return {}; }
  std::string GetSkinNameKey(const std::string& skinId) override { return "skinname_" + skinId; }
  using IItemAssetsFactory::GetSkinSprite;
  assets::SpritePromisePtr GetSkinSprite(const std::string&) override { return nullptr; }
  void DownloadSkinAssetBundle(const std::string&) override {}
  assets::GameObjectAsset GetShoesMesh(const std::string&) override { return {}; }
  assets::GameObjectAsset GetRacketMeshOrDefault(const std::string&, const std::string&, const std::string&) override {
    return {};
  }
  assets::AssetPromisePtr<assets::GameObjectAsset> GetRacketMeshAsync(const std::string& racketItemId,
                                                                      const std::string& gripItemId,
                                                                      const std::string& stringItemId) override {
    racketsAsked.push_back({racketItemId, gripItemId, stringItemId});
    return racketPromise;
  }
  engine::MaterialPtr GetRacketMaterial(const std::string&) override { return nullptr; }
  assets::GameObjectAsset GetRacketFrame(const std::string&) override { return {}; }
  std::string GetStringDescription(const std::string&) override { return {}; }
  int32_t GetStringOrder(const std::string& stringItemId) override {
    auto it = stringOrders.find(stringItemId);
    return it == stringOrders.end() ? 0 : it->second;
  }
  // The rookie string sorts last, as in the game's factory.
  int32_t GetStringOrderForPurchase(const std::string& stringItemId) override {
    return stringItemId == gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID ? INT32_MAX : 0;
  }
  assets::SpriteAsset GetStringIconSprite(const std::string&) override { return {}; }
  assets::SpritePromisePtr GetStringIconPerspectiveSprite(const std::string&) override { return nullptr; }
  void GetStringColors(const std::string&, engine::Color&, engine::Color&) override {}
  engine::MaterialPtr GetStringsMaterial(const std::string&) override { return nullptr; }
  assets::AssetPromisePtr<engine::MaterialPtr> GetStringsMaterialAsync(const std::string&) override { return nullptr; }
  engine::MaterialPtr GetGripMaterial(const std::string&) override { return nullptr; }
  assets::GameObjectAsset GetWristbandMesh(const std::string&) override { return {}; }
  assets::TextureAsset GetArmbandTexture(const std::string&) override { return {}; }

 private:
  engine::World& world_;
};

}  // namespace testing_screens
