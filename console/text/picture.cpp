// A picture is read in one pass from the left: a field is recognised where it starts, and every
// character that no field takes is a literal.
#include "picture.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "number.h"

namespace morvane {

namespace {

struct digit_field {
  std::size_t width = 0;  // the positions before the trailing "-"
  int decimals = 0;
  bool grouped = false;
  bool trailing_minus = false;
};

// What the picture holds at one place: a field, or a literal of one character.
struct field_reading {
  enum class kind { literal, digits, text, whole_text };
  kind what = kind::literal;
  std::size_t length = 1;  // picture characters taken
  digit_field digits;
};

field_reading read_digit_field(std::string_view picture, std::size_t at) {
  const std::size_t start = at;
  std::size_t last_hash = at;
  while (at < picture.size() && (picture[at] == '#' || picture[at] == ',')) {
    if (picture[at] == '#') last_hash = at;
    ++at;
  }
  // A comma after the last "#" is not between two of them, so it is a literal.
  at = last_hash + 1;
  field_reading field{field_reading::kind::digits, 0, {}};
  field.digits.grouped = picture.substr(start, at - start).find(',') != std::string_view::npos;
  field.digits.width = at - start;
  if (at + 1 < picture.size() && picture[at] == '.' && picture[at + 1] == '#') {
    ++at;
    while (at < picture.size() && picture[at] == '#') {
      ++field.digits.decimals;
      ++at;
    }
    field.digits.width += 1 + static_cast<std::size_t>(field.digits.decimals);
  }
  if (at < picture.size() && picture[at] == '-') {
    field.digits.trailing_minus = true;
    ++at;
  }
  field.length = at - start;
  return field;
}

field_reading read_field(std::string_view picture, std::size_t at) {
  switch (picture[at]) {
    case '#':
      return read_digit_field(picture, at);
    case '&':
      return {field_reading::kind::whole_text, 1, {}};
    case '\\': {
      const std::size_t closing = picture.find_first_not_of(' ', at + 1);
      if (closing != std::string_view::npos && picture[closing] == '\\') {
        return {field_reading::kind::text, closing - at + 1, {}};
      }
      return {};
    }
    default:
      return {};
  }
}

std::string format_digits(const digit_field& field, amount value) {
  const std::string overflow(field.width + (field.trailing_minus ? 1 : 0), '*');
  if (!std::isfinite(value)) return overflow;
  std::string digits = rounded_magnitude(value, field.decimals);
  // A value that rounds to zero is shown without a sign.
  const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
  if (field.grouped) digits = with_thousands_commas(digits);
  if (negative && !field.trailing_minus) digits.insert(digits.begin(), '-');
  if (digits.size() > field.width) return overflow;
  std::string text(field.width - digits.size(), ' ');
  text += digits;
  if (field.trailing_minus) text += negative ? '-' : ' ';
  return text;
}

// A value of the wrong kind for its field stands for 0 or for the empty text.
amount number_of(const picture_value& value) {
  const amount* number = std::get_if<amount>(&value);
  return number ? *number : 0.0f;
}

std::string text_of(const picture_value& value) {
  const std::string* text = std::get_if<std::string>(&value);
  return text ? *text : std::string();
}

}  // namespace

std::string with_thousands_commas(const std::string& magnitude) {
  const std::size_t point = magnitude.find('.');
  const std::size_t whole_length = point == std::string::npos ? magnitude.size() : point;
  std::string grouped;
  for (std::size_t at = 0; at < whole_length; ++at) {
    if (at > 0 && (whole_length - at) % 3 == 0) grouped += ',';
    grouped += magnitude[at];
  }
  return grouped + magnitude.substr(whole_length);
}

std::string format_picture(std::string_view picture, const std::vector<picture_value>& values) {
  std::string output;
  std::size_t next_value = 0;
  std::size_t at = 0;
  while (at < picture.size()) {
    const field_reading field = read_field(picture, at);
    if (field.what == field_reading::kind::literal) {
      output += picture[at];
    } else {
      if (next_value == values.size()) break;
      const picture_value& value = values[next_value++];
      switch (field.what) {
        case field_reading::kind::digits:
          output += format_digits(field.digits, number_of(value));
          break;
        case field_reading::kind::text: {
          std::string text = text_of(value);
          text.resize(field.length, ' ');
          output += text;
          break;
        }
        case field_reading::kind::whole_text:
          output += text_of(value);
          break;
        case field_reading::kind::literal:
          break;
      }
    }
    at += field.length;
  }
  return output;
}

}  // namespace morvane
