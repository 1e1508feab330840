#pragma once

// ClientLife lets a client's request callbacks outlive the client safely: a
// callback wrapped by Guard holds the client's life weakly and does nothing
// once the client is gone, so an answer that arrives after a restart dropped
// the client never reaches it or the caches it wrote to. Not copyable: a copy
// would share the original's life. Frame-loop only.

#include <memory>
#include <utility>

namespace metagame {

class ClientLife {
 public:
  ClientLife() = default;
  ClientLife(const ClientLife&) = delete;
  ClientLife& operator=(const ClientLife&) = delete;

  // `callback`, run only while the owner lives.
  template <typename Callback>
  auto Guard(Callback callback) const {
    return [life = std::weak_ptr<const bool>(alive_), callback = std::move(callback)](auto&&... args) {
      if (life.lock()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace metagame
