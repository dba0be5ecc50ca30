// Operations on whole files and directories. Each is tried once, gives true for success and leaves
// IoCode alone. An I/O result that is pending beforehand makes it fail untried, and is cleared.
#pragma once

#include "common/shortstring.h"

namespace orvek::fileutil {

// Refuses a directory, and a symbolic link that leads to one or to nothing.
bool FileErase(const ShortString<>& path);

// Replaces a file called `new_path` in one step. It cannot move to another file system.
bool FileRename(const ShortString<>& old_path, const ShortString<>& new_path);

// Copies the bytes, not the times or permissions; after a failure `target` keeps what was written.
// Two names of one file are refused, and the file is untouched. Beware: `source` is opened for
// reading and writing, so a write-protected one fails, and the file mode is left at fmRWDN.
bool FileCopy(const ShortString<>& source, const ShortString<>& target);

// Makes every missing level; those made before a failure stay. If the directory is there already
// (the empty path means the root), the result is true and a pending I/O result is not touched.
bool DirCreate(const ShortString<>& path);

// Changes the current directory. Beware: the empty path means the root.
bool DirChange(const ShortString<>& path);

}  // namespace orvek::fileutil
