// The console of one row of answers: the program's steps draw into its screen model, which no one
// sees, every pause passes at once, and each question takes the row's text for its answer's name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "question.h"

namespace morvane {

// The place of `name` among `names`, looked for from `from` on and then from the start: a
// program asks its questions in the order of its names, so the next is found at once.
std::optional<std::size_t> answer_number(std::span<const std::string_view> names,
                                         std::string_view name, std::size_t from = 0);

class feed_console final : public console, public answer_feed {
 public:
  // Thrown when a question refuses the row's answer: the row ends there.
  struct refusal {
    std::string_view name;
    std::string message;
  };

  // `answer_names`: the program's, in the order it first reaches them, each a question's `name`;
  // they must outlive the console. `texts[i]` is the cell of `names[i]`; of a name given twice
  // the first cell counts.
  feed_console(std::span<const std::string_view> answer_names,
               std::span<const std::string_view> names, std::span<const std::string> texts);

  std::string_view answer_to(const question& asked) override;
  [[noreturn]] void refused(const question& asked) override;
  // The names of the cells given, not empty, that no question has asked for: first those of
  // answers, in their order, then those no question has.
  std::vector<std::string_view> unreached() const;

  [[noreturn]] void hand_over(const std::string& program, const held_file* kept) override;

 protected:
  std::optional<key> next_key(bool wait) override;
  void ring() override {}

 private:
  std::span<const std::string_view> answer_names_;
  // By answer number; none: no cell, the empty answer.
  std::vector<const std::string*> cells_;
  std::vector<bool> asked_;
  // Cells given, not empty, under names no question has.
  std::vector<std::string_view> unknown_names_;
  std::size_t last_asked_ = 0;
};

}  // namespace morvane
