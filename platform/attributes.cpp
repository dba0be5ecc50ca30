/*
 * Turns one stat call into the size, identity and attribute bits of a path.
 */
#include "platform/attributes.h"

#include <sys/stat.h>

#include <string>

namespace orvek::platform {

std::optional<FileStatus> LookUp(std::string_view path) {
  struct stat status {};
  if (stat(std::string(path).c_str(), &status) != 0) return std::nullopt;

  FileStatus found{.size = status.st_size, .device = status.st_dev, .inode = status.st_ino};
  if ((status.st_mode & S_IWUSR) == 0) found.attributes |= kAttrReadOnly;
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path counts as the
  // name.
  if (path.substr(path.rfind('/') + 1).starts_with('.')) found.attributes |= kAttrHidden;
  if (S_ISDIR(status.st_mode)) found.attributes |= kAttrDirectory;
  return found;
}

}  // namespace orvek::platform
