/*
 * Turns short texts into typed values and answers none, never a default, when a text does not fit.
 * The boolean and integer readers both trim through TrimText first and then need the whole
 * remainder to match. MessageText looks at the type held by a std::any instead and leaves the text
 * as it is.
 */
#include "services/framework/text_parsing.h"

#include <cctype>
#include <charconv>

namespace services {

std::string_view TrimText(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::optional<bool> ParseBooleanText(std::string_view text) {
  text = TrimText(text);
  // Only the text is lowered, so the word passed in must already be lower case.
  const auto equals = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

std::optional<int64_t> ParseIntegerText(std::string_view text) {
  text = TrimText(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  // from_chars takes a minus but no plus, hence the strip above. It stops at the first foreign
  // character: "12x" leaves end before the x and gives none.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> MessageText(const std::any& argument) {
  if (const auto* text = std::any_cast<std::string>(&argument)) return *text;
  if (const auto* chars = std::any_cast<const char*>(&argument)) return std::string(*chars);
  return std::nullopt;
}

}  // namespace services
