// Numbers are converted through their exact decimal expansion, so that rounding never depends on
// the locale, on printf's tie rule or on a second binary rounding.
#include "number.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "joined.h"

namespace morvane {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Every float is a multiple of 2^-149, so 149 decimals expand any of them exactly.
constexpr int exact_float_decimals = 149;

struct decimal_digits {
  std::string whole;     // no leading zeros; empty for a magnitude below 1
  std::string fraction;  // exactly as many digits as the expansion or the rounding kept
};

// A float has no more decimals than binary places after its point: printing only those keeps the
// expansion exact and spares the C library most of its digits. The exponent is read from the
// double's bits (every float is a normal double), so that no maths library is loaded for it.
int exact_decimals(double magnitude) {
  if (!std::isfinite(magnitude)) return exact_float_decimals;
  constexpr int exponent_bias = 1022;  // as frexp counts: 1.0 is 0.5 times 2 to the 1
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int exponent = magnitude == 0 ? 0 : static_cast<int>((bits >> 52) & 0x7FF) - exponent_bias;
  return std::clamp(std::numeric_limits<amount>::digits - exponent, 0, exact_float_decimals);
}

decimal_digits exact_magnitude(amount value) {
  char buffer[64 + exact_float_decimals];
  const double magnitude = std::fabs(static_cast<double>(value));
  const int decimals = exact_decimals(magnitude);
  // The C library prints the exact expansion; its point is the locale's, so the digits are
  // taken from either side of it rather than split at a '.'.
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
  const std::string_view text(buffer, static_cast<std::size_t>(length));
  const std::size_t whole_length = std::min(text.find_first_not_of("0123456789"), text.size());
  decimal_digits digits{std::string(text.substr(0, whole_length)),
                        std::string(text.substr(text.size() - static_cast<std::size_t>(decimals)))};
  digits.whole.erase(0, digits.whole.find_first_not_of('0'));
  return digits;
}

// Rounds at `decimals` places after the point (a negative count rounds to tens, hundreds...).
// The expansion is exact, so a dropped first digit of 5 or more is at least an exact half.
decimal_digits rounded(decimal_digits exact, int decimals) {
  const long whole_length = static_cast<long>(exact.whole.size());
  if (decimals >= 0) exact.fraction.resize(static_cast<std::size_t>(decimals) + 1, '0');
  std::string digits = exact.whole + exact.fraction;
  const long kept = whole_length + decimals;
  if (kept < 0) return {"", std::string(static_cast<std::size_t>(std::max(decimals, 0)), '0')};
  const bool round_up = digits[static_cast<std::size_t>(kept)] >= '5';
  digits.resize(static_cast<std::size_t>(kept));
  long point = whole_length;
  if (round_up) {
    long at = kept - 1;
    while (at >= 0 && digits[static_cast<std::size_t>(at)] == '9') {
      digits[static_cast<std::size_t>(at)] = '0';
      --at;
    }
    if (at >= 0) {
      ++digits[static_cast<std::size_t>(at)];
    } else {
      digits.insert(digits.begin(), '1');
      ++point;
    }
  }
  if (decimals < 0) digits.append(static_cast<std::size_t>(-decimals), '0');
  decimal_digits result{digits.substr(0, static_cast<std::size_t>(point)),
                        digits.substr(static_cast<std::size_t>(point))};
  result.whole.erase(0, result.whole.find_first_not_of('0'));
  return result;
}

// The decimal exponent of the first significant digit of a nonzero expansion.
long leading_exponent(const decimal_digits& exact) {
  if (!exact.whole.empty()) return static_cast<long>(exact.whole.size()) - 1;
  return -static_cast<long>(exact.fraction.find_first_not_of('0')) - 1;
}

// The value with at most 7 significant digits, never in exponent form.
std::string significant_text(amount value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return "inf";
  if (value == 0) return "0";
  const decimal_digits exact = exact_magnitude(value);
  decimal_digits shown = rounded(exact, static_cast<int>(6 - leading_exponent(exact)));
  shown.fraction.erase(shown.fraction.find_last_not_of('0') + 1);
  std::string text = shown.whole.empty() ? "0" : shown.whole;
  if (!shown.fraction.empty()) text += "." + shown.fraction;
  return text;
}

}  // namespace

std::optional<decimal_reading> read_decimal(std::string_view text) {
  std::size_t at = 0;
  const auto digits_from = [&](std::size_t from) {
    while (at < text.size() && is_digit(text[at])) ++at;
    return at - from;
  };
  if (at < text.size() && text[at] == '-') ++at;
  std::size_t digits = digits_from(at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += digits_from(at);
  }
  if (digits == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (digits_from(at) == 0) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;

  // strtod reads the point of the locale: the text is given in that form.
  std::string in_locale(text);
  const char* const point = std::localeconv()->decimal_point;
  if (const std::size_t found = in_locale.find('.'); found != std::string::npos) {
    in_locale.replace(found, 1, point);
  }
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(in_locale.c_str(), &end);
  // Like a value that underflows to nothing, one that overflows is out of range; a subnormal
  // value is still a value.
  if (std::isinf(value) || (errno == ERANGE && value == 0)) return decimal_reading{0, false};
  return decimal_reading{value, true};
}

double text_to_number(std::string_view text) {
  if (text.find(',') != std::string_view::npos) return 0;
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return 0;
  bool negative = false;
  if (text[at] == '+' || text[at] == '-') {
    negative = text[at] == '-';
    ++at;
  }
  const std::size_t start = at;
  while (at < text.size() && is_digit(text[at])) ++at;
  const std::size_t whole_end = at;
  if (at + 1 < text.size() && text[at] == '.' && is_digit(text[at + 1])) {
    ++at;
    while (at < text.size() && is_digit(text[at])) ++at;
  }
  if (at == start) return 0;

  const std::optional<decimal_reading> read = read_decimal(text.substr(start, at - start));
  double value = read ? read->value : 0;
  const double largest = std::numeric_limits<amount>::max();
  if (read && !read->in_range) {
    // Too many digits before the point overflow; only a tiny fraction underflows.
    const bool has_whole =
        text.substr(start, whole_end - start).find_first_not_of('0') != std::string_view::npos;
    value = has_whole ? largest : 0;
  }
  if (value > largest) value = largest;
  if (value == 0) return 0;
  return negative ? -value : value;
}

// Without std::round, whose one call would make every program load the maths library.
double round_to_integer(double value) {
  // From 2^52 on every double is whole already (and NaN compares false).
  if (!(std::fabs(value) < 4503599627370496.0)) return value;
  const double truncated = static_cast<double>(static_cast<long long>(value));
  // Exact: value and truncated differ by less than one and share their sign.
  const double fraction = value - truncated;
  if (fraction >= 0.5) return truncated + 1;
  if (fraction <= -0.5) return truncated - 1;
  return std::copysign(truncated, value);
}

std::string rounded_magnitude(amount value, int decimals) {
  const decimal_digits shown = rounded(exact_magnitude(value), decimals);
  std::string text = shown.whole.empty() ? "0" : shown.whole;
  if (decimals > 0) text += "." + shown.fraction;
  return text;
}

std::string number_text(amount value) {
  return joined(value < 0 ? '-' : ' ', significant_text(value), ' ');
}

std::string value_text(amount value) {
  std::string text = value < 0 ? "-" : "";
  text += significant_text(value);
  return text;
}

}  // namespace morvane
