// File I/O that tries again while access is denied.
#pragma once

#include <cstdint>

#include "platform/recordfile.h"

namespace orvek::fileutil {

// See platform/recordfile.h for the file variable, the last I/O result and its codes.
using platform::RecordFile;
using platform::TakeIoResult;

// File modes. Only the access counts; sharing and inheritance are accepted and have no effect.
inline constexpr std::uint8_t fmReadOnly = 0;
inline constexpr std::uint8_t fmWriteOnly = 1;
inline constexpr std::uint8_t fmReadWrite = 2;
inline constexpr std::uint8_t fmDenyAll = 16;
inline constexpr std::uint8_t fmDenyWrite = 32;
inline constexpr std::uint8_t fmDenyRead = 48;
inline constexpr std::uint8_t fmDenyNone = 64;
inline constexpr std::uint8_t fmNoInherit = 128;
inline constexpr std::uint8_t fmRWDN = fmReadWrite + fmDenyNone;
inline constexpr std::uint8_t fmRWDR = fmReadWrite + fmDenyRead;
inline constexpr std::uint8_t fmRWDW = fmReadWrite + fmDenyWrite;

inline constexpr std::int32_t MaxFileBufferSize = 65536;
inline constexpr std::uint16_t IoRetries = 20;
inline constexpr std::uint16_t IoWaitTime = 100;  // milliseconds

// The outcome of the last try of the last routine below.
inline std::int32_t IoCode = 0;

// Each routine makes up to IoRetries tries and sleeps IoWaitTime after every one that is denied,
// so a file that stays denied blocks the process for two seconds. Any other outcome ends the call.
// The result is true if IoCode is 0, and no I/O result is left pending. One that was pending
// beforehand takes the place of the first try.

// Open an existing file; create or empty one, for reading and writing whatever `mode` says. Both
// leave the process's file mode at `mode`. `file` must have been assigned a name.
bool IoReset(RecordFile& file, std::uint16_t record_size, std::uint8_t mode);
bool IoRewrite(RecordFile& file, std::uint16_t record_size, std::uint8_t mode);

bool IoSeek(RecordFile& file, std::int32_t record);

// Move up to `count` records, for which `records` must have room. Moving fewer is no failure.
bool IoBlockRead(RecordFile& file, void* records, std::int32_t count, std::int32_t& moved);
bool IoBlockWrite(RecordFile& file, const void* records, std::int32_t count, std::int32_t& moved);

// Move exactly one record. Less fails with code 100 or 101, though those bytes have moved.
bool IoRead(RecordFile& file, void* record);
bool IoWrite(RecordFile& file, const void* record);

}  // namespace orvek::fileutil
