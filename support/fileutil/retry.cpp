#include "support/fileutil/retry.h"

#include "platform/clock.h"

namespace orvek::fileutil {
namespace {

void WaitMS(std::uint16_t milliseconds) { platform::Sleep(milliseconds); }

bool Retry(auto operation) {
  for (std::uint16_t tries = 0; tries < IoRetries; ++tries) {
    operation();
    IoCode = TakeIoResult();
    if (IoCode != platform::ioAccessDenied) break;
    WaitMS(IoWaitTime);
  }
  return IoCode == platform::ioOk;
}

}  // namespace

bool IoReset(RecordFile& file, std::uint16_t record_size, std::uint8_t mode) {
  platform::FileMode = mode;
  return Retry([&] { file.Open(record_size); });
}

bool IoRewrite(RecordFile& file, std::uint16_t record_size, std::uint8_t mode) {
  platform::FileMode = mode;
  return Retry([&] { file.Create(record_size); });
}

bool IoSeek(RecordFile& file, std::int32_t record) {
  return Retry([&] { file.Seek(record); });
}

bool IoBlockRead(RecordFile& file, void* records, std::int32_t count, std::int32_t& moved) {
  return Retry([&] { moved = file.Read(records, count); });
}

bool IoBlockWrite(RecordFile& file, const void* records, std::int32_t count, std::int32_t& moved) {
  return Retry([&] { moved = file.Write(records, count); });
}

bool IoRead(RecordFile& file, void* record) {
  return Retry([&] { file.ReadExactly(record, 1); });
}

bool IoWrite(RecordFile& file, const void* record) {
  return Retry([&] { file.WriteExactly(record, 1); });
}

}  // namespace orvek::fileutil
