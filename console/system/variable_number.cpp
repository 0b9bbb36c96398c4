/*
 * Accepts text only if from_chars reads all of it as one number within the range, ends included;
 * empty text, "12x", "+5" or an overflow gives nothing.
 */
#include "variable_number.h"

#include <charconv>
#include <system_error>

namespace morvane {

std::optional<long long> number_in_range(std::string_view text, long long lowest,
                                         long long highest) {
  long long number = 0;
  const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (failure != std::errc{} || stop != text.data() + text.size() || number < lowest ||
      number > highest) {
    return std::nullopt;
  }
  return number;
}

}  // namespace morvane
