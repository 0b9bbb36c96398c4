/*
 * Joins the source's answer names and the run's two numbers into one column list at compile time,
 * and finds the prompt that describes a column. The list lives for the whole program, so the span
 * handed out stays valid.
 */
#include "answer_names.h"

#include "goal_questions.h"
#include "source_choices.h"
#include "source_questions.h"

namespace morvane::withhold {

namespace {

constexpr std::array<std::string_view, source_answer_names.size() + 2> row_columns = [] {
  std::array<std::string_view, source_answer_names.size() + 2> columns{};
  for (std::size_t each = 0; each < source_answer_names.size(); ++each) {
    columns[each] = source_answer_names[each];
  }
  columns[source_answer_names.size()] = goal_tax_column;
  columns[source_answer_names.size() + 1] = accumulated_amount_column;
  return columns;
}();

}  // namespace

std::span<const std::string_view> answer_names() {
  return row_columns;
}

std::string answer_prompt(std::string_view name) {
  if (name == goal_tax_column) return "The goal: the tax needed for the year (empty or 0: none)";
  if (name == accumulated_amount_column) {
    return "The estimates accumulated before this one (empty: 0)";
  }
  // This prompt and the next depend on earlier answers, so they are built from the first choice of
  // the menu rather than found in the loop below.
  if (name == "exemptions") {
    return std::string(exemptions_question(marital_choices[0].exemption_default).asked().prompt);
  }
  if (name == "period_count") {
    const auto year = static_cast<amount>(pay_periods[0].max_periods);
    return std::string(period_count_question(year).asked().prompt);
  }
  for (const question* asked :
       {&source_name_question, &marital_status_question, &pay_period_question, &total_pay_question,
        &additional_tax_question, &accumulate_question}) {
    if (asked->name == name) return std::string(asked->prompt);
  }
  // A name that matches no column gets empty text.
  return {};
}

}  // namespace morvane::withhold
