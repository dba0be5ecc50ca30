// Paths as text, and the two tests of existence.
#pragma once

#include "common/shortstring.h"

namespace orvek::fileutil {

inline constexpr char PathSep = '/';
inline constexpr char PathChar = '/';

// Up to and including the last '/' or '\'. Empty if there is no '/', even if there is a '\'.
ShortString<> JustPath(const ShortString<>& path);
// What follows the last '/' or '\'.
ShortString<> JustFile(const ShortString<>& path);

// The extension is what follows the last '.' behind the last '/'; a '\' does not count here.
// JustFileName is the whole path without it and its dot, JustFileExt the extension alone.
ShortString<> JustFileName(const ShortString<>& path);
ShortString<> JustFileExt(const ShortString<>& path);
// Replaces or adds the extension, which is given without its dot.
ShortString<> FileNewExt(const ShortString<>& path, const ShortString<>& extension);

// Appends a '/' unless `path` ends in one; the empty text gives "/".
ShortString<> DirSlash(const ShortString<>& path);
// The parent directory, ending in '/'. A bare name gives "/".
ShortString<> DirLast(const ShortString<>& path);

// The running executable's absolute path without its extension, and its directory with the '/'.
// If the system does not tell the path they are "" and "/".
ShortString<> AppName();
ShortString<> AppPath();

// Whether `path` leads to something that is not a directory, or to a directory. Symbolic links
// are followed, and a lookup that fails for any reason gives false.
bool FileExist(const ShortString<>& path);
bool DirExists(const ShortString<>& path);

}  // namespace orvek::fileutil
