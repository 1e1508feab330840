#pragma once

// TournamentDeckInfo is one deck as the tournament deck selection shows it, computed at the tournament's level cap;
// TournamentCharacterDeckCard is its tall card in the selection's recycling list: the deck's character on its colour
// gradient, its string (with the download loader while the picture comes), its number from 1, its power and its
// attribute bars, and the selected mark. A tap runs the click action the list gave. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/asset_promise_usecase.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_data.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace tournaments {

struct TournamentDeckInfo {
  TournamentDeckInfo(assets::SpriteAsset characterImage, assets::SpritePromisePtr consumableImage,
                     engine::Gradient characterGradient, int32_t deckPower, int32_t deckIndex, bool isSelected,
                     std::vector<assets::ItemAttributeData> attributes)
      : Attributes(std::move(attributes)),
        CharacterGradient(std::move(characterGradient)),
        CharacterImage(std::move(characterImage)),
        ConsumableImage(std::move(consumableImage)),
        DeckIndex(deckIndex),
        DeckPower(deckPower),
        IsSelected(isSelected) {}

  std::vector<assets::ItemAttributeData> Attributes;
  engine::Gradient CharacterGradient;
  assets::SpriteAsset CharacterImage;
  assets::SpritePromisePtr ConsumableImage;
  int32_t DeckIndex;
  int32_t DeckPower;
  bool IsSelected;
};

class TournamentCharacterDeckCard : public ui::RecyclingListCell {
 public:
  using Action = std::function<void()>;

  static constexpr float Height = 527.0f;
  static constexpr const char* kDeckNumberKey = "tournament_deck_number";

  // ---- Template fields ----
  engine::Weak<ui::Image> _characterImage;
  engine::Weak<ui::Image> _consumableImage;
  // The string picture's download progress; may be absent.
  engine::Weak<framework::widgets::CircularLoaderView> _loaderview;
  engine::Weak<ui::Text> _deckNumber;
  engine::Weak<ui::Text> _deckPower;
  engine::Weak<engine::GameObject> _selectedTag;
  engine::Weak<framework::widgets::CustomRotatedGradient> _gradient;
  engine::Weak<engine::GameObject> _attributesHolder;
  // The builder of an attribute bar (an economy::UpgradeableAttributeView on its root).
  std::string _attributeTemplate;
  engine::Weak<ui::Button> _button;

  // `deckNumber` counts from 1. REQUIRES: `texts` outlives the call.
  void Setup(metagame::IMetagameLocalization& texts, const engine::Gradient& characterGradient,
             const assets::SpriteAsset& characterSprite, assets::SpritePromisePtr consumableSprite, int32_t deckNumber,
             int32_t deckPower, bool isSelected, float slowdownFactor,
             const std::vector<assets::ItemAttributeData>& attributes, Action clickCallback);
  void SetupCharacter(const assets::SpriteAsset& sprite, const engine::Gradient& gradient);
  void SetupConsumable(assets::SpritePromisePtr sprite);
  void SetupDeckInfo(metagame::IMetagameLocalization& texts, int32_t deckNumber, int32_t deckPower);
  void SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes, float slowdownFactor);
  void SetupSelected(bool selected);
  void SetupCallback(Action action) { _onClick = std::move(action); }
  // The card's tap.
  void OnSelectDeck();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void EnsureWrapper();

  std::unique_ptr<assets::SpritePromiseImageWrapper> _consumableImageWrapper;
  Action _onClick;
};

}  // namespace tournaments
