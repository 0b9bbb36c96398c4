// A picture of a printed line held in a table's entry itself rather than pointed at: a table of
// them holds no address for the loader to fix at every start, and stays in the program file's
// read-only pages.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace morvane {

class held_picture {
 public:
  constexpr held_picture() = default;
  constexpr held_picture(std::string_view text) : size_(static_cast<std::uint8_t>(text.size())) {
    // Thrown while the table is compiled, so a picture too wide does not build.
    if (text.size() > chars_.size()) throw std::length_error("a picture wider than the line");
    std::copy(text.begin(), text.end(), chars_.begin());
  }
  constexpr std::string_view text() const { return {chars_.data(), size_}; }

 private:
  std::array<char, 80> chars_{};  // the printed line's width
  std::uint8_t size_ = 0;
};

}  // namespace morvane
