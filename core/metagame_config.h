#pragma once

// The base of every economy or gameplay table built from a configuration file
// that the backend owns and the device keeps by hash. A table is rebuilt
// whole by UpdateConfig from one file entry {"code", "msg", "content", "hash"}.

#include <string>

#include "core/json/json_object_extensions.h"

namespace core {

class IMetagameConfig {
 public:
  virtual ~IMetagameConfig() = default;
  // Rebuilds the table from a file entry. Throws JsonError on a malformed
  // entry; the table's state afterwards is the implementation's to document.
  virtual void UpdateConfig(const Json& data) = 0;
};

class MetagameConfig : public IMetagameConfig {
 public:
  const std::string& Hash() const { return hash_; }

 protected:
  void SetHash(std::string hash) { hash_ = std::move(hash); }
  // The hash is kept in its text form whatever JSON kind the backend sent.
  void SetHashFrom(const Json& hash) { SetHash(hash.is_string() ? hash.get<std::string>() : hash.dump()); }

 private:
  std::string hash_;
};

}  // namespace core
