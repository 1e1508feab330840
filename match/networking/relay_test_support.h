#pragma once

// The relay of a match room, for tests and benchmarks of the transports: a
// RequestTransmission handler that sends the body on to the partner's
// connection as a MatchTransmission, on the channel the request names,
// with both links' latencies summed.

#include <cstdint>
#include <functional>
#include <utility>

#include "match/networking/gameplay_msg.h"
#include "match/networking/server.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"

namespace networking::testing {

// `partner_of` gives the connection id the sender's messages go to.
// REQUIRES: `server` outlives the handler.
inline GameNetworkMessageDelegate RelayHandler(IServer& server, std::function<int32_t(int32_t)> partner_of) {
  return [&server, partner_of = std::move(partner_of)](INetworkMessage& m) {
    using Request = NetcodeBody<netcode::RequestTransmission>;
    using Relayed = NetcodeBody<netcode::MatchTransmission>;
    const Request request = m.ReadMessage<Request>();
    const auto to = server.ConnectionPool().FindConnection(partner_of(m.conn().connectionId()));
    const Relayed relayed(netcode::MatchTransmission(request.Body().id, request.Body().data,
                                                     static_cast<int16_t>(m.conn().Latency() + to->Latency())));
    if (request.Body().reliable) {
      to->Send(GameplayMsg::Transmission, relayed);
    } else {
      to->SendUnreliable(GameplayMsg::Transmission, relayed);
    }
    return HandlerResult{};
  };
}

}  // namespace networking::testing
