/*
 * Reads and writes files in whole records and turns system errors into result codes. A file is
 * named by Assign, opened by Open or Create, used, and closed. Methods first test their
 * precondition through Require and then pass the outcome of the system call to Check; both leave a
 * failure in last_result. That variable is shared by all file objects, so a failure on one file
 * also holds up the others until TakeIoResult clears it.
 */
#include "platform/recordfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/attributes.h"

namespace orvek::platform {
namespace {

IoResult last_result = ioOk;

IoResult CodeOf(int error) {
  // clang-format off
  switch (error) {
    case ENOENT:                return ioFileNotFound;
    case ENAMETOOLONG:          return ioPathNotFound;
    case ENFILE: case EMFILE:   return ioTooManyOpenFiles;
    case EACCES: case EEXIST: case EISDIR: case EROFS: case ENOTEMPTY:
                                return ioAccessDenied;
    case EBADF:                 return ioInvalidHandle;
    case EIO: case ENOSPC: case EPIPE: case EINTR: case EAGAIN:
                                return ioWriteFailed;
    case ENOMEM: case EFAULT:   return ioOutOfMemory;
    case EINVAL:                return ioInvalidArgument;
    default:                    return static_cast<IoResult>(error);
  }
  // clang-format on
}

// Whether the operation may go on: nothing is pending and `condition` holds.
bool Require(bool condition, IoResult otherwise) {
  // FailIo keeps an earlier code, and the return below is then false even if the condition holds.
  if (!condition) FailIo(otherwise);
  return !IoResultPending();
}

// The same for the outcome of a system call.
bool Check(bool succeeded) { return Require(succeeded, CodeOf(errno)); }

}  // namespace

IoResult TakeIoResult() { return std::exchange(last_result, ioOk); }

bool IoResultPending() { return last_result != ioOk; }

void FailIo(IoResult code) {
  if (!IoResultPending()) last_result = code;
}

void RecordFile::Assign(const ShortString<>& name) {
  Release();
  name_ = name;
}

void RecordFile::Open(std::uint16_t record_size) {
  const int access = FileMode & 3;
  OpenWith(access == 0 ? O_RDONLY : access == 1 ? O_WRONLY : O_RDWR, record_size);
}

void RecordFile::Create(std::uint16_t record_size) {
  OpenWith(O_RDWR | O_CREAT | O_TRUNC, record_size);
}

void RecordFile::OpenWith(int flags, std::uint16_t record_size) {
  if (!Require(name_.has_value(), ioNotAssigned)) return;
  // A file that is still open is closed first. If that fails, its result is pending and the next
  // Require stops the opening.
  Release();
  if (!Require(record_size != 0, ioFileNotFound)) return;

  descriptor_ = Descriptor(*name_, flags);
  // Create never falls back, because its flags also hold O_CREAT and O_TRUNC and so differ from
  // O_RDWR.
  if (!IsOpen() && errno == EROFS && flags == O_RDWR) {
    flags = O_RDONLY;
    descriptor_ = Descriptor(*name_, flags);
  }
  Check(IsOpen());
  // This records the access that was used in the end, so after the fallback Write fails with
  // ioNotOpenForWriting.
  access_ = flags & O_ACCMODE;
  record_size_ = record_size;
}

void RecordFile::Close() {
  if (ReadyAndOpen()) Release();
}

// The argument is evaluated before Check looks at pending results, so the descriptor is closed in
// either case.
void RecordFile::Release() { Check(descriptor_.Close()); }

void RecordFile::Seek(std::int64_t record) {
  if (!ReadyAndOpen()) return;
  // Dividing the limit keeps the product below from overflowing: with records of 1024 bytes the
  // highest record is 9007199254740991.
  if (!Require(record >= 0 && record <= INT64_MAX / record_size_, ioInvalidArgument)) return;
  Check(lseek(descriptor_.Get(), record * record_size_, SEEK_SET) >= 0);
}

std::int64_t RecordFile::Position() const {
  if (!ReadyAndOpen()) return 0;
  const off_t offset = lseek(descriptor_.Get(), 0, SEEK_CUR);
  // An offset inside a record is rounded down: byte 250 with records of 100 bytes is position 2.
  return Check(offset >= 0) ? offset / record_size_ : 0;
}

std::int64_t RecordFile::Size() const {
  struct stat status {};
  if (!ReadyAndOpen() || !Check(fstat(descriptor_.Get(), &status) == 0)) return 0;
  return status.st_size / record_size_;
}

// Position and Size both give 0 on failure, which would look like the end; the last test makes the
// answer false instead.
bool RecordFile::Eof() const { return Position() >= Size() && !IoResultPending(); }

// Runs the system call passed in as move_bytes, with the count turned into bytes, and repeats it
// while it is interrupted or would block.
std::int32_t RecordFile::Transfer(auto move_bytes, std::int32_t count) const {
  const std::int64_t size = std::int64_t{count} * record_size_;
  if (!Require(count >= 0 && std::in_range<ssize_t>(size), ioInvalidArgument)) return 0;
  ssize_t moved = 0;
  do {
    moved = move_bytes(static_cast<std::size_t>(size));
  } while (moved < 0 && (errno == EINTR || errno == EAGAIN));
  // Only whole records count: 250 bytes moved with records of 100 give 2, though the file offset
  // has advanced by 250.
  return Check(moved >= 0) ? static_cast<std::int32_t>(moved / record_size_) : 0;
}

std::int32_t RecordFile::Read(void* buffer, std::int32_t count) {
  if (!ReadyAndOpen() || !Require(CanRead(), ioNotOpenForReading)) return 0;
  return Transfer([&](std::size_t size) { return read(descriptor_.Get(), buffer, size); }, count);
}

std::int32_t RecordFile::Write(const void* buffer, std::int32_t count) {
  if (!ReadyAndOpen() || !Require(access_ != O_RDONLY, ioNotOpenForWriting)) return 0;
  return Transfer([&](std::size_t size) { return write(descriptor_.Get(), buffer, size); }, count);
}

void RecordFile::ReadExactly(void* buffer, std::int32_t count) {
  // If Read itself failed, its code is already pending and FailIo leaves it alone.
  if (Read(buffer, count) < count) FailIo(ioReadPastEnd);
}

void RecordFile::WriteExactly(const void* buffer, std::int32_t count) {
  if (Write(buffer, count) < count) FailIo(ioWriteFailed);
}

void RecordFile::Erase() {
  if (!ReadyAndClosed()) return;
  const auto status = LookUp(*name_);
  // LookUp follows links, so a link that leads nowhere already fails here and is not removed.
  if (!Check(status.has_value()) || !Require(!status->IsDirectory(), ioFileNotFound)) return;
  Check(unlink(std::string(*name_).c_str()) == 0);
}

void RecordFile::Rename(const ShortString<>& new_name) {
  if (!ReadyAndClosed()) return;
  if (Check(std::rename(std::string(*name_).c_str(), std::string(new_name).c_str()) == 0)) {
    // The object takes the new name only once the file has it.
    name_ = new_name;
  }
}

bool RecordFile::CanRead() const { return IsOpen() && access_ != O_WRONLY; }

bool RecordFile::ReadyAndOpen() const { return Require(IsOpen(), ioNotOpen); }

bool RecordFile::ReadyAndClosed() const { return Require(name_ && !IsOpen(), ioNotAssigned); }

void MakeDirectory(std::string_view path) {
  if (!IoResultPending()) Check(mkdir(std::string(path).c_str(), 0777) == 0);
}

void ChangeDirectory(std::string_view path) {
  if (IoResultPending() || chdir(std::string(path).c_str()) == 0) return;
  // CodeOf would report ENOENT as a missing file.
  FailIo(errno == ENOENT ? ioPathNotFound : CodeOf(errno));
}

}  // namespace orvek::platform
