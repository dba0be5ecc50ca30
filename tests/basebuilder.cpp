/*
 * Builds the three files of a message base as strings in memory, which reach the disk only through
 * Save. The constructor lays down the base header and passes its messages to Add. Add links the
 * files: an index entry in jdx gives the place of a header in jhr, which gives the place of a text
 * in jdt.
 */
#include "tests/basebuilder.h"

#include <utility>

#include "tests/files.h"

namespace orvek::test {
namespace {

constexpr std::int64_t kSignature = 0x004D414A;
constexpr std::int64_t kNoCrc = -1;

void Append32(std::string& bytes, std::initializer_list<std::int64_t> values) {
  for (const std::int64_t value : values) {
    bytes.append(4, '\0');
    Put32(bytes, bytes.size() - 4, value);
  }
}

}  // namespace

Message Letter(std::string from, std::string to, std::string subject, std::string text) {
  return {.subfields = {{2, std::move(from)}, {3, std::move(to)}, {6, std::move(subject)}},
          .text = std::move(text)};
}

void Put32(std::string& bytes, std::size_t offset, std::int64_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<char>(value >> (8 * i));
}

BaseImage::BaseImage(const std::vector<Message>& messages, std::int32_t created) {
  Append32(jhr, {kSignature, created, /*ModCounter*/ 0, /*ActiveMsgs*/ 0, kNoCrc, /*first*/ 1});
  // The fields above take 24 bytes and zeros fill the rest, so the first message header starts at
  // 1024.
  jhr.resize(1024);
  for (const Message& message : messages) Add(message);
}

std::size_t BaseImage::Add(const Message& message) {
  std::string subfields;
  for (const SubField& subfield : message.subfields) {
    Append32(subfields, {subfield.id, subfield.claimed_length.value_or(std::ssize(subfield.data))});
    subfields += subfield.data;
  }

  const std::size_t offset = jhr.size();
  // The size of jhr is the new header's offset only until that header is appended.
  Append32(jdx, {kNoCrc, std::ssize(jhr)});
  // An entry takes 8 bytes, so numbers count from 1: with 16 bytes of index this is message 2.
  const std::int64_t number = std::ssize(jdx) / 8;
  Put32(jhr, kActiveMsgsAt, number);

  Append32(jhr, {kSignature, /*Rev*/ 1, std::ssize(subfields), /*TimesRead*/ 0, kNoCrc, kNoCrc});
  Append32(jhr, {message.reply_to, 0, 0, message.written, message.written, message.written});
  // The size of jdt is the text's offset, so the text itself must be appended later.
  Append32(jhr, {number, message.attributes, 0, std::ssize(jdt), std::ssize(message.text)});
  Append32(jhr, {kNoCrc, /*Cost*/ 0});
  jhr += subfields;
  jdt += message.text;
  return offset;
}

void BaseImage::SetHdrLoc(std::size_t position, std::int64_t offset) {
  Put32(jdx, position * 8 + 4, offset);
}

void BaseImage::Save(const std::string& name) const {
  WriteFile(name + ".jhr", jhr);
  WriteFile(name + ".jdx", jdx);
  WriteFile(name + ".jdt", jdt);
}

}  // namespace orvek::test
