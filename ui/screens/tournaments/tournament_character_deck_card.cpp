/*
 * Fills a reusable card with one deck's data. Setup stores the tap action and then runs the part
 * setters, each of which overwrites what the previous deck left behind. The tap is bound once, in
 * Awake, to OnSelectDeck, which runs the action stored last. The string's picture goes through a
 * wrapper that is created on first need and disposed with the card.
 */
#include "ui/screens/tournaments/tournament_character_deck_card.h"

#include <string>
#include <utility>
#include <vector>

#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/upgradeable_attribute_view.h"
#include "ui/screens/shared/button_binding.h"

namespace tournaments {

void TournamentCharacterDeckCard::Awake() {
  EnsureWrapper();
  shared::BindPress(_button.Get(), this, &TournamentCharacterDeckCard::OnSelectDeck);
}

void TournamentCharacterDeckCard::OnDestroy() {
  if (_consumableImageWrapper) _consumableImageWrapper->Dispose();
}

// Awake and the setters may come in either order, so each calls this and the first call creates
// the wrapper. It takes the image and loader as they are then; the template fields must be set
// before, and later changes to them do not reach it.
void TournamentCharacterDeckCard::EnsureWrapper() {
  if (!_consumableImageWrapper) {
    _consumableImageWrapper =
        std::make_unique<assets::SpritePromiseImageWrapper>(_consumableImage.Get(), economy::LoaderLink(_loaderview));
  }
}

void TournamentCharacterDeckCard::Setup(metagame::IMetagameLocalization& texts,
                                        const engine::Gradient& characterGradient,
                                        const assets::SpriteAsset& characterSprite,
                                        assets::SpritePromisePtr consumableSprite, int32_t deckNumber,
                                        int32_t deckPower, bool isSelected, float slowdownFactor,
                                        const std::vector<assets::ItemAttributeData>& attributes,
                                        Action clickCallback) {
  EnsureWrapper();
  // Replacing the action here keeps a recycled card from running its previous deck's; an empty one
  // makes the tap do nothing.
  _onClick = std::move(clickCallback);
  SetupCharacter(characterSprite, characterGradient);
  SetupConsumable(std::move(consumableSprite));
  SetupDeckInfo(texts, deckNumber, deckPower);
  SetupAttributes(attributes, slowdownFactor);
  SetupSelected(isSelected);
}

void TournamentCharacterDeckCard::SetupCharacter(const assets::SpriteAsset& sprite, const engine::Gradient& gradient) {
  if (ui::Image* image = _characterImage.Get()) image->SetSprite(sprite);
  if (auto* colouring = _gradient.Get()) colouring->SetGradient(gradient);
}

void TournamentCharacterDeckCard::SetupConsumable(assets::SpritePromisePtr sprite) {
  EnsureWrapper();
  _consumableImageWrapper->SetSprite(std::move(sprite));
}

void TournamentCharacterDeckCard::SetupDeckInfo(metagame::IMetagameLocalization& texts, int32_t deckNumber,
                                                int32_t deckPower) {
  economy::SetText(_deckNumber, texts.GetLocalizedString(kDeckNumberKey, {std::to_string(deckNumber)}));
  economy::SetText(_deckPower, std::to_string(deckPower));
}

void TournamentCharacterDeckCard::SetupAttributes(const std::vector<assets::ItemAttributeData>& attributes,
                                                  float slowdownFactor) {
  engine::GameObject* holder = _attributesHolder.Get();
  if (!holder) return;
  engine::World& world = GetWorld();
  // A recycled card drops its previous deck's bars now, so that only this deck's are counted and laid out.
  const std::vector<engine::GameObject*> previous = holder->Children();
  for (engine::GameObject* child : previous) world.DestroyImmediate(child);
  // This check follows the clearing, so a card without a registered bar template ends up with no
  // bars, not with old ones.
  if (!world.HasTemplate(_attributeTemplate)) return;
  for (const assets::ItemAttributeData& attribute : attributes) {
    auto* bar = world.Instantiate<economy::UpgradeableAttributeView>(_attributeTemplate, holder);
    if (!bar) continue;
    // The slowdown factor goes only into the normalized start value; the displayed value is read
    // without it.
    bar->SetupAttribute(attribute.GetAttributeSprite(), attribute.Name(), attribute.Description(),
                        attribute.GetDisplayValue(), attribute.GetStartValueNormalizedBySlowdownFactor(slowdownFactor));
  }
}

void TournamentCharacterDeckCard::SetupSelected(bool selected) {
  if (engine::GameObject* tag = _selectedTag.Get()) tag->SetActive(selected);
}

void TournamentCharacterDeckCard::OnSelectDeck() {
  if (_onClick) _onClick();
}

}  // namespace tournaments
