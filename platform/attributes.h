#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvek::platform {

// The MS-DOS attribute bits. Only the three that say when they are set ever are.
inline constexpr std::uint8_t kAttrReadOnly = 0x01;  // its owner may not write it
inline constexpr std::uint8_t kAttrHidden = 0x02;    // its name begins with a dot
inline constexpr std::uint8_t kAttrSystem = 0x04;
inline constexpr std::uint8_t kAttrVolumeLabel = 0x08;
inline constexpr std::uint8_t kAttrDirectory = 0x10;  // it is a directory
inline constexpr std::uint8_t kAttrArchive = 0x20;
inline constexpr std::uint8_t kAttrAll = 0x3F;

struct FileStatus {
  std::uint8_t attributes = 0;
  std::int64_t size = 0;
  // Together these tell one file from another, under whatever names.
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  bool IsDirectory() const { return (attributes & kAttrDirectory) != 0; }
};

// Looks `path` up, following symbolic links. A failure leaves its reason in `errno`.
std::optional<FileStatus> LookUp(std::string_view path);

}  // namespace orvek::platform
