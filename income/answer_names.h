// The names of the interview's answers, by which a row of answers gives each question its text.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace morvane::income {

inline constexpr std::size_t answer_count = 78;

// In the order the interview first reaches them; each question table's `name` is one of these.
extern const std::array<std::string_view, answer_count> interview_answer_names;

// The place of a name in interview_answer_names, looked for from `from` on and then from the
// start: the interview asks its questions in this order, so the next is found at once.
std::optional<std::size_t> answer_number(std::string_view name, std::size_t from = 0);

}  // namespace morvane::income
