// Files of fixed-size records, whose outcomes go to one last I/O result for the whole process.
//
// A failure stays pending until TakeIoResult collects it. While one is pending, every operation
// here does nothing at all, and reports 0 or false.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/shortstring.h"
#include "platform/descriptor.h"

namespace orvek::platform {

// Any code that is not listed here is the system's own error number.
enum IoResult : std::uint16_t {
  ioOk = 0,
  ioFileNotFound = 2,  // also a record size of 0, and erasing a directory
  ioPathNotFound = 3,
  ioTooManyOpenFiles = 4,
  ioAccessDenied = 5,
  ioInvalidHandle = 6,
  ioReadPastEnd = 100,
  ioWriteFailed = 101,
  ioNotAssigned = 102,  // also erasing or renaming an open file
  ioNotOpen = 103,
  ioNotOpenForReading = 104,
  ioNotOpenForWriting = 105,
  ioOutOfMemory = 217,
  ioInvalidArgument = 218,
};

// Returns the last I/O result and clears it, which nothing else does.
IoResult TakeIoResult();
bool IoResultPending();
// Leaves `code` pending, unless an earlier failure still is.
void FailIo(IoResult code);

// The access with which RecordFile::Open opens, in the two low bits: 0 to read, 1 to write, and
// 2 or 3 for both. The other bits have no effect; no lock is ever taken.
inline std::uint8_t FileMode = 2;

// Counts and positions are in records. A buffer must have room for the records asked for.
class RecordFile {
 public:
  // Names the file and leaves the object closed, even while a result is pending.
  void Assign(const ShortString<>& name);

  // Opens the existing file by FileMode. On a read-only file system, access for both falls back
  // to reading.
  void Open(std::uint16_t record_size);
  // Creates or empties the file, always for both reading and writing.
  void Create(std::uint16_t record_size);
  void Close();
  // Closes even while a result is pending, and is no failure if the file is closed already.
  void Release();

  // The position may lie past the end.
  void Seek(std::int64_t record);
  std::int64_t Position() const;
  std::int64_t Size() const;
  bool Eof() const;

  // One transfer by the system. Gives the whole records moved; fewer than `count` is no failure.
  std::int32_t Read(void* buffer, std::int32_t count);
  std::int32_t Write(const void* buffer, std::int32_t count);
  // The same, but fewer records fail with ioReadPastEnd or ioWriteFailed.
  void ReadExactly(void* buffer, std::int32_t count);
  void WriteExactly(const void* buffer, std::int32_t count);

  // Both need the file closed. Erase removes a symbolic link itself, but only one that leads to a
  // file. Rename replaces a file that has the new name.
  void Erase();
  void Rename(const ShortString<>& new_name);

  bool IsOpen() const { return descriptor_.IsOpen(); }
  bool CanRead() const;

 private:
  void OpenWith(int flags, std::uint16_t record_size);
  bool ReadyAndOpen() const;
  bool ReadyAndClosed() const;
  std::int32_t Transfer(auto move_bytes, std::int32_t count) const;

  std::optional<ShortString<>> name_;
  Descriptor descriptor_;
  int access_ = 0;
  std::uint16_t record_size_ = 1;
};

// One level, with the permissions 0777 less the umask.
void MakeDirectory(std::string_view path);
// A missing directory gives ioPathNotFound.
void ChangeDirectory(std::string_view path);

}  // namespace orvek::platform
