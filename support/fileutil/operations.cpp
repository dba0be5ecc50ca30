#include "support/fileutil/operations.h"

#include <array>

#include "platform/attributes.h"
#include "support/fileutil/paths.h"
#include "support/fileutil/retry.h"
#include "support/strutil.h"

namespace orvek::fileutil {
namespace {

bool Succeeded() { return TakeIoResult() == platform::ioOk; }

RecordFile Named(const ShortString<>& path) {
  RecordFile file;
  file.Assign(path);
  return file;
}

bool AreOneFile(const ShortString<>& path, const ShortString<>& other_path) {
  const auto one = platform::LookUp(path);
  const auto other = platform::LookUp(other_path);
  return one && other && one->device == other->device && one->inode == other->inode;
}

}  // namespace

bool FileErase(const ShortString<>& path) {
  Named(path).Erase();
  return Succeeded();
}

bool FileRename(const ShortString<>& old_path, const ShortString<>& new_path) {
  Named(old_path).Rename(new_path);
  return Succeeded();
}

bool FileCopy(const ShortString<>& source, const ShortString<>& target) {
  platform::FileMode = fmRWDN;
  RecordFile SF = Named(source);
  SF.Open(1);
  if (!Succeeded() || AreOneFile(source, target)) return false;

  // The first failure stays pending and stops all that follows, so one test at the end will do.
  RecordFile TF = Named(target);
  TF.Create(1);
  std::array<char, 4096> FileBuf{};
  while (const std::int32_t BRead = SF.Read(FileBuf.data(), FileBuf.size())) {
    TF.WriteExactly(FileBuf.data(), BRead);
  }
  SF.Release();
  TF.Release();
  return Succeeded();
}

bool DirCreate(const ShortString<>& path) {
  const ShortString<> whole = DirSlash(path);
  if (DirExists(whole)) return true;
  for (std::size_t length = 1; length <= whole.size(); ++length) {
    const ShortString<> Prefix = whole.Slice(0, length);
    // A path of 255 characters has no room for the '/' behind its last level.
    const bool is_level = Prefix.view().ends_with(PathSep) || length == whole.size();
    if (!is_level || DirExists(Prefix)) continue;
    platform::MakeDirectory(Prefix);
    if (!Succeeded()) return false;
  }
  return true;
}

bool DirChange(const ShortString<>& path) {
  platform::ChangeDirectory(DirSlash(strutil::StrStripR(path, PathSep)));
  return Succeeded();
}

}  // namespace orvek::fileutil
