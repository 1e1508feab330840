#pragma once

// IReplayUploader stores a replay file under a name and tells the address a
// file of that name is (or will be) stored under. Upload answers the address
// at once; the storing itself may finish later, and its failure is logged by
// the implementation rather than reported to the caller.

#include <cstdint>
#include <span>
#include <string>

namespace server::rooms {

class IReplayUploader {
 public:
  virtual ~IReplayUploader() = default;
  virtual std::string Upload(const std::string& fileName, std::span<const uint8_t> payload) = 0;
  virtual std::string BuildReplayUrl(const std::string& fileName) = 0;
};

}  // namespace server::rooms
