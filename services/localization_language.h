#pragma once

// LocalizationLanguage is one language the localization manager can show:
// its enumeration value, the name the language picker shows, the pattern
// that recognises its language ids (matched ignoring case), the ICU culture
// whose case rules apply to its texts, and the id under which the build
// lists it. KnownLanguages is the fixed table of languages the module knows,
// in matching order: the first row whose pattern matches an id wins. Rows are
// values: a build list holds copies, so two ids matching one row keep one
// copy each with its own id. Immutable apart from SetLanguageId; stateless
// functions are thread-safe.

#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class Language : int32_t {
  English = 0,
  Portuguese = 1,
  ChineseSimplified = 2,
  ChineseTraditional = 3,
  Japanese = 4,
  Spanish = 5,
  Korean = 6,
  Italian = 7,
  Turkish = 8,
  French = 9,
  German = 10,
  Russian = 11,
  Arabic = 12,
  Romanian = 13,
  Unknown = 14,
};

enum class LocalizationPreprocess : int32_t {
  None = 0,
  AllUpperCase = 1,
  AllLowerCase = 2,
  FirstUpperCase = 3,
  CamelCase = 4,
};

class LocalizationLanguage {
 public:
  LocalizationLanguage(Language language, std::string display_name, std::string pattern, std::string culture);
  LocalizationLanguage(std::string id, Language language, std::string display_name, std::string pattern,
                       std::string culture);

  Language GetLanguage() const { return language_; }
  const std::string& DisplayName() const { return display_name_; }
  const std::string& Regex() const { return pattern_; }
  // An ICU locale name ("de", "zh-Hans").
  const std::string& CultureInfo() const { return culture_; }
  // "" until the build's metadata names it.
  const std::string& Id() const { return id_; }
  void SetLanguageId(std::string id) { id_ = std::move(id); }

  // The pattern matches the start of `id`, ignoring case.
  bool Matches(std::string_view id) const;

 private:
  Language language_;
  std::string display_name_;
  std::string pattern_;
  std::string culture_;
  std::string id_;
  // Shared by copies: the pattern never changes.
  std::shared_ptr<const std::regex> regex_;
};

// The fixed table, in matching order.
const std::vector<LocalizationLanguage>& KnownLanguages();

// The first entry of `languages` whose pattern matches `id`; null when none does.
const LocalizationLanguage* FindLanguage(const std::vector<LocalizationLanguage>& languages, std::string_view id);

// The entry a build lists for `id`: a copy of the first known row that matches, carrying `id`;
// otherwise an Unknown entry named `id`, whose pattern is "^" and the id taken literally and whose
// culture is the id's part before its first '-'.
LocalizationLanguage LanguageForBuildId(const std::string& id);

// A language tag that may name a file: 1 to 8 letters, then subtags of 1 to 8 letters and digits
// after single '-', at most kMaxLanguageTagLength characters ("en-US", "zh-Hans-TW", "es-419").
inline constexpr size_t kMaxLanguageTagLength = 35;
bool IsWellFormedLanguageTag(std::string_view id);

// The languages whose texts are drawn right to left.
bool IsRightToLeftLanguage(Language language);

}  // namespace services
