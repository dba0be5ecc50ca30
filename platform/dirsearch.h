#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/attributes.h"

namespace orvek::platform {

struct DirectoryEntry {
  std::string name;  // without the directory
  FileStatus status;
};

// Walks the entries that match a pattern, in the directory's own order, "." and ".." included.
// An entry that cannot be looked up is skipped, and a directory that cannot be read has none.
class DirectorySearch {
 public:
  // Behind the last '/' of `pattern`, '*' stands for any run of characters and '?' for any one;
  // case matters. A pattern without either names one path. An entry with an attribute outside
  // `mask` is skipped, but read-only and archive never count against it.
  DirectorySearch(std::string_view pattern, std::uint8_t mask);
  ~DirectorySearch();

  std::optional<DirectoryEntry> Next();

 private:
  struct Listing;

  std::optional<std::string> NextName();

  std::string directory_;
  std::string pattern_;
  std::uint8_t mask_;
  std::optional<std::string> single_name_;
  std::unique_ptr<Listing> listing_;
};

}  // namespace orvek::platform
