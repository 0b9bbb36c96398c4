// The text form of values in the suite's files: a line of comma-separated values, texts between
// double quotes and numbers as number_text writes them ("inf", "-inf" and "nan" included); read
// back value by value whatever lines they stand on. A read position is all the state a reader keeps
// between reads.
#include "value_lines.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "line_end.h"
#include "number.h"

namespace morvane {

namespace {

bool is_blank(char character) {
  return character == ' ' || character == '\t';
}

std::size_t line_end_length(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  if (text[at] == '\n') return 1;
  if (text[at] == '\r') return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
  return 0;
}

bool ends_field(std::string_view text, std::size_t at) {
  return at >= text.size() || text[at] == ',' || line_end_length(text, at) > 0;
}

}  // namespace

std::optional<field> next_field(std::string_view text, read_position& position) {
  std::size_t at = position.at;
  if (!position.after_comma) {
    for (;;) {
      while (at < text.size() && is_blank(text[at])) ++at;
      const std::size_t ending = line_end_length(text, at);
      if (ending == 0) break;
      at += ending;
    }
    if (at >= text.size()) return std::nullopt;
  }
  while (at < text.size() && is_blank(text[at])) ++at;
  field value;
  if (at < text.size() && text[at] == '"') {
    const std::size_t start = ++at;
    while (at < text.size() && text[at] != '"' && line_end_length(text, at) == 0) ++at;
    value.text = text.substr(start, at - start);
    value.quoted = true;
    // What follows the closing quote up to the separator is no part of the value.
    while (!ends_field(text, at)) ++at;
  } else {
    const std::size_t start = at;
    while (!ends_field(text, at)) ++at;
    std::size_t end = at;
    while (end > start && is_blank(text[end - 1])) --end;
    value.text = text.substr(start, end - start);
  }
  position.after_comma = at < text.size() && text[at] == ',';
  position.at = position.after_comma ? at + 1 : at + line_end_length(text, at);
  return value;
}

std::optional<amount> number_in(const field& value) {
  if (value.quoted) return std::nullopt;
  std::string_view digits = value.text;
  if (digits.empty()) return 0.0f;
  // The infinities and NaN that a sum may reach read back from the texts written for them.
  constexpr amount infinity = std::numeric_limits<amount>::infinity();
  for (const amount no_number : {infinity, -infinity, std::numeric_limits<amount>::quiet_NaN()}) {
    if (digits == value_text(no_number)) return no_number;
  }
  if (digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return std::nullopt;
  }
  const std::optional<decimal_reading> number = read_decimal(digits);
  if (!number || !number->in_range || std::fabs(number->value) > FLT_MAX) return std::nullopt;
  return static_cast<amount>(number->value);
}

std::string values_line(const std::vector<file_value>& values) {
  std::string line;
  for (std::size_t index = 0; index < values.size(); ++index) {
    const file_value& value = values[index];
    if (index > 0) line += ',';
    if (const std::string* text = std::get_if<std::string>(&value)) {
      // The format has no way to hold a double quote inside a text.
      std::string kept = *text;
      std::replace(kept.begin(), kept.end(), '"', '\'');
      line += '"' + kept + '"';
    } else {
      line += value_text(std::get<amount>(value));
    }
  }
  return line += line_end;
}

}  // namespace morvane
