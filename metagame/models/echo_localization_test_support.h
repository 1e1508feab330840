#pragma once

// For tests: EchoLocalization answers a key as "key", or "key(arg,...)" with
// its arguments, so a test sees which key and arguments a text used.

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "metagame/models/metagame_localization.h"

namespace metagame::testing {

class EchoLocalization final : public IMetagameLocalization {
 public:
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments& arguments) override {
    std::string text(key);
    if (arguments.empty()) return text;
    text += "(";
    for (size_t i = 0; i < arguments.size(); ++i) {
      if (i > 0) text += ",";
      std::visit(
          [&text](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
              text += value;
            } else {
              text += std::to_string(value);
            }
          },
          arguments[i].Get());
    }
    return text + ")";
  }
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return ""; }
};

}  // namespace metagame::testing
