/*
 * Runs one household's named texts through the interview's own questions, with a console that
 * answers from the cells, and turns the estimate into summary values.
 */
#include "answers_row.h"

#include "answer_names.h"
#include "estimate_run.h"
#include "estimate_summary.h"
#include "feed_console.h"
#include "number.h"
#include "summary_record.h"

namespace morvane::income {

batch::answers_outcome estimate_of_row(std::span<const std::string_view> names,
                                       std::span<const std::string> texts) {
  feed_console screen(interview_answer_names, names, texts);
  // As a freshly started program has them: no care credit rate from an earlier run.
  income_program_values values;
  batch::answers_outcome outcome;
  try {
    ask_estimate(screen, values);
  } catch (const feed_console::refusal& refused) {
    // The values and the unreached cells stay empty on this way out, since both are filled only
    // after the questions have run through.
    outcome.refused_name = refused.name;
    outcome.refusal = refused.message;
    return outcome;
  }
  const summary_record record = summary_of(values.estimate, values.last_care_credit_rate);
  outcome.values.reserve(summary_field_count);
  for (const summary_field field : summary_fields)
    outcome.values.push_back(value_text(record.*field));
  // Asked for last, because only a finished interview shows which cells it had no use for.
  for (const std::string_view name : screen.unreached()) outcome.unreached.push_back(name);
  return outcome;
}

}  // namespace morvane::income
