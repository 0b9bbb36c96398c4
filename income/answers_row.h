// One household's estimate from the texts a user would type at the interview's questions, each
// named by its answer: the same path as the interview, without a screen.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "answers_file.h"

namespace morvane::income {

// The names of the interview's answers, in the order the interview first reaches them.
std::span<const std::string_view> answer_names();

// The prompt of a named answer as row 12 shows it (of two wordings, the first the tables hold);
// empty for a name that is not an answer's.
std::string_view answer_prompt(std::string_view name);

// `texts[i]` is the text typed for `names[i]`; a name left out, or without a text, is the empty
// answer, and of a name given twice the first cell counts. The values are the 59 of the summary
// record, each in the text the summary file stores it in. An answer the interview would refuse,
// or a "?" where the question has help (one cell cannot answer after the help), refuses the row
// with the interview's own message, its lines joined by a space. The unreached cells are those
// given, not empty, for a question the household's answers never reach, or under a name that is
// no answer's. Each call is one estimate run of a freshly started program. Safe to call from
// several threads at once.
batch::answers_outcome estimate_of_row(std::span<const std::string_view> names,
                                       std::span<const std::string> texts);

}  // namespace morvane::income
