// Any picture with any values formats without failing, and its fields keep their widths.
//
// Input: a count of values, then each value (a kind byte, then four bytes of a float, or up to 31
// bytes of text whose length the kind byte holds), then the picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "picture.h"

using morvane::amount;
using morvane::format_picture;
using morvane::picture_value;

namespace {

struct input_reader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;

  std::uint8_t next_byte() { return at < size ? data[at++] : 0; }
  std::string next_text(std::size_t length) {
    length = std::min(length, size - at);
    std::string text(reinterpret_cast<const char*>(data + at), length);
    at += length;
    return text;
  }
};

std::size_t text_length_of(const std::vector<picture_value>& values) {
  std::size_t length = 0;
  for (const picture_value& value : values) {
    if (const std::string* text = std::get_if<std::string>(&value)) length += text->size();
  }
  return length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  input_reader input{data, size};
  std::vector<picture_value> values;
  const std::size_t count = input.next_byte() % 16u;
  for (std::size_t index = 0; index < count; ++index) {
    const std::uint8_t kind = input.next_byte();
    if (kind % 2 == 0) {
      const std::string bits = input.next_text(sizeof(amount));
      amount number = 0;
      std::memcpy(&number, bits.data(), bits.size());
      values.emplace_back(number);
    } else {
      values.emplace_back(input.next_text(kind / 2u % 32u));
    }
  }
  const std::string picture = input.next_text(size - input.at);

  const std::string output = format_picture(picture, values);
  // Fields are no wider than the picture characters they take, "&" aside.
  FUZZ_CHECK(output.size() <= picture.size() + text_length_of(values));
  if (picture.find_first_of("#&\\") == std::string::npos) FUZZ_CHECK(output == picture);

  // With a value for every field, a picture without "&" gives a text of its own width.
  if (picture.find('&') == std::string::npos) {
    const auto fields = static_cast<std::size_t>(std::count(picture.begin(), picture.end(), '#') +
                                                 std::count(picture.begin(), picture.end(), '\\'));
    std::vector<picture_value> enough = values;
    if (enough.empty()) enough.emplace_back(amount{0});
    for (std::size_t index = 0; enough.size() < fields; ++index) {
      const picture_value again = enough[index];
      enough.push_back(again);
    }
    FUZZ_CHECK(format_picture(picture, enough).size() == picture.size());
  }
  return 0;
}
