#include "core/string_extensions.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

namespace core {

namespace {

std::string TitleCase(std::string_view value, const icu::Locale& culture) {
  if (value.empty()) return "";
  icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(value.data(), static_cast<int32_t>(value.size())));
  // Both steps by `culture`: lowering by another culture first leaves letters
  // its title case maps wrongly (Turkish "I" lowered by English gives "i",
  // which Turkish then titles "İ").
  text.toLower(culture);
  text.toTitle(nullptr, culture, U_TITLECASE_NO_LOWERCASE);
  std::string result;
  text.toUTF8String(result);
  return result;
}

}  // namespace

std::string ToTitleCase(std::string_view value, std::string_view culture) {
  return TitleCase(value, icu::Locale(std::string(culture).c_str()));
}

std::string ToTitleCase(std::string_view value) { return TitleCase(value, icu::Locale::getDefault()); }

std::string ToInvariantTitleCase(std::string_view value) { return TitleCase(value, icu::Locale::getRoot()); }

}  // namespace core
