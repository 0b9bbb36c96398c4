// The 1987 social security figures: the wage base, and the rates on earnings up to it.
#pragma once

#include "amount.h"

namespace morvane::income {

inline constexpr amount ss_wage_base = 43800;
inline constexpr amount self_employment_rate = 0.123f;
inline constexpr amount employee_ss_rate = 0.0715f;

}  // namespace morvane::income
