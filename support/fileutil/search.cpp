#include "support/fileutil/search.h"

#include <string>

#include "platform/dirsearch.h"
#include "support/fileutil/operations.h"
#include "support/fileutil/paths.h"
#include "support/strutil.h"

namespace orvek::fileutil {
namespace {

using platform::DirectorySearch;
using strutil::Upper;

bool MatchesExactly(std::string_view pattern, std::string_view name) {
  while (!pattern.empty() && !name.empty()) {
    if (pattern.front() == '*') {
      if (name.front() == '.') return false;
      if (!pattern.starts_with("*.")) return pattern == "*";
      pattern.remove_prefix(2);
      name.remove_prefix(name.find('.') + 1);  // without a dot, npos + 1 is 0
    } else if (pattern.size() == 1) {
      return pattern == "?" || pattern == name;
    } else if (pattern.front() == '?' || pattern.front() == name.front()) {
      pattern.remove_prefix(1);
      name.remove_prefix(1);
    } else {
      return false;
    }
  }
  return false;
}

// Not joined in a short string, where the star might not fit.
DirectorySearch SearchBehind(std::string_view prefix, std::uint8_t mask) {
  return {std::string(prefix) + '*', mask};
}

}  // namespace

bool WildMatch(const ShortString<>& pattern, const ShortString<>& name, bool ignore_case) {
  return ignore_case ? MatchesExactly(Upper(pattern), Upper(name)) : MatchesExactly(pattern, name);
}

ShortString<> FileFind(const ShortString<>& path) {
  const ShortString<> directory = JustPath(path);
  const ShortString<> wanted = Upper(JustFile(path));
  DirectorySearch search = SearchBehind(directory, platform::kAttrAll);
  while (const auto entry = search.Next()) {
    if (Upper(entry->name) == wanted) return Join(directory, entry->name);
  }
  return path;
}

std::int64_t FileByteSize(const ShortString<>& path) {
  const auto entry = DirectorySearch(path, platform::kAttrAll).Next();
  return entry ? entry->status.size : 0;
}

std::int32_t DirFiles(const ShortString<>& directory) {
  std::int32_t count = 0;
  DirectorySearch search = SearchBehind(directory, platform::kAttrAll);
  while (const auto entry = search.Next()) {
    if (!entry->status.IsDirectory()) ++count;
  }
  return count;
}

void DirClean(const ShortString<>& directory, const ShortString<>& exempt) {
  if (!directory.empty() && !directory.view().ends_with(PathSep)) return;
  DirectorySearch search = SearchBehind(directory, platform::kAttrArchive);
  while (const auto entry = search.Next()) {
    // A path that was cut could name some other file.
    const bool fits = directory.size() + entry->name.size() <= kMaxShortString;
    if (fits && Upper(entry->name) != Upper(exempt)) FileErase(Join(directory, entry->name));
  }
}

}  // namespace orvek::fileutil
