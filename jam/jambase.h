#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/shortstring.h"
#include "jam/records.h"
#include "jam/textlines.h"
#include "platform/readonlyfile.h"

namespace orvek::jambase {

// An open JAM message base and its current message. Set FileName, call Init once, then load
// messages and read the fields. It never writes or locks a file, and keeps nothing between loads
// but the fields below.
//
// A message is addressed by its position in the index, from 0, which is not its MsgNum.
class TJamBase {
 public:
  virtual ~TJamBase() = default;

  // Opens FileName + ".jhr", ".jdx" and ".jdt" (each name cut at 255 characters), reads Header and
  // sets MsgCount. If a file cannot be opened, writes three empty lines and "Error on Init" to
  // standard output and returns false. Returns false without a word if FileName is empty or the
  // base header is short or lacks its signature.
  bool Init();

  // Makes the message at `position` the current one; MsgText stays as it was.
  //
  // False, with no field changed, if the position is outside 0 to MsgCount - 1, or the index entry
  // or the fixed header is missing, incomplete or unreadable. A read error among the subfields
  // gives false too, with the fields filled up to there.
  //
  // Subfields load as far as the file goes, or up to one with a negative length. Each is cut to
  // the capacity of its field, and of several with one id the last wins. Neither the signature
  // nor the deleted bit of a message is tested.
  bool LoadMsg(std::int32_t position);

  // LoadMsg of position 0, and of LastPosition.
  bool FirstMsg();
  bool LastMsg();

  // The number of entries that the index has now, counting one that the file ends inside.
  std::int32_t GetMsgCount() const;

  // LoadMsg, then the text into MsgText as far as the file holds it. If LoadMsg fails, MsgText
  // stays as it was. If the text lies wholly outside the file, cannot be read or does not fit
  // into memory, the result is false and MsgText is empty.
  bool GetMsgText(std::int32_t position);

  // Advances MsgNo, even if the load then fails, and loads it. At LastPosition it stays
  // and loads that message again.
  bool NextMsg();

  // Header.ActiveMsgs - 1, which need not be the last entry of the index.
  std::int32_t LastPosition() const;

  bool IsLocal() const { return HasAttribute(JAM_LOCAL); }
  bool IsCrash() const { return HasAttribute(JAM_CRASH); }
  bool IsKillSent() const { return HasAttribute(JAM_KILLSENT); }
  bool IsSent() const { return HasAttribute(JAM_SENT); }
  bool IsFAttach() const { return HasAttribute(JAM_FATTCH); }
  bool IsFileReq() const { return HasAttribute(JAM_FREQ); }
  bool IsRcvd() const { return HasAttribute(JAM_RCVD); }
  bool IsPriv() const { return HasAttribute(JAM_PRIV); }
  bool IsDeleted() const { return HasAttribute(JAM_DELETED); }
  bool IsEncrypted() const { return HasAttribute(JAM_ENCRYPT); }
  bool IsCompressed() const { return HasAttribute(JAM_COMPRESS); }
  bool IsEscaped() const { return HasAttribute(JAM_ESCAPED); }
  bool IsLocked() const { return HasAttribute(JAM_LOCKED); }

  ShortString<> FileName;  // directory and name, without an extension
  std::optional<platform::ReadOnlyFile> HeaderFile;
  std::optional<platform::ReadOnlyFile> IndexFile;
  std::optional<platform::ReadOnlyFile> TxtFile;
  JamHdrType Header;
  JamMsgHdrType MsgHeader;
  std::int32_t MsgCount = 0;  // index entries at the time of Init
  TextLines MsgText;
  std::int32_t MsgNo = 0;  // position of the current message

  // From the subfields; empty or zero where the current message has none.
  RecEchoMailAddr Dest;
  RecEchoMailAddr Orig;
  ShortString<65> From;
  ShortString<65> Receipient;
  ShortString<100> Subject;  // or the file's name, in a file attach or a file request
  ShortString<8> MsgDate;    // left to the caller
  ShortString<5> MsgTime;    // left to the caller
  ShortString<100> SubMsgID;
  ShortString<100> SubReplyID;
  ShortString<40> SubPID;
  ShortString<100> SubTrace;
  bool EmbinDat = false;  // there is embedded data, which is not kept
  ShortString<> SubKludge;
  ShortString<> SeenBy;
  ShortString<> Path2D;
  ShortString<> ZUTCInfo;
  ShortString<> SubFlags;

 private:
  bool HasAttribute(std::uint32_t mask) const { return (MsgHeader.Attr1 & mask) != 0; }
  void ClearSubFields();
  void ApplySubField(std::uint16_t id, std::string_view data);
};

}  // namespace orvek::jambase
