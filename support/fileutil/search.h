// Wildcards, and routines that search a directory. One that cannot be read counts as empty.
#pragma once

#include <cstdint>

#include "common/shortstring.h"

namespace orvek::fileutil {

// Matches by rules of its own, which are not the shell's:
//  - '*' at the end takes the rest of the name, which must not be empty;
//  - "*." takes the name up to and including its next dot, or nothing if it has none, so "*.txt"
//    matches "txt" but not "a.b.txt";
//  - any other '*' never matches, nor does any '*' where the name has a dot;
//  - '?' takes one character, but at the end of the pattern one or more;
//  - an empty name or pattern matches nothing.
bool WildMatch(const ShortString<>& pattern, const ShortString<>& name, bool ignore_case);

// `path` with its file part in the case that it has on disk; unchanged if there is no such entry.
// It is split by JustPath and JustFile, whose rules for a backslash apply.
ShortString<> FileFind(const ShortString<>& path);

// The size of a file; 0 if there is none. The file part may hold '*' and '?' in the shell's sense,
// and then the first entry that matches counts.
std::int64_t FileByteSize(const ShortString<>& path);

// How many entries are not directories, hidden ones included. `directory` is empty for the current
// one or ends in '/'; anything behind its last '/' is a beginning that the names must have.
std::int32_t DirFiles(const ShortString<>& directory);

// Erases the files of `directory`, except `exempt` in any case, the hidden ones, and those whose
// path would be longer than 255 characters. It does nothing unless `directory` ends in '/' or is
// empty, for the current one. Failures are not reported; a pending I/O result makes the first
// erasure one.
void DirClean(const ShortString<>& directory, const ShortString<>& exempt);

}  // namespace orvek::fileutil
