// One household's estimate from the texts a user would type at the interview's questions, each
// named by its answer: the same path as the interview, without a screen.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::income {

// The names of the interview's answers, in the order the interview first reaches them.
std::span<const std::string_view> answer_names();

// The prompt of a named answer as row 12 shows it (of two wordings, the first the tables hold);
// empty for a name that is not an answer's.
std::string_view answer_prompt(std::string_view name);

// A cell given, not empty, for a question that the household's answers never reach, or under a
// name that is no answer's; the name points into answer_names(), or into the row's `names` for
// a name that is no answer's.
struct unreached_answer {
  std::string_view name;
};

struct row_outcome {
  // The 59 values of the summary record, each in the text the summary file stores it in; empty
  // when the row is refused.
  std::vector<std::string> values;
  // Set when the interview would refuse an answer: its name and the interview's own message, its
  // lines joined by a space. A "?" where the question has help is refused too: one cell cannot
  // answer after the help. No values and no unreached cells then.
  std::string refused_name;
  std::string refusal;
  std::vector<unreached_answer> unreached;
};

// `texts[i]` is the text typed for `names[i]`; a name left out, or without a text, is the empty
// answer, and of a name given twice the first cell counts. Each call is one estimate run of a
// freshly started program. Safe to call from several threads at once.
row_outcome estimate_of_row(std::span<const std::string_view> names,
                            std::span<const std::string> texts);

}  // namespace morvane::income
