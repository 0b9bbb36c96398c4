// Which questions of an estimate the law reaches: the interview asks them, and the estimate
// counts their answers, only where these say so.
#pragma once

#include "amount.h"
#include "estimate_answers.h"
#include "filing_status.h"

namespace morvane::rules {

// The spouse's age and blindness, IRAs, self-employment, tips and excess social security.
bool spouse_questions_reached(filing_status status);

// Benefits received are taxed in part, which adjusts total income.
bool benefits_taxed(amount social_security_benefits);

bool casualty_events_reached(amount casualty_losses);

bool self_employment_reached(const income_answers& income);

bool social_security_wages_reached(amount self_employment_earnings);

bool tips_other_income_reached(amount unreported_tips);

// The earned income credit needs a child at home only once the status, the adjusted gross income
// and the earned income allow it.
bool dependent_child_reached(filing_status status, amount adjusted_gross_income,
                             amount earned_income);

}  // namespace morvane::rules
