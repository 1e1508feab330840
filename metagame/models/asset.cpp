/*
 * Reads an asset's two optional texts from JSON with fallbacks, and hashes them.
 */
#include "metagame/models/asset.h"

#include <functional>

namespace metagame {

namespace {

std::optional<std::string> ReadText(const core::Json& data, std::string_view key, std::optional<std::string> fallback) {
  auto value = core::Get<std::optional<std::string>>(data, key);
  // Only an absent value takes the fallback; a text that is present but empty is kept.
  return value ? std::move(value) : std::move(fallback);
}

size_t HashOf(const std::optional<std::string>& text) { return text ? std::hash<std::string>{}(*text) : 0; }

}  // namespace

Asset::Asset(const core::Json& data, std::optional<std::string> default_name, std::optional<std::string> default_bundle)
    : bundle_(ReadText(data, "bundle", std::move(default_bundle))),
      name_(ReadText(data, "name", std::move(default_name))) {}

// Multiplying one side first keeps the hash from being symmetric in bundle and name.
size_t Asset::GetHashCode() const { return (HashOf(bundle_) * 397) ^ HashOf(name_); }

}  // namespace metagame
