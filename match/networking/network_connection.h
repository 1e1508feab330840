#pragma once

// INetworkConnection is one peer as a server sees it, or a client's link to
// its server. Connection objects of the byte transports are short-lived views
// (a server makes a new one per event and packet): compare connectionId(),
// never objects. Ids: transport peers positive, bots of a match server -1,
// -2, ..., in-process connections 1, 2, ..., 0 for none. Frame-loop only.
// Beside it: NullNetworkConnection, which sends nothing and reports success.

#include <cstdint>

#include "match/networking/message_base.h"

namespace networking {

class INetworkConnection {
 public:
  virtual ~INetworkConnection() = default;

  virtual int32_t connectionId() const = 0;
  // The transport's current ping of the peer in ms; 0 where it does not measure it.
  virtual int32_t Latency() const = 0;
  // Frames the body under `msgType` and hands it to the transport on the
  // reliable channel. True: handed over. False: no live peer, or the body
  // could not be encoded (nothing is sent then). No caller relies on it.
  virtual bool Send(int16_t msgType, const IMessageBase& msg) = 0;
  // The same on the unreliable channel.
  virtual bool SendUnreliable(int16_t msgType, const IMessageBase& msg) = 0;
  // Asks the transport to close the link to this peer.
  virtual void Disconnect() = 0;
  // Releases what the connection holds.
  virtual void Dispose() = 0;
  // True for a lost link that timed out because this end's own host went unserviced for the link's whole time-out
  // (a stopped process), not because the peer left or went silent while this end ran.
  virtual bool EndedByOwnStall() const { return false; }
};

class NullNetworkConnection final : public INetworkConnection {
 public:
  int32_t connectionId() const override { return 0; }
  int32_t Latency() const override { return 0; }
  bool Send(int16_t, const IMessageBase&) override { return true; }
  bool SendUnreliable(int16_t, const IMessageBase&) override { return true; }
  void Disconnect() override {}
  void Dispose() override {}
};

}  // namespace networking
