/*
 * Opens the three files of a JAM base and loads one message at a time into the fields of TJamBase.
 * Init must succeed before a message can be loaded. LoadMsg goes from the index entry to the fixed
 * header and on through the subfields, which ApplySubField sorts into fields; the other loading
 * methods all go through it. MsgNo and MsgHeader carry the current message from one call to the
 * next.
 */
#include "jam/jambase.h"

#include <algorithm>
#include <array>
#include <limits>

#include "common/wrap32.h"
#include "platform/console.h"

namespace orvek::jambase {
namespace {

using platform::ReadOnlyFile;

// Signed 64-bit sizes keep offsets from overflowing: position 300000000 times 8 is already beyond
// 32 bits.
constexpr std::int64_t kIndexEntrySize = sizeof(JamIdxType);
constexpr std::int64_t kMessageHeaderSize = sizeof(JamMsgHdrType);
constexpr std::int64_t kSubFieldHeaderSize = sizeof(SubFieldType);

// Nothing unless the whole entry can be read.
std::optional<JamIdxType> ReadIndexEntry(const ReadOnlyFile& index, std::int32_t position) {
  std::array<char, sizeof(JamIdxType)> bytes{};
  if (index.ReadAt(position * kIndexEntrySize, bytes) != bytes.size()) return std::nullopt;
  return DecodeIndexEntry(bytes);
}

// Serves the many small reads of one message header from one block of the file at a time. An
// ordinary header fits into the first block, and no length that a header claims costs memory.
class BlockReader {
 public:
  explicit BlockReader(const ReadOnlyFile& file) : file_(file) {}

  // The `count` bytes at `offset`, valid until the next call. Fewer come at the end of the file,
  // and none after a read error. `count` is at most 255 and `offset` never goes back.
  std::string_view Read(std::int64_t offset, std::size_t count) {
    // With 1024 bytes held from offset 1000, 8 bytes at 2020 would end at 2028, past 2024, so the
    // block is refilled from 2020. Otherwise the request lies inside the block, and the
    // subtraction below cannot go under zero.
    if (offset + static_cast<std::int64_t>(count) > start_ + static_cast<std::int64_t>(size_)) {
      const auto received = file_.ReadAt(offset, block_, count);
      failed_ = failed_ || !received;
      start_ = offset;
      size_ = received.value_or(0);
    }
    const auto skipped = static_cast<std::size_t>(offset - start_);
    return {block_.data() + skipped, std::min(count, size_ - skipped)};
  }

  bool Failed() const { return failed_; }

 private:
  const ReadOnlyFile& file_;
  std::int64_t start_ = 0;
  std::size_t size_ = 0;
  bool failed_ = false;
  std::array<char, 1024> block_;
};

}  // namespace

bool TJamBase::Init() {
  if (FileName.empty()) return false;

  const auto open = [this](std::optional<ReadOnlyFile>& file, std::string_view extension) {
    file = ReadOnlyFile::Open(Join(FileName, extension));
    return file.has_value();
  };
  // Stops at the first file that does not open, so the later ones are not tried.
  if (!open(HeaderFile, ".jhr") || !open(IndexFile, ".jdx") || !open(TxtFile, ".jdt")) {
    for (const auto* line : {"", "", "", "Error on Init"})
      platform::StandardOutput().WriteLine(line);
    return false;
  }

  std::array<char, sizeof(JamHdrType)> bytes{};
  const bool complete = HeaderFile->ReadAt(0, bytes) == bytes.size();
  // Header is replaced even if the check below fails; MsgCount is set only after it.
  Header = DecodeBaseHeader(bytes);
  if (!complete || Header.Signature != kSignature) return false;
  MsgCount = GetMsgCount();
  return true;
}

std::int32_t TJamBase::GetMsgCount() const {
  const std::int64_t size = IndexFile ? IndexFile->Size() : 0;
  // Rounds up: 20 bytes give 2 whole entries and a part, so 3. Loading position 2 then fails in
  // ReadIndexEntry.
  const std::int64_t entries = size / kIndexEntrySize + (size % kIndexEntrySize != 0 ? 1 : 0);
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(entries, std::numeric_limits<std::int32_t>::max()));
}

bool TJamBase::LoadMsg(std::int32_t position) {
  // MsgCount starts at 0, so before Init this refuses every position and the empty file members
  // are not dereferenced.
  if (position < 0 || position >= MsgCount) return false;
  const auto entry = ReadIndexEntry(*IndexFile, position);
  if (!entry || entry->HdrLoc < 0) return false;

  BlockReader reader(*HeaderFile);
  const std::string_view fixed = reader.Read(entry->HdrLoc, kMessageHeaderSize);
  if (fixed.size() < kMessageHeaderSize) return false;
  // Must be filled before the subfields are applied, since ApplySubField tests its attribute bits.
  MsgHeader = DecodeMessageHeader(BytesOf<JamMsgHdrType>(fixed));
  ClearSubFields();

  // A subfield that begins before `end` is read whole, even if it reaches past it.
  std::int64_t offset = entry->HdrLoc + kMessageHeaderSize;
  // A negative SubfieldLen puts the end before the start, and the loop does not run.
  const std::int64_t end = offset + MsgHeader.SubfieldLen;
  while (offset < end && !reader.Failed()) {
    const std::string_view head = reader.Read(offset, kSubFieldHeaderSize);
    if (head.size() < kSubFieldHeaderSize) break;
    const SubFieldType subfield = DecodeSubField(BytesOf<SubFieldType>(head));
    if (subfield.DataLen < 0) break;
    offset += kSubFieldHeaderSize;
    // At most 255 bytes are read, as BlockReader requires, but offset moves by the full DataLen.
    // Data of 300 bytes is cut to 255, and the next subfield is still found.
    const std::size_t kept = std::min(static_cast<std::size_t>(subfield.DataLen), kMaxShortString);
    ApplySubField(subfield.LoID, reader.Read(offset, kept));
    offset += subfield.DataLen;
  }
  if (reader.Failed()) return false;

  // Set only on success, so a failed LoadMsg leaves the old position.
  MsgNo = position;
  return true;
}

bool TJamBase::GetMsgText(std::int32_t position) {
  // LoadMsg has to come first, because it fills the TextOfs and TextLen used here.
  return LoadMsg(position) && MsgText.Load(*TxtFile, MsgHeader.TextOfs, MsgHeader.TextLen);
}

bool TJamBase::FirstMsg() { return LoadMsg(0); }

bool TJamBase::LastMsg() { return LoadMsg(LastPosition()); }

bool TJamBase::NextMsg() {
  // Since MsgNo moves before the load, calling again after a failure goes on to the message behind
  // the damaged one.
  if (MsgNo < LastPosition()) ++MsgNo;
  return LoadMsg(MsgNo);
}

// An ActiveMsgs of 0 gives -1, which LoadMsg refuses; the lowest 32-bit number wraps to
// 2147483647.
std::int32_t TJamBase::LastPosition() const { return Wrap32(std::int64_t{Header.ActiveMsgs} - 1); }

void TJamBase::ClearSubFields() {
  const auto clear = [](auto&... texts) { (texts.clear(), ...); };
  // Without this, a message that lacks a subfield would show the previous message's value.
  clear(From, Receipient, Subject, SubMsgID, SubReplyID, SubPID, SubTrace, SubKludge, SeenBy,
        Path2D, ZUTCInfo, SubFlags);
  Orig = Dest = {};
  EmbinDat = false;
}

void TJamBase::ApplySubField(std::uint16_t id, std::string_view data) {
  // clang-format off
  switch (id) {
    case sfOrigAddress:   Orig = DecodeAddress(data); break;
    case sfDestAddress:   Dest = DecodeAddress(data); break;
    case sfSender:        From = data; break;
    case sfReceiver:      Receipient = data; break;
    case sfMsgId:         SubMsgID = data; break;
    case sfReplyId:       SubReplyID = data; break;
    case sfSubject:       Subject = data; break;
    case sfProgramId:     SubPID = data; break;
    case sfTrace:         SubTrace = data; break;
    // The file's name shares Subject with sfSubject, so whichever comes later in the header stays.
    case sfAttachedFile:  if (IsFAttach()) Subject = data; break;
    case sfRequestedFile: if (IsFileReq()) Subject = data; break;
    case sfEmbeddedData:  EmbinDat = true; break;
    case sfKludge:        SubKludge = data; break;
    case sfSeenBy:        SeenBy = data; break;
    case sfPath:          Path2D = data; break;
    case sfFlags:         SubFlags = data; break;
    case sfTimeZone:      ZUTCInfo = data; break;
    default:              break;
  }
  // clang-format on
}

}  // namespace orvek::jambase
