/*
 * Forwards text lookups unchanged to the localization manager and unpacks its optional selected
 * language. Both getters test that optional separately, so their fallbacks must stay a matching
 * pair: English and the invariant culture.
 */
#include "metagame/models/metagame_localization.h"

#include "services/localization_manager.h"

namespace metagame {

std::string MetagameLocalization::GetLocalizedString(std::string_view key,
                                                     const services::LocalizationArguments& arguments) {
  return manager_.GetLocalizedString(key, arguments);
}

services::Language MetagameLocalization::SelectedLanguage() {
  const auto language = manager_.SelectedLocalizationLanguage();
  return language ? language->GetLanguage() : services::Language::English;
}

std::string MetagameLocalization::SelectedCulture() {
  const auto language = manager_.SelectedLocalizationLanguage();
  return language ? language->CultureInfo() : std::string();
}

}  // namespace metagame
