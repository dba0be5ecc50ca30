#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/shortstring.h"
#include "support/fileutil/retry.h"

namespace orvek::fileutil {

// The largest window, and the owner of a window: only the first BufSize bytes are allocated.
using TFileBufferRec = std::array<char, MaxFileBufferSize>;
using PFileBufferRec = std::unique_ptr<TFileBufferRec::value_type[]>;

enum TFileBufferOpenType {
  fmOpen = 0,        // an existing file
  fmOpenCreate = 1,  // the same, or a new one if there is none
  fmOpenAppend = 2,  // as fmOpenCreate, with the cursor at the end
  fmCreate = 3,      // a new or emptied file
};

// A file of less than 2^31 bytes, read and written through one window in memory. It acts as an
// array of bytes with a cursor; written bytes reach the file when the window moves, when the size
// is asked for, and on closing.
//
// Failures go to the last I/O result, which the caller collects with TakeIoResult. An operation
// that fails to flush or seek, or finds a result pending, leaves window and cursor as they were;
// it can be repeated once the result is collected. A negative size or position, or a seek or write
// that would reach 2^31, does nothing but leave code 218. On a closed object, reads, writes and
// seeks do nothing at all.
class TFileBuffer {
 public:
  explicit TFileBuffer(std::int32_t buffer_size) : BufSize(buffer_size) {}
  TFileBuffer(const TFileBuffer&) = delete;
  TFileBuffer& operator=(const TFileBuffer&) = delete;
  virtual ~TFileBuffer() { CloseStream(); }

  // Closes any open file, then opens `path` through IoReset or IoRewrite: an existing file with
  // the access of `mode`, a new or emptied one for both reading and writing. If the first fill
  // fails, the stream is open all the same, with that result pending.
  //
  // After false the object is closed. These are refused before `path` or RecSize is touched: a
  // pending result, such as that of the old file's last flush, which stays pending; a BufSize
  // outside 1 to 65536; a record size outside 1 to BufSize; keeping a file of 2^31 bytes or more.
  bool OpenStream(const ShortString<>& path, std::int32_t record_size, TFileBufferOpenType type,
                  std::uint8_t mode);

  // Always releases the file and the window. If a result is pending afterwards, the window's bytes
  // may be lost; collect any earlier one first, or the last flush is not even tried.
  void CloseStream();

  // The byte at the cursor. It is 0 and the cursor stays at the end, on a failure, and on a
  // write-only stream, which reads nothing from its file. In the last two cases Eof never comes.
  char ReadChar();

  // Copies up to `size` bytes, but never more than BufSize in one call.
  void ReadBlock(void* bytes, std::int32_t size, std::int32_t& count);
  void ReadBlock(void* bytes, std::int32_t size);
  void ReadRecord(void* record) { ReadBlock(record, RecSize); }

  // Both count from 0, and may go past the end; a write there leaves a gap of zeros.
  void SeekRecord(std::int32_t record) { Seek(std::int64_t{record} * RecSize); }
  void SeekRaw(std::int32_t position) { Seek(position); }

  // Takes a block of any size. If it fails, a part of the block may be in the file, in its place.
  void WriteBlock(const void* bytes, std::int32_t size);
  void WriteRecord(const void* record) { WriteBlock(record, RecSize); }

  std::int32_t FilePosRaw() const { return BufStart + BufPos; }
  std::int32_t FilePosRecord() const { return FilePosRaw() / RecSize; }

  // Both flush first, and give 0 on a failure. A partial last record is not counted.
  std::int32_t FileSizeRaw();
  std::int32_t FileSizeRecord() { return FileSizeRaw() / RecSize; }

  // Whether the cursor is at or past the end of the data, unflushed bytes included. Does no I/O.
  bool Eof() const { return FilePosRaw() >= BufEnd && BufEOF; }

  // Reads the window from InFile's own position. It does not flush: that is up to the caller.
  void FillBuffer();

  // Writes the window's valid bytes, dirty or not. If that fails or is short (code 101), BufDirty
  // is true.
  void FlushBuffer();

  std::int32_t RecSize = 1;
  const std::int32_t BufSize;  // the window's capacity
  PFileBufferRec Buffer;       // the window; none while closed
  std::int32_t BufRead = 0;    // valid bytes in the window
  std::int32_t BufStart = 0;   // file position of the window
  std::int32_t BufEnd = 0;     // BufStart + BufRead
  std::int32_t BufPos = 0;     // the cursor, within the window
  RecordFile InFile;           // with a record size of 1
  bool BufEOF = false;         // the file has nothing behind BufEnd
  bool BufDirty = false;       // the window has bytes that the file lacks
  bool IsOpened = false;

 private:
  bool Ready() const;
  bool Accepts(std::int64_t value) const;
  bool FlushIfDirty();
  bool WriteThrough(std::int32_t position, const char* bytes, std::int32_t size);
  void Seek(std::int64_t position);
  bool MoveWindow(std::int32_t position);
  void FillFrom(std::int32_t position);
  void SetWindow(std::int32_t start, std::int32_t valid, std::int32_t cursor);

  std::int32_t file_size_ = 0;  // as of the last fill, and our own writes since
};

}  // namespace orvek::fileutil
