/*
 * Fills the cap-level popup's widgets and plays its transitions. The text and image setters write
 * straight to the template's widgets and skip one that is gone. SetupAttributes empties the
 * holder, then builds one bar per capped attribute, using SameType to find the uncapped row to
 * compare it with. Enter and exit share a single effect player, so leaving is the entrance run
 * backwards.
 */
#include "ui/framework/widgets/cap_level_view.h"

#include "core/logging/logger.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "services/localization_manager.h"
#include "ui/framework/widgets/upgradeable_attribute_view.h"

namespace framework::widgets {
namespace {

// Scans in order and returns the first row of the same type. The result refers into `regular` or
// to `capped` itself, so it must not outlive either. Falling back to `capped` compares the row
// with itself, which gives equal current and maximum values.
const assets::ItemAttributeData& SameType(const assets::ItemAttributeData& capped,
                                          const std::vector<assets::ItemAttributeData>& regular) {
  for (const assets::ItemAttributeData& row : regular) {
    if (row.GetAttributeIdentifierType() == capped.GetAttributeIdentifierType()) return row;
  }
  return capped;
}

}  // namespace

void CapLevelView::SetCapLevel(int32_t capLevel) {
  services::LocalizationManager* manager = services::LocalizationManager::Instance(GetWorld());
  const std::string text = manager ? manager->GetLocalizedString(kDescriptionKey, capLevel) : kDescriptionKey;
  if (ui::Text* description = _description.Get()) description->SetText(text);
}

void CapLevelView::SetCharacter(std::optional<engine::Sprite> sprite) {
  if (ui::Image* character = _character.Get()) character->SetSprite(std::move(sprite));
}

void CapLevelView::SetupAttributes(const std::vector<assets::ItemAttributeData>& cappedAttributes,
                                   const std::vector<assets::ItemAttributeData>& regularAttributes,
                                   float slowdownFactor) {
  engine::GameObject* holder = _attributesHolder.Get();
  if (!holder) return;
  engine::World& world = GetWorld();
  // Taken off the holder first: the destroy waits for the frame's end, and the
  // holder must show the new bars only.
  const std::vector<engine::GameObject*> old_bars = holder->Children();
  // Loops over a copy of the child list, since detaching a bar changes the holder's own list.
  for (engine::GameObject* bar : old_bars) {
    bar->GetTransform().SetParent(nullptr, false);
    world.Destroy(bar);
  }
  // Checked only after the old bars are gone, so a missing template leaves an empty holder rather
  // than outdated bars.
  if (!world.HasTemplate(_attributePrefab)) {
    core::Logger::LogError("Attribute bar template {template} is missing", _attributePrefab);
    return;
  }
  for (const assets::ItemAttributeData& capped : cappedAttributes) {
    engine::GameObject* object = world.Instantiate(_attributePrefab, holder);
    auto* bar = object ? object->GetComponent<UpgradeableAttributeView>() : nullptr;
    if (!bar) {
      core::Logger::LogError("Attribute bar template {template} has no UpgradeableAttributeView", _attributePrefab);
      world.Destroy(object);
      // Ends the whole setup rather than skipping one bar, as the remaining bars would come from
      // the same template.
      return;
    }
    const assets::ItemAttributeData& regular = SameType(capped, regularAttributes);
    const float normalized_regular = regular.GetStartValueNormalizedBySlowdownFactor(slowdownFactor);
    // For a capped value of 5 against a regular 7, the bar gets 5 as current, their delta as
    // comparison and 7 as maximum. The normalised regular value is passed twice, so the comparison
    // fill ends exactly at the maximum.
    bar->SetupAttributeWithComparison(
        capped.GetAttributeSprite(), capped.Name(), capped.Description(), capped.GetDisplayValue(),
        capped.GetDeltaDisplayValue(regular), regular.GetDisplayValue(),
        capped.GetStartValueNormalizedBySlowdownFactor(slowdownFactor), normalized_regular, normalized_regular);
    // The tooltip hangs on the popup's own object, not on the bar, so every bar opens it in the
    // same place.
    bar->_tooltipHolder = &GetGameObject();
    bar->_tooltipAnchor = UpgradeableAttributeView::TooltipAnchor::Left;
    bar->_tooltipSide = false;
    bar->HideImprovementAttributes();
  }
}

void CapLevelView::TransitionEnter(double delay, std::function<void()> action) {
  if (effects::FxActionPlayer* player = _transitionEnter.Get()) {
    player->Play(delay, std::move(action));
  } else if (action) {
    action();
  }
}

void CapLevelView::TransitionExit(double delay, std::function<void()> action) {
  if (effects::FxActionPlayer* player = _transitionEnter.Get()) {
    player->PlayReverse(delay, std::move(action));
  } else if (action) {
    action();
  }
}

void CapLevelView::OnDestroy() {
  OpenedLineup.Clear();
  Continued.Clear();
  Closed.Clear();
  MainCanvasView::OnDestroy();
}

}  // namespace framework::widgets
