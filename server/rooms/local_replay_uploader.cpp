/*
 * Maps a plain file name to a path in the replay folder and writes the payload there, reporting
 * refused names and failed writes by throwing.
 */
#include "server/rooms/local_replay_uploader.h"

#include <stdexcept>
#include <string_view>

#include "core/atomic_file.h"

namespace server::rooms {

LocalReplayUploader::LocalReplayUploader(const std::filesystem::path& streamingAssetsPath)
    : folder_(streamingAssetsPath.string() + "/Replays") {}

std::string LocalReplayUploader::BuildReplayUrl(const std::string& fileName) {
  // The length 3 is spelled out because the literal holds a NUL, at which a plain C string would
  // end.
  if (fileName.empty() || fileName == "." || fileName == ".." ||
      fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
    throw std::invalid_argument("LocalReplayUploader: not a plain file name");
  }
  return (folder_ / fileName).string();
}

std::string LocalReplayUploader::Upload(const std::string& fileName, std::span<const uint8_t> payload) {
  // The name is checked before the folder is created, so a refused name leaves nothing on disk.
  const std::string path = BuildReplayUrl(fileName);
  std::filesystem::create_directories(folder_);
  if (!core::WriteFileAtomically(path,
                                 std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()))) {
    throw std::runtime_error("LocalReplayUploader: could not write " + path);
  }
  return path;
}

}  // namespace server::rooms
