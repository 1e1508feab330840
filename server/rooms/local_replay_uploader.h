#pragma once

// LocalReplayUploader is the IReplayUploader that keeps replay files in a
// local folder, "<streaming assets>/Replays", instead of object storage. A
// file is written whole under a temporary name and renamed, so it is never
// seen half-written; a file of the same name is replaced. File-system
// failures reach the caller as exceptions. Only a plain file name is taken:
// a name that could leave the folder is refused.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "server/rooms/i_replay_uploader.h"

namespace server::rooms {

class LocalReplayUploader final : public IReplayUploader {
 public:
  explicit LocalReplayUploader(const std::filesystem::path& streamingAssetsPath);

  // Creates the folder when missing, writes `payload` to BuildReplayUrl(fileName) and returns that path. Throws
  // std::invalid_argument for a name that is empty, ".", ".." or holds a path separator or NUL, and
  // std::runtime_error when the file cannot be written.
  std::string Upload(const std::string& fileName, std::span<const uint8_t> payload) override;
  // The folder joined with `fileName`. Throws std::invalid_argument as Upload does.
  std::string BuildReplayUrl(const std::string& fileName) override;

 private:
  // Fixed after construction.
  const std::filesystem::path folder_;
};

}  // namespace server::rooms
