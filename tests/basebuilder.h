// Makes message bases for the tests, the sample, the fuzzers and the benchmark. It shares no
// encoding with the reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvek::test {

// Offsets of the 32-bit fields that tests spoil, in the base header and in a message header.
inline constexpr std::size_t kActiveMsgsAt = 12;
inline constexpr std::size_t kSubfieldLenAt = 8;
inline constexpr std::size_t kTextOfsAt = 60;
inline constexpr std::size_t kTextLenAt = 64;

struct SubField {
  std::uint32_t id = 0;  // both words
  std::string data{};
  std::optional<std::int32_t> claimed_length{};  // in place of the true one
};

struct Message {
  std::vector<SubField> subfields{};
  std::string text{};
  std::uint32_t attributes = 0;
  std::int32_t written = 0;
  std::int32_t reply_to = 0;
};

Message Letter(std::string from, std::string to, std::string subject, std::string text = "");

// Overwrites four bytes with a little-endian number.
void Put32(std::string& bytes, std::size_t offset, std::int64_t value);

// The bytes of a base's three files: sound as built, and open to being spoilt.
struct BaseImage {
  explicit BaseImage(const std::vector<Message>& messages = {}, std::int32_t created = 0);

  // Appends an active message and gives the offset of its header.
  std::size_t Add(const Message& message);

  void SetHdrLoc(std::size_t position, std::int64_t offset);

  // Writes name.jhr, name.jdx and name.jdt.
  void Save(const std::string& name = "base") const;

  std::string jhr;
  std::string jdx;
  std::string jdt;
};

}  // namespace orvek::test
