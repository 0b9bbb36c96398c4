// Writing values as one line of a file, and reading them back one at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "amount.h"
#include "file_value.h"

namespace morvane {

// Where the values of an input file stand between reads.
struct read_position {
  std::size_t at = 0;
  bool after_comma = false;  // a field follows even if the line or the file ends
};

struct field {
  std::string text;
  bool quoted = false;
};

// The next value of the file, or nothing when no value is left. Lines that hold no value are
// passed over; after a comma there is always a value, if only an empty one.
std::optional<field> next_field(std::string_view text, read_position& position);
// The number a value holds, or nothing when it holds none (a text, or digits with other
// characters). The texts value_text gives the infinities and NaN read as those.
std::optional<amount> number_in(const field& value);
// The values as write_values writes them, line end included.
std::string values_line(const std::vector<file_value>& values);

}  // namespace morvane
