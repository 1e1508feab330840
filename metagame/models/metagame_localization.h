#pragma once

// What the metagame texts need of the localization manager: a key's text in
// the selected language with its arguments, and the selected language with
// the ICU culture of its casing and month names. MetagameLocalization reads
// them from a live LocalizationManager at each call, so a change of language
// shows at the next text. A selection the build lists no entry for reads as
// English with the invariant culture. Frame-loop only, like the manager.

#include <string>
#include <string_view>

#include "services/localization_format.h"
#include "services/localization_language.h"

namespace services {
class LocalizationManager;
}

namespace metagame {

class IMetagameLocalization {
 public:
  virtual ~IMetagameLocalization() = default;
  // The key's text formatted with `arguments`; the key itself when no table has it.
  virtual std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments& arguments) = 0;
  virtual services::Language SelectedLanguage() = 0;
  // An ICU locale name; "" is the invariant culture.
  virtual std::string SelectedCulture() = 0;
};

class MetagameLocalization final : public IMetagameLocalization {
 public:
  // REQUIRES: `manager` outlives this object.
  explicit MetagameLocalization(services::LocalizationManager& manager) : manager_(manager) {}

  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments& arguments) override;
  services::Language SelectedLanguage() override;
  std::string SelectedCulture() override;

 private:
  services::LocalizationManager& manager_;
};

}  // namespace metagame
