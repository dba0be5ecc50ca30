/*
 * Splits a pattern at its last slash and hands out, one Next at a time, the entries whose names
 * match and whose attributes the mask allows. The constructor settles where names come from: a
 * plain name waits in single_name_, while a wildcard opens the directory as a stream. NextName
 * draws from that source, and Next looks each name up.
 */
#include "platform/dirsearch.h"

#include <dirent.h>

#include <utility>

namespace orvek::platform {
namespace {

// On a mismatch only the last star needs to take one character more, so no pattern is slow.
bool Matches(std::string_view pattern, std::string_view name) {
  std::optional<std::string_view> behind_star;
  std::string_view name_at_star;
  while (!name.empty()) {
    if (pattern.starts_with('*')) {
      pattern.remove_prefix(1);
      behind_star = pattern;
      name_at_star = name;
    } else if (pattern.starts_with('?') || pattern.starts_with(name.front())) {
      pattern.remove_prefix(1);
      name.remove_prefix(1);
    } else if (behind_star) {
      // The last star takes one character more and matching resumes behind it. With *ab and aab, b
      // fails against the second a, and the retry then matches ab.
      name_at_star.remove_prefix(1);
      pattern = *behind_star;
      name = name_at_star;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of('*') == std::string_view::npos;
}

}  // namespace

struct DirectorySearch::Listing {
  std::unique_ptr<DIR, int (*)(DIR*)> stream;
};

// directory_ keeps its slash, so a name can be appended as it is. It must be initialized before
// pattern_, which begins where it ends.
DirectorySearch::DirectorySearch(std::string_view pattern, std::uint8_t mask)
    : directory_(pattern.substr(0, pattern.rfind('/') + 1)),
      pattern_(pattern.substr(directory_.size())),
      mask_(mask | kAttrReadOnly | kAttrArchive) {
  if (pattern_.find_first_of("*?") == std::string::npos) {
    single_name_ = pattern_;
  } else if (DIR* stream = opendir(directory_.empty() ? "." : directory_.c_str())) {
    listing_ = std::make_unique<Listing>(Listing{{stream, closedir}});
  }
}

DirectorySearch::~DirectorySearch() = default;

std::optional<DirectoryEntry> DirectorySearch::Next() {
  while (auto name = NextName()) {
    const auto status = LookUp(directory_ + *name);
    if (status && (status->attributes & ~mask_) == 0) return {{std::move(*name), *status}};
  }
  return std::nullopt;
}

std::optional<std::string> DirectorySearch::NextName() {
  // The exchange gives the single name once. If the directory did not open, there is none and the
  // search ends at once.
  if (!listing_) return std::exchange(single_name_, std::nullopt);
  while (const dirent* entry = readdir(listing_->stream.get())) {
    if (Matches(pattern_, entry->d_name)) return entry->d_name;
  }
  return std::nullopt;
}

}  // namespace orvek::platform
