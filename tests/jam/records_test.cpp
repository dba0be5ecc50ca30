/*
 * Checks the decoding of message headers and addresses, and the CRC table, on values in memory
 * without any base.
 */
#include "jam/records.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace orvek::jambase {
namespace {

TEST(Records, MessageHeaderFieldsComeFromTheirOffsets) {
  // Each byte is its own offset, so a field's lowest byte tells where it was read.
  std::array<char, 76> bytes{};
  std::iota(bytes.begin(), bytes.end(), '\0');
  // Makes the top byte of Cost 0xFF, which shows that the last field is signed and reaches the
  // final byte.
  bytes[75] = '\xFF';
  const JamMsgHdrType h = DecodeMessageHeader(bytes);

  std::vector<std::int64_t> fields{
      h.Rev,     h.Resvd,      h.SubfieldLen, h.TimesRead,   h.MsgIdCRC, h.ReplyCRC,
      h.ReplyTo, h.ReplyFirst, h.ReplyNext,   h.DateWritten, h.DateRcvd, h.DateArrived,
      h.MsgNum,  h.Attr1,      h.Attr2,       h.TextOfs,     h.TextLen,  h.PwdCRC};
  // Leaves the lowest byte, which is the field's offset: Rev is read from bytes 4 and 5 as 0x0504
  // and becomes 4.
  for (std::int64_t& field : fields) field &= 0xFF;
  EXPECT_EQ(fields, (std::vector<std::int64_t>{4, 6, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52,
                                               56, 60, 64, 68}));
  EXPECT_EQ(h.Rev, 0x0504);
  EXPECT_EQ(h.Cost, static_cast<std::int32_t>(0xFF4A4948));
}

TEST(Records, AnAddressIsReadWholeOrNotAtAll) {
  using Words = std::array<int, 4>;
  const auto words = [](std::string_view text) {
    const RecEchoMailAddr address = DecodeAddress(text);
    return Words{address.Zone, address.Net, address.Node, address.Point};
  };
  // The point may be left out and then is 0, and a domain after the at sign is ignored.
  EXPECT_EQ(words("2:5020/1042"), (Words{2, 5020, 1042, 0}));
  EXPECT_EQ(words("1:2/3@net"), (Words{1, 2, 3, 0}));
  EXPECT_EQ(words("65535:02/3.4@some.net"), (Words{65535, 2, 3, 4}));
  // One fault anywhere makes all four numbers zero, even if those before it were good. 65536 is
  // one too many for a 16-bit number.
  for (const char* text : {"", "1:2", "2/3", "1:2/", "1:2/3.", "1:2/3@", "1:2/3 ", " 1:2/3",
                           "1:-2/3", "1:2/65536", "1:2/3.4.5", "$1:2/3"}) {
    EXPECT_EQ(words(text), Words{}) << text;
  }
}

TEST(Records, CrcTableGivesTheStandardCheckValue) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char ch : std::string_view("123456789")) {
    // The low byte picks the table entry and the rest moves right, as the reflected form of CRC-32
    // requires. It starts from all ones and is inverted at the end; 0xCBF43926 is the published
    // result for these nine digits.
    crc = CRC_32_TAB[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
  }
  EXPECT_EQ(~crc, 0xCBF43926);
}

}  // namespace
}  // namespace orvek::jambase
