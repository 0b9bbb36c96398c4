// The questions of the filing section: filing status, age and blindness, dependents and the
// company pension plan.
#pragma once

#include <array>
#include <string_view>

#include "estimate_values.h"
#include "question_entry.h"

namespace morvane::income {

extern const question_entry filing_status_question;
extern const std::array<std::string_view, 5> filing_status_list;
inline constexpr std::string_view filing_status_refusal =
    "Please enter the MENU number that matches your filing status!";

// Which answers to an age or blindness question count as yes.
enum class yes_rule {
  spelled_yes,     // only the spellings of yes
  not_spelled_no,  // every answer but the empty one and the spellings of no
};

struct allowance_question {
  question_entry asked;
  yes_rule counts_as_yes;
  amount filing_values::*allowance;  // set when the answer counts as yes
};

// Asked on a joint return: age and blindness of both spouses.
extern const std::array<allowance_question, 4> joint_allowance_questions;
// Asked on every other return: the taxpayer's age and blindness.
extern const std::array<allowance_question, 2> other_allowance_questions;

// The dependents question; its help differs on a joint return.
extern const question_entry joint_dependents_question;
extern const question_entry other_dependents_question;
extern const std::array<std::string_view, 3> dependents_warning;

// The pension question for a married couple, and for everyone else.
extern const question_entry couple_pension_question;
extern const question_entry pension_question;

}  // namespace morvane::income
