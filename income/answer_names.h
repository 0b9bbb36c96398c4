// The names of the interview's answers, by which a row of answers gives each question its text.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace morvane::income {

inline constexpr std::size_t answer_count = 78;

// In the order the interview first reaches them; each question table's `name` is one of these.
extern const std::array<std::string_view, answer_count> interview_answer_names;

}  // namespace morvane::income
