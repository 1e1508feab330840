#pragma once

// API names the transport of a match, chosen per match: on the client from the
// "connectionAPI" member of the match-found "protocolConfig", on the match
// server from its networkingApi setting. A digit string may name a value
// outside the three transports; the callers that build transports reject it.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace networking {

enum class API : int32_t { MultiplayerPackage = 0, LegacyNet = 1, UdpLibrary = 2 };

struct APIExtensions {
  // The default transport.
  static constexpr API Default = API::UdpLibrary;

  // Empty gives Default; a name of API in any case gives that transport; a
  // string of decimal digits gives its numeric value, also one that names no
  // transport. Throws std::invalid_argument for anything else (a configuration
  // error: the value is neither a name nor a number, or overflows 32 bits).
  static API Get(std::string_view value);

  // Passes the member "connectionAPI" of `protocol_config`, read as text by the
  // core's typed getters (a number reads as its digits), to Get; a missing
  // object (nullptr or JSON null), a missing member or a null value give
  // Default. Throws core::JsonError when the object is not an object or the
  // member is no text, std::invalid_argument when Get refuses the text.
  static API Get(const nlohmann::ordered_json* protocol_config);

  // The name of a transport ("UdpLibrary"), or its number for a value outside them.
  static std::string Name(API api);
};

}  // namespace networking
