// A question some of whose texts are made when it is asked, from a constant question: it holds
// those texts and a copy of the form's check, and the question it gives points at them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout.h"
#include "question.h"

namespace morvane {

class made_question {
 public:
  // `form` with its prompt followed by `prompt_end`, and its one refusal text by `refusal_end`.
  made_question(const question& form, std::string_view prompt_end,
                std::optional<std::string_view> refusal_end = std::nullopt);
  // `form` with the help's lines given.
  made_question(const question& form, const std::vector<std::string_view>& help_lines);
  // The question points into this very object.
  made_question(const made_question&) = delete;
  made_question& operator=(const made_question&) = delete;

  const question& asked() const { return asked_; }

 private:
  std::string prompt_;
  std::string refusal_text_;
  placed_text refusal_{};
  std::string help_text_;
  answer_check check_{};
  question asked_;
};

}  // namespace morvane
