/*
 * Answers a program's questions from one row of cells instead of a keyboard. The constructor files
 * each cell under its answer's number, answer_to finds a question's number by name and returns its
 * cell, and refused ends the row by throwing. The number of the last question asked links these
 * calls: the next search starts from it, and a refusal takes its name from it. Afterwards
 * unreached tells which filled cells no question asked for.
 */
#include "feed_console.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace morvane {

namespace {

// "?" shows a help paragraph and asks again: one cell cannot answer after it.
constexpr std::string_view help_asked = "\"?\" asks for this question's help; it is no answer.";

}  // namespace

std::optional<std::size_t> answer_number(std::span<const std::string_view> names,
                                         std::string_view name, std::size_t from) {
  // At most one full round, wrapping at the end: with 5 names and `from` 5 the search begins at 0.
  // With no names the body, and so the modulo by zero, is never reached.
  for (std::size_t looked = 0; looked < names.size(); ++looked) {
    const std::size_t number = (from + looked) % names.size();
    if (names[number] == name) return number;
  }
  return std::nullopt;
}

feed_console::feed_console(std::span<const std::string_view> answer_names,
                           std::span<const std::string_view> names,
                           std::span<const std::string> texts)
    : answer_names_(answer_names),
      cells_(answer_names.size(), nullptr),
      asked_(answer_names.size(), false) {
  const std::size_t given = std::min(names.size(), texts.size());
  std::size_t next = 0;  // a row's names stand, as a rule, in the interview's order
  for (std::size_t cell = 0; cell < given; ++cell) {
    const std::optional<std::size_t> number = answer_number(answer_names_, names[cell], next);
    if (!number) {
      if (!texts[cell].empty()) unknown_names_.push_back(names[cell]);
      continue;
    }
    next = *number + 1;
    // Only the cell's address is kept, so the texts must outlive the console too.
    if (!cells_[*number]) cells_[*number] = &texts[cell];
  }
}

std::string_view feed_console::answer_to(const question& asked) {
  const std::optional<std::size_t> number = answer_number(answer_names_, asked.name, last_asked_);
  if (!number) throw std::logic_error("a question asked of a row of answers has no answer name");
  last_asked_ = *number;
  // Marked before the cell is looked at, so an answer that is then refused does not count as
  // unreached.
  asked_[*number] = true;
  const std::string* cell = cells_[*number];
  if (!cell) return {};
  // Where a question has no help text, "?" goes through as an ordinary answer.
  if (*cell == "?" && !asked.help.text.empty()) {
    throw refusal{answer_names_[*number], std::string(help_asked)};
  }
  // What the line entry would have taken of a longer line.
  return std::string_view(*cell).substr(0, longest_line);
}

void feed_console::refused(const question& asked) {
  std::string message;
  for (const placed_text& line : asked.check->refusal) {
    if (!message.empty()) message += ' ';
    message += line.text;
  }
  // The question refusing is the one just asked.
  throw refusal{answer_names_[last_asked_], std::move(message)};
}

std::vector<std::string_view> feed_console::unreached() const {
  std::vector<std::string_view> never_asked;
  for (std::size_t number = 0; number < cells_.size(); ++number) {
    if (cells_[number] && !cells_[number]->empty() && !asked_[number]) {
      never_asked.push_back(answer_names_[number]);
    }
  }
  never_asked.insert(never_asked.end(), unknown_names_.begin(), unknown_names_.end());
  return never_asked;
}

void feed_console::hand_over(const std::string& program, const held_file* /*kept*/) {
  throw std::logic_error("a row of answers hands over to no program, but was asked for " + program);
}

std::optional<key> feed_console::next_key(bool /*wait*/) {
  // Enter whether or not the caller would wait, so a pause never holds the row up.
  return key{key_kind::enter};
}

}  // namespace morvane
