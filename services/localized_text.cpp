/*
 * Keeps a ui::Text showing the current translation of its key, refreshing when strings load, the
 * language changes or parameters arrive.
 */
#include "services/localized_text.h"

#include <iterator>

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "services/localization_manager.h"

namespace services {

void LocalizedText::Awake() {
  const auto refresh = [this](const std::any&) { Refresh(); };
  SetMessageHandler(LocalizationManager::kStringsLoadedMessage, refresh);
  SetMessageHandler(LocalizationManager::kLanguageChangedMessage, refresh);
}

void LocalizedText::SetParameters(std::vector<std::string> parameters) {
  // Appends to the earlier parameters: after calls with "a" and then "b", {0} is "a" and {1} is
  // "b".
  parameters_.insert(parameters_.end(), std::make_move_iterator(parameters.begin()),
                     std::make_move_iterator(parameters.end()));
  Refresh();
}

void LocalizedText::Refresh() {
  ui::Text* text = GetComponent<ui::Text>();
  if (!text || key_.empty()) return;
  LocalizationManager* manager = LocalizationManager::Instance(GetWorld());
  if (!manager) {
    // Without a manager the text is blanked, not left showing an old translation.
    text->SetText("");
    return;
  }
  const LocalizationArguments arguments(parameters_.begin(), parameters_.end());
  text->SetText(manager->GetLocalizedStringWithPreprocessing(key_, preprocess_, arguments));
}

}  // namespace services
