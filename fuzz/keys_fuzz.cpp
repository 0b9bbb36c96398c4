// The keys decoded from a terminal's bytes do not depend on how the bytes were split into reads:
// the same bytes arriving together or in pieces, all before the escape delay ends, give the same
// keys, and the same keys once it has ended.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "joined.h"
#include "keys.h"

using morvane::key;
using morvane::key_decoder;

namespace {

// Inputs up to this length are also tried split at every place.
constexpr std::size_t split_everywhere_up_to = 64;

const key_decoder::time_point arrival{std::chrono::seconds(1000)};

struct decoded_keys {
  std::vector<key> in_time;      // taken while every byte is still within the escape delay
  std::vector<key> after_delay;  // taken once the delay has ended
  bool operator==(const decoded_keys&) const = default;
};

decoded_keys decode(std::string_view bytes, const std::vector<std::size_t>& splits) {
  key_decoder decoder;
  decoded_keys keys;
  std::size_t from = 0;
  for (std::size_t index = 0; index <= splits.size(); ++index) {
    const std::size_t to = index < splits.size() ? splits[index] : bytes.size();
    decoder.feed(bytes.substr(from, to - from), arrival);
    from = to;
    while (const std::optional<key> pressed = decoder.take(arrival)) {
      keys.in_time.push_back(*pressed);
      // Every key comes from at least one byte.
      FUZZ_CHECK(keys.in_time.size() <= from);
    }
  }
  const key_decoder::time_point later = arrival + key_decoder::escape_delay;
  while (const std::optional<key> pressed = decoder.take(later)) {
    keys.after_delay.push_back(*pressed);
    FUZZ_CHECK(keys.in_time.size() + keys.after_delay.size() <= bytes.size());
  }
  // Once the delay has ended no byte is held back.
  FUZZ_CHECK(!decoder.deadline().has_value());
  return keys;
}

std::string shown(const std::vector<key>& keys) {
  std::string text;
  for (const key& pressed : keys) {
    text += " {" + std::to_string(static_cast<int>(pressed.kind)) + "," +
            std::to_string(static_cast<int>(pressed.code)) + "}";
  }
  return text;
}

std::string difference(std::string_view bytes, const std::vector<std::size_t>& splits,
                       const decoded_keys& whole, const decoded_keys& pieces) {
  std::string text = "bytes:";
  for (const char byte : bytes) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>(byte));
    text += hex;
  }
  text += "\nreads end at:";
  for (const std::size_t split : splits) text += morvane::joined(" ", std::to_string(split));
  text += "\nin one read:" + shown(whole.in_time) + " | later:" + shown(whole.after_delay);
  text += "\nin pieces:  " + shown(pieces.in_time) + " | later:" + shown(pieces.after_delay);
  return text;
}

void check_split(std::string_view bytes, const std::vector<std::size_t>& splits,
                 const decoded_keys& whole) {
  const decoded_keys pieces = decode(bytes, splits);
  FUZZ_CHECK_OR_SHOW(pieces == whole, difference(bytes, splits, whole, pieces));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const decoded_keys whole = decode(bytes, {});
  if (size < 2) return 0;

  std::vector<std::size_t> every_byte;
  for (std::size_t at = 1; at < size; ++at) every_byte.push_back(at);
  check_split(bytes, every_byte, whole);

  if (size <= split_everywhere_up_to) {
    for (std::size_t at = 1; at < size; ++at) check_split(bytes, {at}, whole);
  } else {
    // A few places, picked by the last bytes, so that the fuzzer can steer them.
    std::vector<std::size_t> places;
    for (std::size_t index = 1; index <= 3; ++index) {
      const std::size_t place = data[size - index] * size / 256;
      if (place > 0) places.push_back(place);
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    check_split(bytes, places, whole);
  }
  return 0;
}
