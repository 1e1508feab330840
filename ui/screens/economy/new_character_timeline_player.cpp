/*
 * Setup fills the texts, builds the character and its ghost, and starts CreateCharacters, which
 * dresses both and places them over two frames. RevealCharacter starts ShowCharacter, which runs
 * the fades one after the other. The routines share the two weak character pointers and
 * `bgCharacterMaterial`. ShowCharacter undoes what CreateCharacters set up, the overlay keyword
 * and the stopped animator, so it has to come after it.
 */
#include "ui/screens/economy/new_character_timeline_player.h"

#include <algorithm>

#include "assets/items/character_customization.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/animation_player.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

namespace {

std::vector<engine::Renderer*> RenderersOf(const engine::Weak<engine::GameObject>& character) {
  engine::GameObject* object = character.Get();
  // A character that is gone gives an empty list, so callers loop over nothing and need no check
  // of their own.
  return object ? object->GetComponentsInChildren<engine::Renderer>(true) : std::vector<engine::Renderer*>();
}

assets::ICharacterCustomization* CustomizationOf(const engine::Weak<engine::GameObject>& character) {
  engine::GameObject* object = character.Get();
  return object ? object->GetComponent<assets::ICharacterCustomization>() : nullptr;
}

void EnableAnimator(const engine::Weak<engine::GameObject>& character, bool enabled) {
  if (assets::ICharacterCustomization* customization = CustomizationOf(character)) {
    if (ui::Animator* animator = customization->animator()) animator->SetEnabled(enabled);
  }
}

void PlaceOn(const engine::Weak<engine::GameObject>& character, const engine::Weak<engine::GameObject>& spot) {
  engine::GameObject* object = character.Get();
  engine::GameObject* parent = spot.Get();
  if (!object || !parent) return;
  engine::Transform& transform = object->GetTransform();
  transform.SetParent(&parent->GetTransform(), false);
  // The character comes from kBuildPosition, so without this it would not stand on the spot. Its
  // rotation is not reset here.
  transform.SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
  transform.SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
}

void SetOverlayColor(const std::vector<engine::Renderer*>& renderers, engine::Color color) {
  for (engine::Renderer* renderer : renderers) {
    for (const engine::MaterialPtr& material : renderer->Materials()) {
      material->SetColor(NewCharacterTimelinePlayer::kOverlayColor, color);
    }
  }
}

}  // namespace

void NewCharacterTimelinePlayer::Awake() {
  GetTransform().SetPosition(kStagePosition);
  RevealTimelinePlayer::Awake();
}

void NewCharacterTimelinePlayer::Setup(const std::string& characterId, const std::vector<std::string>& equippedItemIds,
                                       assets::IItemAssetsFactory& itemArt, bool isBagView, const std::string& skinId) {
  Stage(isBagView);
  if (_audioPlayer) _audioPlayer->PlayNewCharacterVFX();

  engine::World& world = GetWorld();
  SetText(cardName, ToUpperLocalized(world, itemArt.GetItemName(characterId)));
  const std::shared_ptr<assets::CharacterItemAsset> record = itemArt.GetCharacterItemAsset(characterId);
  SetText(cardSubtitle, record ? Localized(world, record->CharacterPlayStyleKey()) : std::string());
  // The text is filled for a skin too, but stays hidden.
  SetVisible(cardSubtitle, skinId.empty());
  const std::string title = Localized(world, skinId.empty() ? "prize_new_character" : "prize_new_skin");
  SetText(unlockText, title);
  SetText(unlockTextGhost, title);

  // The engine copies no object: the ghost is a second build of the same set.
  std::vector<std::string> itemIds{characterId};
  itemIds.insert(itemIds.end(), equippedItemIds.begin(), equippedItemIds.end());
  characterObject = itemArt.GetMenuCharacterWithoutDownload(itemIds, skinId);
  characterObjectBG = itemArt.GetMenuCharacterWithoutDownload(itemIds, skinId);
  // Keeps both copies away from the stage until CreateCharacters moves them to their spots two
  // frames later.
  for (const auto* character : {&characterObject, &characterObjectBG}) {
    if (engine::GameObject* object = character->Get()) object->GetTransform().SetPosition(kBuildPosition);
  }
  StartRoutine(CreateCharacters());
}

engine::Routine NewCharacterTimelinePlayer::CreateCharacters() {
  co_await engine::NextFrame{};
  for (const auto* character : {&characterObject, &characterObjectBG}) {
    if (assets::ICharacterCustomization* customization = CustomizationOf(*character)) {
      customization->ToggleShadow(false);
      customization->ToggleStringVFX(false);
    }
    for (engine::Renderer* renderer : RenderersOf(*character)) renderer->GetGameObject().SetLayer(kCharacterLayer);
  }
  for (engine::Renderer* renderer : RenderersOf(characterObject)) {
    // Just the character gets the overlay; the ghost's own materials are replaced below.
    for (const engine::MaterialPtr& material : renderer->Materials()) material->EnableKeyword(kOverlayKeyword);
  }
  SetOverlayColor(RenderersOf(characterObject), kGlowColor);
  for (engine::Renderer* renderer : RenderersOf(characterObjectBG)) {
    // Fills each slot with the same pointer: a renderer with three materials gets it three times.
    // One SetColor on `bgCharacterMaterial` then fades the whole ghost.
    renderer->SetSharedMaterials(std::vector<engine::MaterialPtr>(renderer->MaterialCount(), bgCharacterMaterial));
  }

  co_await engine::NextFrame{};
  EnableAnimator(characterObject, false);
  EnableAnimator(characterObjectBG, false);
  PlaceOn(characterObject, characterSpot);
  PlaceOn(characterObjectBG, bgCharacterSpot);
}

void NewCharacterTimelinePlayer::RevealCharacter() { StartRoutine(ShowCharacter()); }

engine::Routine NewCharacterTimelinePlayer::ShowCharacter() {
  const std::vector<engine::Renderer*> renderers = RenderersOf(characterObject);
  engine::Color glow = kGlowColor;
  engine::Color ghost{1.0f, 1.0f, 1.0f, kGhostStartAlpha};
  // Set before the fades because the glow goes first: the ghost holds this alpha for about a
  // second before its own loop starts.
  if (bgCharacterMaterial) bgCharacterMaterial->SetColor(kGhostColor, ghost);
  co_await engine::NextFrame{};

  if (_audioPlayer) _audioPlayer->PlayCardUnlock(assets::MetagameAudioCollection::UnlockCardSwitch::kCharacter);
  engine::Time& time = GetWorld().GetTime();
  while (glow.a > 0.0f) {
    // Only the alpha falls; the colour stays at 5. At 60 frames per second each step takes off
    // about 0.017, and the clamp makes the last one land on 0, which ends the loop.
    glow.a = std::max(0.0f, glow.a - kGlowFadePerSecond * time.DeltaTime());
    SetOverlayColor(renderers, glow);
    co_await engine::NextFrame{};
  }
  // By now the overlay has alpha 0, so turning it off makes no visible jump.
  for (engine::Renderer* renderer : renderers) {
    for (const engine::MaterialPtr& material : renderer->Materials()) material->DisableKeyword(kOverlayKeyword);
  }
  if (assets::ICharacterCustomization* customization = CustomizationOf(characterObject)) {
    if (ui::Animator* animator = customization->animator()) {
      // CreateCharacters stopped the animator, so it must run again before the trigger is set.
      animator->SetEnabled(true);
      animator->SetTrigger(kTauntTrigger);
    }
  }
  while (ghost.a > kGhostEndAlpha) {
    // The clamp stops the fade at kGhostEndAlpha, so the ghost stays faintly visible. From 0.69
    // this takes about 1.04 s, after the second the glow needs.
    ghost.a = std::max(kGhostEndAlpha, ghost.a - kGhostFadePerSecond * time.DeltaTime());
    if (bgCharacterMaterial) bgCharacterMaterial->SetColor(kGhostColor, ghost);
    co_await engine::NextFrame{};
  }
}

void NewCharacterTimelinePlayer::Clicked() {
  // Comes before the callback, so a click during the timeline neither runs it nor ends the reveal.
  if (IsAnimating()) return;
  // Runs for a click alone; calling Dismiss directly ends the reveal without it.
  if (_onDismiss) _onDismiss();
  Dismiss();
}

void NewCharacterTimelinePlayer::Dismiss() {
  // A repeated call stops here, so the sound is not stopped twice.
  if (!BeginDismiss()) return;
  if (_audioPlayer) _audioPlayer->StopNewCharacterVFX();
  FinishDismiss();
}

}  // namespace economy
