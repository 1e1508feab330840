/*
 * Builds the transport settings of a match in two passes: first the defines are copied into the
 * legacy settings, then the overrides present in the JSON replace single fields. The UDP-library
 * and multiplayer-package settings keep the defaults of their types. A bad override throws out of
 * the constructor, so no half-applied object is ever left behind.
 */
#include "match/networking/networking_config.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "platform/legacy_net/network_transport.h"

namespace networking {
namespace {

// Sets `field` to the integer under `key`, cut to the field's width; absent keys change nothing.
template <typename U>
void Override(const nlohmann::ordered_json& overrides, const char* key, U& field) {
  const auto member = overrides.find(key);
  if (member == overrides.end()) return;
  // Only a 64-bit integer: above the int64 range a JSON number counts as a double.
  const bool int64 = member->is_number_integer() &&
                     (!member->is_number_unsigned() ||
                      member->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
  // A fraction, a string or a number such as 2^63 ends here.
  if (!int64) throw std::invalid_argument(std::string("protocolConfig.") + key + " is not an integer");
  // Passing through uint64_t makes the cut plain modulo arithmetic: -1 for a 16-bit field gives
  // 65535.
  field = static_cast<U>(static_cast<uint64_t>(member->get<int64_t>()));
}

}  // namespace

NetworkingConfig::NetworkingConfig(const TransportDefines& defines, const nlohmann::ordered_json* overrides) {
  // The process's first settings object also sets up the legacy layer, once.
  static const bool layer_initialised =
      legacy_net::NetworkTransport::Init({legacy_net::ReactorModel::kFixRateReactor, kLegacyThreadAwakeTimeoutMs});
  (void)layer_initialised;
  // The position in this list is the channel number, so reordering it would change which channel
  // is reliable.
  legacy_.Channels = {LegacyNetChannel::ReliableSequenced, LegacyNetChannel::Unreliable};
  legacy_.PingTimeoutMs = defines.pingTimeout;
  legacy_.ResendTimeoutMs = defines.resendTimeout;
  legacy_.AckDelayMs = defines.ackDelay;
  legacy_.AllCostTimeoutMs = defines.allCostTimeout;
  legacy_.MaxConnectionAttempt = defines.maxConnectionAttempt;
  legacy_.MaxCombinedReliableMessageSize = defines.maxCombinedReliableMessageSize;
  legacy_.MaxSentMessageQueueSize = defines.maxSentMessageQueueSize;
  legacy_.MinUpdateTimeoutMs = defines.minUpdateTimeout;
  legacy_.DisconnectTimeoutMs = defines.disconnectTimeout;
  legacy_.SendDelayMs = defines.sendDelay;

  // Tested before the object check, because JSON null counts as having no overrides, not as an
  // error.
  if (overrides == nullptr || overrides->is_null()) return;
  if (!overrides->is_object()) throw std::invalid_argument("protocolConfig is not an object");
  // These must follow the copies above, or the defines would overwrite them. SendDelayMs has no
  // key here and keeps its value from the defines.
  Override(*overrides, "pingTimeout", legacy_.PingTimeoutMs);
  Override(*overrides, "resendTimeout", legacy_.ResendTimeoutMs);
  Override(*overrides, "ackDelay", legacy_.AckDelayMs);
  Override(*overrides, "allCostTimeout", legacy_.AllCostTimeoutMs);
  Override(*overrides, "maxConnectionAttempt", legacy_.MaxConnectionAttempt);
  Override(*overrides, "maxCombinedReliableMessageSize", legacy_.MaxCombinedReliableMessageSize);
  Override(*overrides, "maxSentMessageQueueSize", legacy_.MaxSentMessageQueueSize);
  Override(*overrides, "minUpdateTimeout", legacy_.MinUpdateTimeoutMs);
  Override(*overrides, "disconnectTimeout", legacy_.DisconnectTimeoutMs);
}

}  // namespace networking
