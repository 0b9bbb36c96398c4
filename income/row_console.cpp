#include "row_console.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace morvane::income {

namespace {

// "?" shows a help paragraph and asks again: one cell cannot answer after it.
constexpr std::string_view help_asked = "\"?\" asks for this question's help; it is no answer.";

}  // namespace

row_console::row_console(std::span<const std::string_view> names,
                         std::span<const std::string> texts) {
  const std::size_t given = std::min(names.size(), texts.size());
  std::size_t next = 0;  // a row's names stand, as a rule, in the interview's order
  for (std::size_t cell = 0; cell < given; ++cell) {
    const std::optional<std::size_t> number = answer_number(names[cell], next);
    if (!number) {
      if (!texts[cell].empty()) unknown_names_.push_back(names[cell]);
      continue;
    }
    next = *number + 1;
    if (!cells_[*number]) cells_[*number] = &texts[cell];
  }
}

std::string_view row_console::answer_to(const question& asked) {
  const std::optional<std::size_t> number = answer_number(asked.name, last_asked_);
  if (!number) throw std::logic_error("a question of the interview has no answer name");
  last_asked_ = *number;
  asked_[*number] = true;
  const std::string* cell = cells_[*number];
  if (!cell) return {};
  if (*cell == "?" && !asked.help.text.empty()) {
    throw refusal{interview_answer_names[*number], std::string(help_asked)};
  }
  // What the line entry would have taken of a longer line.
  return std::string_view(*cell).substr(0, longest_line);
}

void row_console::refused(const question& asked) {
  std::string message;
  for (const placed_text& line : asked.check->refusal) {
    if (!message.empty()) message += ' ';
    message += line.text;
  }
  // The question refusing is the one just asked.
  throw refusal{interview_answer_names[last_asked_], std::move(message)};
}

std::vector<unreached_answer> row_console::unreached() const {
  std::vector<unreached_answer> never_asked;
  for (std::size_t number = 0; number < answer_count; ++number) {
    if (cells_[number] && !cells_[number]->empty() && !asked_[number]) {
      never_asked.push_back({interview_answer_names[number]});
    }
  }
  for (std::string_view name : unknown_names_) never_asked.push_back({name});
  return never_asked;
}

void row_console::hand_over(const std::string& program) {
  throw std::logic_error("a row of answers hands over to no program, but was asked for " + program);
}

std::optional<key> row_console::next_key(bool /*wait*/) {
  return key{key_kind::enter};
}

}  // namespace morvane::income
