#pragma once

// HandlerTable maps message ids to handlers, one per id (registering an id
// again replaces its handler), and delivers a received message to its
// handler. Dispatch is the one place where a malformed body ends: the
// FormatError its reader throws is caught there and the packet dropped, so a
// bad packet never ends a match, a room or the process. A handler may
// register or remove handlers, itself included, while it runs. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "match/networking/byte_reader.h"
#include "match/networking/network_message.h"

namespace networking {

// What a server handler answers: a status code and an error text. The
// transports do not use it.
struct HandlerResult {
  int32_t code = 0;
  std::string error;
};

using GameNetworkMessageDelegate = std::function<HandlerResult(INetworkMessage& netMsg)>;
// A client handler receives the reader positioned at the body.
using ReaderHandler = std::function<void(INetworkReader& reader)>;

enum class DispatchOutcome {
  Handled,    // the handler ran to its end
  NoHandler,  // no handler for the id: the caller logs the id and drops the packet
  Malformed,  // the body was malformed: the handler stopped at the bad read, the packet is dropped
};

template <typename Handler>
class HandlerTable {
 public:
  // While one lives, a handler replaced or removed is kept until the last one ends, so that a handler found
  // under it may be called without sharing it (a handler may replace itself). Nests.
  class [[nodiscard]] Running {
   public:
    explicit Running(const HandlerTable& table) : table_(table) { ++table_.running_; }
    ~Running() {
      if (--table_.running_ == 0) table_.retired_.clear();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    const HandlerTable& table_;
  };

  void Register(int16_t msgType, Handler handler) {
    std::shared_ptr<const Handler>& slot = handlers_[msgType];
    Retire(std::exchange(slot, std::make_shared<const Handler>(std::move(handler))));
  }
  void Unregister(int16_t msgType) {
    const auto it = handlers_.find(msgType);
    if (it == handlers_.end()) return;
    Retire(std::move(it->second));
    handlers_.erase(it);
  }
  bool Contains(int16_t msgType) const { return handlers_.contains(msgType); }
  // The handler of `msgType`, or null; valid until the table next changes.
  const Handler* Find(int16_t msgType) const {
    const auto it = handlers_.find(msgType);
    return it == handlers_.end() ? nullptr : it->second.get();
  }
  // The same, kept alive by the caller even if the handler replaces itself
  // (sharing it allocates nothing, unlike copying it).
  std::shared_ptr<const Handler> FindShared(int16_t msgType) const {
    const auto it = handlers_.find(msgType);
    return it == handlers_.end() ? nullptr : it->second;
  }
  size_t size() const { return handlers_.size(); }
  void clear() {
    for (auto& entry : handlers_) Retire(std::move(entry.second));
    handlers_.clear();
  }

  // Calls the handler of `msgType` with `args`. On Malformed, `error` (when
  // given) receives the reader's text; it never holds body bytes.
  template <typename... Args>
  DispatchOutcome Dispatch(int16_t msgType, std::string* error, Args&&... args) const {
    const auto it = handlers_.find(msgType);
    if (it == handlers_.end()) return DispatchOutcome::NoHandler;
    const Running running(*this);
    const Handler& handler = *it->second;
    try {
      handler(std::forward<Args>(args)...);
    } catch (const FormatError& e) {
      if (error != nullptr) *error = e.what();
      return DispatchOutcome::Malformed;
    }
    return DispatchOutcome::Handled;
  }

 private:
  void Retire(std::shared_ptr<const Handler> handler) {
    if (running_ > 0 && handler != nullptr) retired_.push_back(std::move(handler));
  }

  std::unordered_map<int16_t, std::shared_ptr<const Handler>> handlers_;
  mutable int running_ = 0;
  mutable std::vector<std::shared_ptr<const Handler>> retired_;
};

using ServerHandlerTable = HandlerTable<GameNetworkMessageDelegate>;
using ClientHandlerTable = HandlerTable<ReaderHandler>;

// The reader handler that reads the body as a T and passes it on; a malformed
// body never reaches `callback`.
template <typename T>
ReaderHandler TypedHandler(std::function<void(const T&)> callback) {
  return [callback = std::move(callback)](INetworkReader& reader) { callback(ReadMessage<T>(reader)); };
}

}  // namespace networking
