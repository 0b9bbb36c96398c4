// One estimate of one income source from the texts a user would type at the first form of the
// questions, each named by its answer, against a goal and an amount accumulated before it: the
// same path as the estimator, without a screen.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "answers_file.h"

namespace morvane::withhold {

// The columns of the output, in order.
inline constexpr std::array<std::string_view, 13> estimate_column_names{
    "source_name",           "allowance_amount",   "taxable_wages",       "regular_withholding",
    "extra_requested",       "extra_tax",          "total_withholding",   "total_times_periods",
    "period_percent",        "accumulated_amount", "accumulated_percent", "extra_for_goal",
    "extra_for_goal_paydays"};

// `texts[i]` is the text typed for `names[i]`; a name left out, or without a text, is the empty
// answer, and of a name given twice the first cell counts. A refused answer, or a "?" where the
// question has help, refuses the row with the estimator's own message. Safe to call from several
// threads at once.
batch::answers_outcome estimate_of_row(std::span<const std::string_view> names,
                                       std::span<const std::string> texts);

}  // namespace morvane::withhold
