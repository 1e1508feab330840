#pragma once

// ServerMetadata is what the login reply tells about the backend that
// answered it, handed from the game loader to its caller with every
// successful load. A plain value.

#include <string>

namespace startup {

struct ServerMetadata {
  // The name of the backend stack that answered the login; empty when the reply has none.
  std::string ServerStack;

  friend bool operator==(const ServerMetadata&, const ServerMetadata&) = default;
};

}  // namespace startup
