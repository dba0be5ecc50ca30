// The records and constants of a JAM message base.
//
// A base is three files with one name:
//   .jhr  a JamHdrType, then for each message a JamMsgHdrType followed by its subfields
//   .jdx  one JamIdxType for each message
//   .jdt  the texts, each line ended by a carriage return
// On disk the fields lie in the order declared here, little-endian and without gaps. Offsets count
// from the start of a file, and dates are seconds since 1970.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/shortstring.h"

namespace orvek::jambase {

inline constexpr std::array<char, 4> kSignature{'J', 'A', 'M', '\0'};

// The base header.
struct JamHdrType {
  std::array<char, 4> Signature{};
  std::int32_t Created = 0;
  std::int32_t ModCounter = 0;
  std::int32_t ActiveMsgs = 0;  // need not agree with the index
  std::int32_t PwdCRC = 0;
  std::int32_t BaseMsgNum = 0;
  std::array<char, 1000> Extra{};
};

// The fixed part of a message header.
struct JamMsgHdrType {
  std::array<char, 4> Signature{};
  std::uint16_t Rev = 0;
  std::uint16_t Resvd = 0;
  std::int32_t SubfieldLen = 0;  // bytes of subfields that follow
  std::int32_t TimesRead = 0;
  std::int32_t MsgIdCRC = 0;
  std::int32_t ReplyCRC = 0;
  std::int32_t ReplyTo = 0;
  std::int32_t ReplyFirst = 0;
  std::int32_t ReplyNext = 0;
  std::int32_t DateWritten = 0;
  std::int32_t DateRcvd = 0;
  std::int32_t DateArrived = 0;
  std::int32_t MsgNum = 0;
  std::uint32_t Attr1 = 0;  // the JAM_ bits below
  std::int32_t Attr2 = 0;
  std::int32_t TextOfs = 0;
  std::int32_t TextLen = 0;
  std::int32_t PwdCRC = 0;
  std::int32_t Cost = 0;
};

// The header of a subfield; `DataLen` bytes of data follow it.
struct SubFieldType {
  std::uint16_t LoID = 0;  // a SubFieldId, or one that the reader skips
  std::uint16_t HiID = 0;
  std::int32_t DataLen = 0;
};

// An entry of the index.
struct JamIdxType {
  std::int32_t MsgToCRC = 0;
  std::int32_t HdrLoc = 0;  // offset of the message header; -1 if there is none
};

// A record of the last-read file, which the reader never opens.
struct JamLastType {
  std::int32_t NameCRC = 0;
  std::int32_t UserNum = 0;
  std::int32_t LastRead = 0;
  std::int32_t HighRead = 0;
};

// The records have no padding, so `sizeof` is also their size on disk.
static_assert(sizeof(JamHdrType) == 1024);
static_assert(sizeof(JamMsgHdrType) == 76);
static_assert(sizeof(SubFieldType) == 8);
static_assert(sizeof(JamIdxType) == 8);
static_assert(sizeof(JamLastType) == 16);

// The bytes that a record takes on disk.
template <typename Record>
using BytesOf = std::span<const char, sizeof(Record)>;

JamHdrType DecodeBaseHeader(BytesOf<JamHdrType> bytes);
JamMsgHdrType DecodeMessageHeader(BytesOf<JamMsgHdrType> bytes);
SubFieldType DecodeSubField(BytesOf<SubFieldType> bytes);
JamIdxType DecodeIndexEntry(BytesOf<JamIdxType> bytes);

enum SubFieldId : std::uint16_t {
  sfOrigAddress = 0,
  sfDestAddress = 1,
  sfSender = 2,
  sfReceiver = 3,
  sfMsgId = 4,
  sfReplyId = 5,
  sfSubject = 6,
  sfProgramId = 7,
  sfTrace = 8,
  sfAttachedFile = 9,
  sfRequestedFile = 11,
  sfEmbeddedData = 1000,
  sfKludge = 2000,
  sfSeenBy = 2001,
  sfPath = 2002,
  sfFlags = 2003,
  sfTimeZone = 2004,
};

// A network address, as held in memory.
struct RecEchoMailAddr {
  std::uint16_t Zone = 0;
  std::uint16_t Net = 0;
  std::uint16_t Node = 0;
  std::uint16_t Point = 0;
};

// Reads `zone:net/node[.point][@domain]`, with decimal numbers up to 65535. Anything else gives
// four zeros.
RecEchoMailAddr DecodeAddress(std::string_view text);

// An entry of a file list, as held in memory.
struct RecFileList {
  ShortString<70> FileName;
  std::int32_t Size = 0;
  std::int32_t DateTime = 0;
  ShortString<30> Uploader;
  std::uint8_t Flags = 0;
  std::int32_t Downloads = 0;
  std::uint8_t Rating = 0;
  std::int32_t DescPtr = 0;
  std::uint8_t DescLines = 0;
};

// The kind of a message area.
enum MsgMailType { mmtNormal = 0, mmtEchoMail = 1, mmtNetMail = 2 };

// The bits of JamMsgHdrType::Attr1.
inline constexpr std::uint32_t JAM_LOCAL = 0x1;
inline constexpr std::uint32_t JAM_INTRANSIT = 0x2;
inline constexpr std::uint32_t JAM_PRIV = 0x4;
inline constexpr std::uint32_t JAM_RCVD = 0x8;
inline constexpr std::uint32_t JAM_SENT = 0x10;
inline constexpr std::uint32_t JAM_KILLSENT = 0x20;
inline constexpr std::uint32_t JAM_ACHVSENT = 0x40;
inline constexpr std::uint32_t JAM_HOLD = 0x80;
inline constexpr std::uint32_t JAM_CRASH = 0x100;
inline constexpr std::uint32_t JAM_IMM = 0x200;
inline constexpr std::uint32_t JAM_DIRECT = 0x400;
inline constexpr std::uint32_t JAM_GATE = 0x800;
inline constexpr std::uint32_t JAM_FREQ = 0x1000;
inline constexpr std::uint32_t JAM_FATTCH = 0x2000;
inline constexpr std::uint32_t JAM_TRUNCFILE = 0x4000;
inline constexpr std::uint32_t JAM_KILLFILE = 0x8000;
inline constexpr std::uint32_t JAM_RCPTREQ = 0x10000;
inline constexpr std::uint32_t JAM_CONFMREQ = 0x20000;
inline constexpr std::uint32_t JAM_ORPHAN = 0x40000;
inline constexpr std::uint32_t JAM_ENCRYPT = 0x80000;
inline constexpr std::uint32_t JAM_COMPRESS = 0x100000;
inline constexpr std::uint32_t JAM_ESCAPED = 0x200000;
inline constexpr std::uint32_t JAM_FPU = 0x400000;
inline constexpr std::uint32_t JAM_TYPELOCAL = 0x800000;
inline constexpr std::uint32_t JAM_TYPEECHO = 0x1000000;
inline constexpr std::uint32_t JAM_TYPENET = 0x2000000;
inline constexpr std::uint32_t JAM_NODISP = 0x20000000;
inline constexpr std::uint32_t JAM_LOCKED = 0x40000000;
inline constexpr std::uint32_t JAM_DELETED = 0x80000000;

// Buffer sizes offered to callers; the reader is not bound by them.
inline constexpr std::int32_t JAMIDXBUFSIZE = 200;
inline constexpr std::int32_t JAMSUBBUFSIZE = 4000;
inline constexpr std::int32_t JAMTXTBUFSIZE = 4000;
inline constexpr std::int32_t TXTSUBBUFSIZE = 2000;

// The table of the standard CRC-32. The reader itself computes and checks no CRC.
inline constexpr std::array<std::uint32_t, 256> CRC_32_TAB = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320 : 0);
    table[byte] = crc;
  }
  return table;
}();

}  // namespace orvek::jambase
