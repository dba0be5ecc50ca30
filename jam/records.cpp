/*
 * Decodes the on-disk records of a JAM base, and network addresses given as text. Each record
 * decoder hands its fields to a FieldReader, which takes them in turn from the front of the bytes.
 * DecodeAddress likewise consumes its text from the front, through TakeNumber and TakeMark.
 */
#include "jam/records.h"

#include <algorithm>
#include <charconv>

namespace orvek::jambase {
namespace {

// Fills fields from consecutive little-endian bytes.
class FieldReader {
 public:
  explicit FieldReader(std::span<const char> bytes) : rest_(bytes) {}

  // The comma fold runs from left to right, so the order of the arguments must be the order on
  // disk.
  void Read(auto&... fields) { (ReadField(fields), ...); }

 private:
  void ReadField(std::uint16_t& field) {
    // The bytes 0x34 0x12 give 0x1234 on a machine of either byte order.
    field = static_cast<std::uint16_t>(Byte(0) | Byte(1) << 8);
    rest_ = rest_.subspan(2);
  }

  void ReadField(std::uint32_t& field) {
    field = Byte(0) | Byte(1) << 8 | Byte(2) << 16 | Byte(3) << 24;
    rest_ = rest_.subspan(4);
  }

  void ReadField(std::int32_t& field) {
    std::uint32_t bits = 0;
    ReadField(bits);
    field = static_cast<std::int32_t>(bits);
  }

  template <std::size_t Size>
  void ReadField(std::array<char, Size>& field) {
    std::ranges::copy(rest_.first(Size), field.begin());
    rest_ = rest_.subspan(Size);
  }

  // Without the cast to unsigned char, a byte of 0x80 or more could turn negative and set all the
  // higher bits.
  std::uint32_t Byte(std::size_t index) const { return static_cast<unsigned char>(rest_[index]); }

  std::span<const char> rest_;
};

bool TakeNumber(std::string_view& text, std::uint16_t& number) {
  // Fails without a digit at the front, or above 65535.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return error == std::errc();
}

bool TakeMark(std::string_view& text, char mark) {
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

JamHdrType DecodeBaseHeader(BytesOf<JamHdrType> bytes) {
  JamHdrType h;
  FieldReader(bytes).Read(h.Signature, h.Created, h.ModCounter, h.ActiveMsgs, h.PwdCRC,
                          h.BaseMsgNum, h.Extra);
  return h;
}

JamMsgHdrType DecodeMessageHeader(BytesOf<JamMsgHdrType> bytes) {
  JamMsgHdrType h;
  FieldReader(bytes).Read(h.Signature, h.Rev, h.Resvd, h.SubfieldLen, h.TimesRead, h.MsgIdCRC,
                          h.ReplyCRC, h.ReplyTo, h.ReplyFirst, h.ReplyNext, h.DateWritten,
                          h.DateRcvd, h.DateArrived, h.MsgNum, h.Attr1, h.Attr2, h.TextOfs,
                          h.TextLen, h.PwdCRC, h.Cost);
  return h;
}

SubFieldType DecodeSubField(BytesOf<SubFieldType> bytes) {
  SubFieldType subfield;
  FieldReader(bytes).Read(subfield.LoID, subfield.HiID, subfield.DataLen);
  return subfield;
}

JamIdxType DecodeIndexEntry(BytesOf<JamIdxType> bytes) {
  JamIdxType entry;
  FieldReader(bytes).Read(entry.MsgToCRC, entry.HdrLoc);
  return entry;
}

RecEchoMailAddr DecodeAddress(std::string_view text) {
  RecEchoMailAddr address;
  // "99:1/12" gives zone 99, net 1, node 12 and point 0. A point or domain may be absent, but a
  // bare "." or "@" at the end is invalid.
  const bool valid = TakeNumber(text, address.Zone) && TakeMark(text, ':') &&
                     TakeNumber(text, address.Net) && TakeMark(text, '/') &&
                     TakeNumber(text, address.Node) &&
                     (!TakeMark(text, '.') || TakeNumber(text, address.Point)) &&
                     (text.empty() || (TakeMark(text, '@') && !text.empty()));
  // Drops numbers already read: "99:1" has filled Zone and Net, yet gives four zeros.
  return valid ? address : RecEchoMailAddr{};
}

}  // namespace orvek::jambase
