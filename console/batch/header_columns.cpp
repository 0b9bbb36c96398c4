/*
 * Goes through a header from left to right, looks each name up exactly among the known ones and
 * stops at the first column that is unknown or repeated. The refusal goes to `error`, with the
 * nearest known name by edit distance where there is one. Names matched before it stay in `names`,
 * so `error` has to be looked at first.
 */
#include "header_columns.h"

#include <algorithm>
#include <numeric>

#include "printable_text.h"

namespace morvane::batch {

namespace {

// A header name as a message shows it: at most this wide.
constexpr std::size_t shown_name_columns = 64;

// Levenshtein distance, one row of the table at a time.
std::size_t edits_between(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= from.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= to.size(); ++j) {
      // Kept before it is overwritten: this cell of the previous row is the diagonal of the next
      // column.
      const std::size_t above = row[j];
      row[j] =
          std::min({row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[to.size()];
}

}  // namespace

std::string_view nearest_name(std::string_view name, std::span<const std::string_view> known) {
  // A name far longer than every known one is near none, and its table would cost much.
  std::size_t longest = 0;
  for (const std::string_view candidate : known) longest = std::max(longest, candidate.size());
  // With a longest known name of 10 letters, a name of 20 is still compared and one of 21 is not.
  if (name.size() > 2 * longest) return {};
  std::string_view nearest;
  std::size_t fewest = 0;
  for (const std::string_view candidate : known) {
    const std::size_t edits = edits_between(name, candidate);
    // An empty `nearest` lets the first candidate in whatever its distance; the strict comparison
    // then keeps the earlier of two tied names.
    if (nearest.empty() || edits < fewest) {
      nearest = candidate;
      fewest = edits;
    }
  }
  return nearest;
}

header_columns columns_of_header(std::span<const std::string> header,
                                 std::span<const std::string_view> known) {
  header_columns columns;
  for (std::size_t index = 0; index < header.size(); ++index) {
    const std::string& name = header[index];
    const auto found = std::find(known.begin(), known.end(), name);
    const std::string column = "column " + std::to_string(index + 1) + " '" +
                               printable_within(name, shown_name_columns) + "'";
    if (found == known.end()) {
      const std::string_view nearest = nearest_name(name, known);
      columns.error = column + " is not an answer's name" +
                      (nearest.empty() ? "" : "; the nearest is '" + std::string(nearest) + "'");
      return columns;
    }
    if (std::find(columns.names.begin(), columns.names.end(), *found) != columns.names.end()) {
      columns.error = column + " names an answer already given a column";
      return columns;
    }
    // The view taken is the one from `known`, not the header's text, so the result lives no longer
    // than the known names' characters.
    columns.names.push_back(*found);
  }
  return columns;
}

}  // namespace morvane::batch
