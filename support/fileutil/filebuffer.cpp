#include "support/fileutil/filebuffer.h"

#include <algorithm>
#include <limits>

#include "platform/attributes.h"
#include "support/fileutil/paths.h"

namespace orvek::fileutil {
namespace {

using platform::IoResultPending;

constexpr std::int32_t kLastPosition = std::numeric_limits<std::int32_t>::max();

// Another program may have made the file grow out of reach.
std::int32_t WithinReach(std::int64_t position) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(position, kLastPosition));
}

bool IsTooLarge(const ShortString<>& path) {
  const auto status = platform::LookUp(path);
  return status && status->size > kLastPosition;
}

bool OpenFile(RecordFile& file, const ShortString<>& path, TFileBufferOpenType type,
              std::uint8_t mode) {
  file.Assign(path);
  if (type == fmCreate) return IoRewrite(file, 1, mode);
  if (IoReset(file, 1, mode)) return true;
  // A file that exists but does not open must never be emptied.
  return type != fmOpen && !FileExist(path) && IoRewrite(file, 1, mode);
}

}  // namespace

bool TFileBuffer::OpenStream(const ShortString<>& path, std::int32_t record_size,
                             TFileBufferOpenType type, std::uint8_t mode) {
  CloseStream();
  if (IoResultPending()) return false;
  if (record_size < 1 || record_size > BufSize || BufSize > MaxFileBufferSize) return false;
  if (type != fmCreate && IsTooLarge(path)) return false;

  RecSize = record_size;
  if (!OpenFile(InFile, path, type, mode)) return false;
  if (type == fmOpenAppend) IoSeek(InFile, WithinReach(InFile.Size()));
  Buffer = std::make_unique<char[]>(static_cast<std::size_t>(BufSize));
  IsOpened = true;
  FillFrom(WithinReach(InFile.Position()));
  return true;
}

void TFileBuffer::CloseStream() {
  FlushIfDirty();
  InFile.Release();
  Buffer.reset();
  BufDirty = false;
  IsOpened = false;
}

char TFileBuffer::ReadChar() {
  if (!Ready()) return 0;
  if (BufPos >= BufRead && (Eof() || !MoveWindow(FilePosRaw()) || BufRead == 0)) return 0;
  return Buffer[static_cast<std::size_t>(BufPos++)];
}

void TFileBuffer::ReadBlock(void* bytes, std::int32_t size, std::int32_t& count) {
  count = 0;
  if (!Accepts(size)) return;
  if (size >= BufRead - BufPos && !MoveWindow(FilePosRaw())) return;
  count = std::min(size, BufRead - BufPos);
  std::copy_n(Buffer.get() + BufPos, count, static_cast<char*>(bytes));
  BufPos += count;
}

void TFileBuffer::ReadBlock(void* bytes, std::int32_t size) {
  std::int32_t count = 0;
  ReadBlock(bytes, size, count);
}

void TFileBuffer::WriteBlock(const void* bytes, std::int32_t size) {
  if (!Accepts(size) || !Accepts(std::int64_t{FilePosRaw()} + size)) return;
  const auto* source = static_cast<const char*>(bytes);

  // The windows that the block fills on its way are written from where their bytes are, so that a
  // failure leaves this one as it was. Only the block's tail is copied.
  if (const std::int32_t overflow = size - (BufSize - BufPos); overflow > 0) {
    const std::int32_t tail = (overflow - 1) % BufSize + 1;
    const std::int32_t head = size - tail;
    if (!WriteThrough(BufStart, Buffer.get(), BufPos)) return;
    if (!WriteThrough(FilePosRaw(), source, head)) return;
    SetWindow(FilePosRaw() + head, 0, 0);
    source += head;
    size = tail;
  }
  std::copy_n(source, size, Buffer.get() + BufPos);
  SetWindow(BufStart, std::max(BufRead, BufPos + size), BufPos + size);
  BufDirty = true;
}

std::int32_t TFileBuffer::FileSizeRaw() { return FlushIfDirty() ? WithinReach(InFile.Size()) : 0; }

void TFileBuffer::FillBuffer() {
  if (!Ready()) return;
  const std::int64_t position = InFile.Position();
  if (Accepts(position)) FillFrom(WithinReach(position));
}

void TFileBuffer::FlushBuffer() {
  if (Ready() && WriteThrough(BufStart, Buffer.get(), BufRead)) BufDirty = false;
}

bool TFileBuffer::Ready() const { return IsOpened && !IoResultPending(); }

// Whether an operation may go on with this size or position.
bool TFileBuffer::Accepts(std::int64_t value) const {
  if (IsOpened && (value < 0 || value > kLastPosition)) {
    platform::FailIo(platform::ioInvalidArgument);
  }
  return Ready();
}

bool TFileBuffer::FlushIfDirty() {
  if (BufDirty) FlushBuffer();
  return Ready();
}

bool TFileBuffer::WriteThrough(std::int32_t position, const char* bytes, std::int32_t size) {
  InFile.Seek(position);
  // In pieces, because the system cuts a very large write short.
  for (std::int32_t done = 0; done < size && Ready();) {
    const std::int32_t piece = std::min(size - done, MaxFileBufferSize);
    const std::int32_t written = InFile.Write(bytes + done, piece);
    if (written < piece) platform::FailIo(platform::ioWriteFailed);
    done += written;
    if (written > 0) file_size_ = std::max(file_size_, position + done);
  }
  if (Ready()) return true;
  BufDirty = true;
  BufEOF = BufEnd >= file_size_;
  return false;
}

void TFileBuffer::Seek(std::int64_t position) {
  if (!Accepts(position)) return;
  const std::int32_t target = WithinReach(position);
  if (target >= BufStart && target < BufEnd) {
    BufPos = target - BufStart;
  } else {
    MoveWindow(target);
  }
}

bool TFileBuffer::MoveWindow(std::int32_t position) {
  if (!FlushIfDirty()) return false;
  InFile.Seek(position);
  if (!Ready()) return false;
  FillFrom(position);
  return true;
}

// `position` is where InFile stands.
void TFileBuffer::FillFrom(std::int32_t position) {
  file_size_ = WithinReach(InFile.Size());
  const std::int32_t wanted = std::min(BufSize, kLastPosition - position);
  SetWindow(position, InFile.CanRead() ? InFile.Read(Buffer.get(), wanted) : 0, 0);
}

void TFileBuffer::SetWindow(std::int32_t start, std::int32_t valid, std::int32_t cursor) {
  BufStart = start;
  BufRead = valid;
  BufEnd = start + valid;
  BufPos = cursor;
  BufEOF = BufEnd >= file_size_;
}

}  // namespace orvek::fileutil
