/*
 * Title case and comparison are done by ICU: casing converts the text to UTF-16 and back, while
 * comparison reads the UTF-8 directly. The title-case functions differ only in the locale they
 * hand to one shared helper. Nothing is cached between calls, so a change of the default locale
 * takes effect on the next one.
 */
#include "core/string_extensions.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

#include <memory>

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
  // A null iterator makes ICU break words by `culture`; the flag leaves the letters after each
  // first one as the lowering left them.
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

int CompareCultureAware(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getDefault(), status));
  // string_view compares bytes as unsigned, and in UTF-8 that order is code point order.
  if (U_FAILURE(status) || !collator) return a < b ? -1 : (b < a ? 1 : 0);
  const UCollationResult result =
      collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) return a < b ? -1 : (b < a ? 1 : 0);
  return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

}  // namespace core
