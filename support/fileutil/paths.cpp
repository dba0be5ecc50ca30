#include "support/fileutil/paths.h"

#include "platform/attributes.h"
#include "platform/process.h"
#include "support/strutil.h"

namespace orvek::fileutil {
namespace {

constexpr std::string_view kEitherSeparator = "/\\";

// The index behind the last of `separators`; 0 if there is none.
std::size_t After(std::string_view separators, std::string_view path) {
  const std::size_t last = path.find_last_of(separators);
  return last == std::string_view::npos ? 0 : last + 1;
}

// The index of the extension's dot; the length of the path if it has none.
std::size_t ExtensionDot(std::string_view path) {
  const std::size_t last = path.find_last_of("./");
  return last != std::string_view::npos && path[last] == '.' ? last : path.size();
}

}  // namespace

ShortString<> JustPath(const ShortString<>& path) {
  if (path.view().find(PathSep) == std::string_view::npos) return {};
  return path.Slice(0, After(kEitherSeparator, path));
}

ShortString<> JustFile(const ShortString<>& path) {
  return path.Slice(After(kEitherSeparator, path));
}

ShortString<> JustFileName(const ShortString<>& path) { return path.Slice(0, ExtensionDot(path)); }

ShortString<> JustFileExt(const ShortString<>& path) { return path.Slice(ExtensionDot(path) + 1); }

ShortString<> FileNewExt(const ShortString<>& path, const ShortString<>& extension) {
  return Join(JustFileName(path), ".", extension);
}

ShortString<> DirSlash(const ShortString<>& path) { return strutil::AddSlash(path); }

ShortString<> DirLast(const ShortString<>& path) {
  return DirSlash(path.Slice(0, After("/", strutil::NoSlash(path))));
}

ShortString<> AppName() { return JustFileName(platform::OwnPath()); }

ShortString<> AppPath() { return strutil::AddSlash(JustPath(platform::OwnPath())); }

bool FileExist(const ShortString<>& path) {
  const auto status = platform::LookUp(path);
  return status && !status->IsDirectory();
}

bool DirExists(const ShortString<>& path) {
  if (path.empty()) return false;
  const auto status = platform::LookUp(Join(strutil::StrStripR(path, PathSep), "/."));
  return status && status->IsDirectory();
}

}  // namespace orvek::fileutil
