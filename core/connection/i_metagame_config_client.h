#pragma once

// IMetagameConfigClient is a downloader of the metagame config files by hash, over whatever link its program has.
// `Collection` is what a download makes of the files (the client's and the match server's differ). Exactly one of
// the callbacks runs per download, on the frame loop, never inside the call; failure receives a backend result code
// and a JSON object (empty when there is nothing more to say).

#include <functional>
#include <string>

#include "core/json/json_object_extensions.h"

namespace core {

template <typename Collection>
class IMetagameConfigClient {
 public:
  using Success = std::function<void(const Collection&)>;
  using Failure = std::function<void(const std::string& code, const Json& data)>;

  virtual ~IMetagameConfigClient() = default;
  // The combined hash of the files of the last successful download; empty before one.
  virtual const std::string& GetLocalHash() const = 0;
  virtual void GetMetagameConfigs(Success success, Failure failure) = 0;
};

}  // namespace core
