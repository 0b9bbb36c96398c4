/*
 * Runs one row of typed texts through the same question, computation and accumulate steps as the
 * interview, with a feed console giving the answers. The goal and the earlier accumulated amount
 * are taken out of the row first, because they start the run's totals and answer no question. The
 * steps fill the source, estimate and totals in turn, and these become the output cells. A refused
 * answer leaves by exception and ends the row without values.
 */
#include "answers_row.h"

#include <optional>
#include <vector>

#include "accumulation.h"
#include "answer_names.h"
#include "extra_for_goal.h"
#include "extra_for_goal_line.h"
#include "feed_console.h"
#include "goal_percentages.h"
#include "income_source.h"
#include "number.h"
#include "run_totals.h"
#include "source_entry.h"
#include "value_lines.h"
#include "withholding_computation.h"
#include "withholding_goal.h"

namespace morvane::withhold {

namespace {

// The row's cells split into the source's answers and the two numbers of the run.
struct split_row {
  // Kept in step with texts: the same index is one name and its answer.
  std::vector<std::string_view> names;
  std::vector<std::string> texts;
  // Points into the caller's texts, which must outlive the split row; null means the row has no
  // such column. The same holds for the accumulated amount.
  const std::string* goal_tax = nullptr;
  const std::string* accumulated_amount = nullptr;
};

split_row split(std::span<const std::string_view> names, std::span<const std::string> texts) {
  split_row row;
  // Stops at the shorter list, so a name without a text is treated like a name left out.
  for (std::size_t cell = 0; cell < names.size() && cell < texts.size(); ++cell) {
    if (names[cell] == goal_tax_column) {
      // Only the first cell is kept, so a later goal_tax cell is ignored, even one that is not a
      // number.
      if (!row.goal_tax) row.goal_tax = &texts[cell];
    } else if (names[cell] == accumulated_amount_column) {
      if (!row.accumulated_amount) row.accumulated_amount = &texts[cell];
    } else {
      row.names.push_back(names[cell]);
      row.texts.push_back(texts[cell]);
    }
  }
  return row;
}

// The number of a cell as a stored file holds it; empty or missing: 0.
std::optional<amount> number_of(const std::string* cell) {
  // Only a cell with text in it can be refused; a missing column and an empty cell both start the
  // run from 0.
  if (!cell || cell->empty()) return amount{0};
  return number_in(field{*cell, false});
}

std::string percent_cell(bool shown, amount percent) {
  // An empty cell means there is no percent to show, which keeps it apart from a share of 0.
  return shown && fits_percent_picture(percent) ? value_text(percent) : std::string();
}

// The extra the help tells over the row's paydays, with what was accumulated before; none
// without a goal.
std::optional<rules::extra_for_goal> extra_for_goal_over_paydays(const income_source& source,
                                                                 const run_totals& before) {
  // Without a goal both goal cells of the row stay empty, and the accumulate question gets no goal
  // line.
  if (!rules::has_goal(before.goal_tax)) return std::nullopt;
  return rules::extra_for_goal_of(source.criteria, source.criteria.period_count,
                                  before.accumulated_amount, before.goal_tax);
}

// The extra told, and the paydays it is told over.
std::array<std::string, 2> extra_for_goal_cells(const income_source& source,
                                                const std::optional<rules::extra_for_goal>& found) {
  if (!found) return {};
  std::string extra;
  // Any outcome other than these two leaves the extra empty while the paydays are still given, so
  // a reader can tell a goal that cannot be met from having no goal, where both cells are empty.
  if (found->outcome == rules::goal_extra::needed) extra = value_text(found->extra);
  if (found->outcome == rules::goal_extra::none_needed) extra = value_text(0);
  return {extra, value_text(source.criteria.period_count)};
}

std::vector<std::string> values_of(const income_source& source,
                                   const rules::withholding_result& estimate,
                                   const run_totals& totals,
                                   const std::optional<rules::extra_for_goal>& found) {
  const bool shown = shows_goal_percentages(totals.goal_tax, estimate.period_percent);
  const bool accumulated_shown = shows_accumulated_percent(totals.goal_tax, estimate.period_percent,
                                                           totals.accumulated_amount);
  const std::array<std::string, 2> goal_extra = extra_for_goal_cells(source, found);
  // The order must match estimate_column_names, since cells are tied to their columns by position
  // alone.
  return {source.name,
          value_text(estimate.allowance_amount),
          value_text(estimate.taxable_wages),
          value_text(estimate.regular_withholding),
          value_text(source.criteria.extra_requested),
          value_text(estimate.extra_tax),
          value_text(estimate.total_withholding),
          value_text(estimate.total_times_periods),
          percent_cell(shown, estimate.period_percent),
          value_text(totals.accumulated_amount),
          percent_cell(accumulated_shown,
                       accumulated_shown
                           ? rules::percent_of_goal(totals.accumulated_amount, totals.goal_tax)
                           : amount{0}),
          goal_extra[0],
          goal_extra[1]};
}

}  // namespace

batch::answers_outcome estimate_of_row(std::span<const std::string_view> names,
                                       std::span<const std::string> texts) {
  const split_row row = split(names, texts);
  batch::answers_outcome outcome;
  const std::optional<amount> goal_tax = number_of(row.goal_tax);
  const std::optional<amount> accumulated = number_of(row.accumulated_amount);
  // Both numbers are checked before any question is asked, so a bad goal is reported even if an
  // answer would be refused too.
  if (!goal_tax || !accumulated) {
    // When both are bad the goal is the one named.
    outcome.refused_name = goal_tax ? accumulated_amount_column : goal_tax_column;
    // The pointer cannot be null here: number_of gives 0 for a missing cell, so only a cell that
    // exists is refused.
    outcome.refusal =
        "'" + *(goal_tax ? row.accumulated_amount : row.goal_tax) + "' is not a number";
    return outcome;
  }
  feed_console screen(source_answer_names, row.names, row.texts);
  income_source source;
  run_totals totals{*goal_tax, *accumulated, false};
  try {
    ask_first_form(screen, source, totals);
    const rules::withholding_result estimate = compute_withholding(screen, source, *goal_tax);
    // Must come before ask_accumulate, which may add this estimate to the totals. With 1200
    // accumulated before, the extra is worked out against 1200, not against 1200 plus the row's
    // own total.
    const std::optional<rules::extra_for_goal> found = extra_for_goal_over_paydays(source, totals);
    ask_accumulate(screen, totals, estimate,
                   found ? extra_for_goal_line(*found, source.criteria.period_count) : "");
    // Read after the accumulate question, so the accumulated amount and its share include this
    // estimate when the answer was yes. Being the last step of the try block, it also leaves
    // values empty on a refusal.
    outcome.values = values_of(source, estimate, totals, found);
  } catch (const feed_console::refusal& refused) {
    outcome.refused_name = refused.name;
    outcome.refusal = refused.message;
    return outcome;
  }
  // Names whose question never came up, such as period_count with annual pay. They do not refuse
  // the row; the caller learns of them beside the values.
  outcome.unreached = screen.unreached();
  return outcome;
}

}  // namespace morvane::withhold
