#pragma once

// VeskelCodes names the result codes that every backend answer carries and that the match server returns to the
// backend ("ZET-" and three digits). Compare a code against a name with ==: the comparison is exact and
// case-sensitive. A few readers look at the digits alone instead; those tests are named below.

#include <string_view>

namespace protocol {

struct VeskelCodes {
  static constexpr std::string_view Unknown = "ZET-000";
  static constexpr std::string_view OK = "ZET-200";
  static constexpr std::string_view Created = "ZET-200";
  static constexpr std::string_view NotModified = "ZET-304";
  static constexpr std::string_view TemporaryRedirect = "ZET-307";
  static constexpr std::string_view BadRequest = "ZET-400";
  static constexpr std::string_view Unauthorized = "ZET-401";
  static constexpr std::string_view Forbidden = "ZET-403";
  static constexpr std::string_view NotFound = "ZET-404";
  static constexpr std::string_view UpgradeRequired = "ZET-426";
  static constexpr std::string_view TooManyRequests = "ZET-429";
  static constexpr std::string_view URInvalidToken = "ZET-444";
  static constexpr std::string_view Internal = "ZET-500";
  static constexpr std::string_view Maintenance = "ZET-503";
  // These three follow Maintenance although their numbers are lower.
  static constexpr std::string_view AlreadyClaimed = "ZET-427";
  static constexpr std::string_view Conflict = "ZET-409";
  static constexpr std::string_view UnprocessableEntity = "ZET-422";
};

// What the code of one file of a configuration download says about that file.
enum class ConfigFileAnswer {
  kNewContent,  // the code contains "200": content and hash follow
  kUnchanged,   // the code contains "304": the stored copy is current
  kFailed,      // anything else
};

// Classifies a file's code by the digits it contains, whatever its prefix; "200" is tested before "304".
constexpr ConfigFileAnswer ClassifyConfigFileCode(std::string_view code) {
  if (code.find("200") != std::string_view::npos) return ConfigFileAnswer::kNewContent;
  if (code.find("304") != std::string_view::npos) return ConfigFileAnswer::kUnchanged;
  return ConfigFileAnswer::kFailed;
}

}  // namespace protocol
