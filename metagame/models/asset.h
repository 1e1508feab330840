#pragma once

// Asset names a piece of downloadable art: an asset bundle and an asset name
// inside it. An immutable value; either part may be none, and none equals only
// none. Reading from JSON never fails on missing members: the caller gives the
// defaults.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "core/json/json_object_extensions.h"

namespace metagame {

class Asset {
 public:
  // "name" or else `default_name`, "bundle" or else `default_bundle`; throws
  // core::JsonError for a member that is no text.
  Asset(const core::Json& data, std::optional<std::string> default_name, std::optional<std::string> default_bundle);
  Asset(std::optional<std::string> name, std::optional<std::string> bundle)
      : bundle_(std::move(bundle)), name_(std::move(name)) {}

  const std::optional<std::string>& Bundle() const { return bundle_; }
  const std::optional<std::string>& Name() const { return name_; }
  bool HasBundle() const { return bundle_.has_value() && !bundle_->empty(); }
  bool HasName() const { return name_.has_value() && !name_->empty(); }
  // Only the name counts.
  bool Empty() const { return !HasName(); }
  bool Equals(const Asset& other) const { return *this == other; }
  friend bool operator==(const Asset&, const Asset&) = default;
  // (hash of Bundle x 397) XOR hash of Name, none counting as 0.
  size_t GetHashCode() const;

 private:
  std::optional<std::string> bundle_;
  std::optional<std::string> name_;
};

}  // namespace metagame

template <>
struct std::hash<metagame::Asset> {
  size_t operator()(const metagame::Asset& asset) const noexcept { return asset.GetHashCode(); }
};
