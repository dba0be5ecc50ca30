#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvek {

inline constexpr std::size_t kMaxShortString = 255;

template <typename T>
concept Text = std::convertible_to<const T&, std::string_view>;

// A string of at most `Capacity` bytes, stored in place behind its length byte. Whatever does not
// fit is dropped from the end, silently. Any byte may occur in it, zero included.
template <std::size_t Capacity = kMaxShortString>
class ShortString {
  static_assert(Capacity <= kMaxShortString);

 public:
  constexpr ShortString() = default;
  constexpr ShortString(const Text auto& text) { Append(text); }

  // `text` may be a part of this string.
  ShortString& operator=(const Text auto& text) {
    const std::string_view kept = std::string_view(text).substr(0, Capacity);
    std::char_traits<char>::move(begin(), kept.data(), kept.size());
    length_ = static_cast<std::uint8_t>(kept.size());
    return *this;
  }

  constexpr void Append(std::string_view text) {
    const std::size_t count = std::min(text.size(), Capacity - size());
    std::copy_n(text.data(), count, end());
    length_ = static_cast<std::uint8_t>(length_ + count);
  }

  constexpr void Append(std::size_t count, char fill) {
    count = std::min(count, Capacity - size());
    std::fill_n(end(), count, fill);
    length_ = static_cast<std::uint8_t>(length_ + count);
  }

  constexpr void clear() { length_ = 0; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr std::size_t size() const { return length_; }

  constexpr char* begin() { return chars_.data(); }
  constexpr char* end() { return begin() + length_; }
  constexpr const char* begin() const { return chars_.data(); }
  constexpr const char* end() const { return begin() + length_; }

  constexpr std::string_view view() const { return {begin(), size()}; }
  constexpr operator std::string_view() const { return view(); }

  // Up to `count` characters from index `start` on; empty if the string ends before `start`.
  constexpr std::string_view Slice(std::size_t start, std::size_t count = Capacity) const {
    return view().substr(std::min(start, size()), count);
  }

  constexpr bool operator==(const Text auto& other) const {
    return view() == std::string_view(other);
  }

 private:
  std::uint8_t length_ = 0;
  std::array<char, Capacity> chars_{};
};

// The first 255 characters of all the pieces, one after another.
constexpr ShortString<> Join(const Text auto&... pieces) {
  ShortString<> joined;
  (joined.Append(pieces), ...);
  return joined;
}

}  // namespace orvek
