// Any text typed as an answer converts to a finite amount, and the texts the suite shows for that
// amount read back as it.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "number.h"

using morvane::amount;
using morvane::text_to_number;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Read in place, so that a sanitizer sees a read past the text's end.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = text_to_number(text);
  FUZZ_CHECK(std::isfinite(value) && std::fabs(value) <= FLT_MAX);
  if (text.find(',') != std::string_view::npos) FUZZ_CHECK(value == 0);

  const std::string text_copy(text);
  FUZZ_CHECK(text_to_number(" " + text_copy) == value);
  if (!text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) {
    FUZZ_CHECK(text_to_number("-" + text_copy) == -value);
  }

  // The shown forms keep 7 significant digits: within one part in a million of the amount.
  const auto stored = static_cast<amount>(value);
  const double shown = text_to_number(morvane::value_text(stored));
  FUZZ_CHECK(std::fabs(shown - static_cast<double>(stored)) <=
             1e-6 * std::fabs(static_cast<double>(stored)));
  FUZZ_CHECK(text_to_number(morvane::number_text(stored)) == shown);
  return 0;
}
