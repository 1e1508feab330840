#pragma once

// Culture-aware title case and comparison. A culture is an ICU locale name ("tr", "nl_NL",
// "en-US"); "" or "und" is the invariant culture. The current culture is the
// process's default ICU locale. Text is UTF-8; an invalid sequence becomes
// U+FFFD. Stateless and thread-safe.

#include <string>
#include <string_view>

namespace core {

// "" for an empty text; otherwise the text lower-cased by `culture`, then
// the first letter of each word (word boundaries of `culture`) upper-cased
// by `culture`'s title-case rules ("istanbul IĞDIR" in "tr" gives
// "İstanbul Iğdır").
std::string ToTitleCase(std::string_view value, std::string_view culture);

// ToTitleCase with the current culture.
std::string ToTitleCase(std::string_view value);

// ToTitleCase with the invariant culture: "hELLO wORLD" gives "Hello World".
std::string ToInvariantTitleCase(std::string_view value);

// -1, 0 or 1 as `a` sorts before, with or after `b` by the current culture's
// collation (the invariant one when the culture has none); by code point
// when no collator can be made.
int CompareCultureAware(std::string_view a, std::string_view b);

}  // namespace core
