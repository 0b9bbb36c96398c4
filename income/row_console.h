// The console of one row of answers: the sections draw into its screen model, which no one sees,
// every pause passes at once, and each question takes the row's text for its answer's name.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "answer_names.h"
#include "answers_row.h"
#include "console.h"
#include "question.h"

namespace morvane::income {

class row_console final : public console, public answer_feed {
 public:
  // Thrown when a question refuses the row's answer: the row ends there.
  struct refusal {
    std::string_view name;
    std::string message;
  };

  // `texts[i]` is the cell of `names[i]`; of a name given twice the first cell counts.
  row_console(std::span<const std::string_view> names, std::span<const std::string> texts);

  std::string_view answer_to(const question& asked) override;
  [[noreturn]] void refused(const question& asked) override;
  // The names of the cells given, not empty, that no question has asked for.
  std::vector<unreached_answer> unreached() const;

  [[noreturn]] void hand_over(const std::string& program) override;

 protected:
  std::optional<key> next_key(bool wait) override;
  void ring() override {}

 private:
  // By answer number; none: no cell, the empty answer.
  std::array<const std::string*, answer_count> cells_{};
  std::array<bool, answer_count> asked_{};
  // Cells given, not empty, under names no question has.
  std::vector<std::string_view> unknown_names_;
  std::size_t last_asked_ = 0;
};

}  // namespace morvane::income
