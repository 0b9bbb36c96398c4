// The names of a row of answers for one income source: the first form's questions, in the order
// they are asked, then the two numbers of the run the row stands in.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace morvane::withhold {

// Each question of the first form has one of these for its `name`.
inline constexpr std::array<std::string_view, 8> source_answer_names{
    "source_name", "marital_status", "exemptions",   "pay_period",
    "total_pay",   "additional_tax", "period_count", "accumulate"};

inline constexpr std::string_view goal_tax_column = "goal_tax";
inline constexpr std::string_view accumulated_amount_column = "accumulated_amount";

// Every column a row may have: the source's answers, then the goal and the amount accumulated.
std::span<const std::string_view> answer_names();

// What a column holds: the prompt of its question as the interview shows it (for a pay period
// and marital status of the first choice), or what the number is.
std::string answer_prompt(std::string_view name);

}  // namespace morvane::withhold
