/*
 * Completes a constant question with texts made at run time, keeping them in members and pointing
 * the question's views at them. The form's check is copied first, so a refusal can change without
 * touching the constant.
 */
#include "made_question.h"

#include <cstddef>

namespace morvane {

namespace {

// The form with its check pointing at `copy`, which holds the form's own.
question with_check_copy(const question& form, answer_check& copy) {
  question asked = form;
  if (form.check) {
    copy = *form.check;
    asked.check = &copy;
  }
  return asked;
}

}  // namespace

// check_ is declared before asked_, so it is already built when with_check_copy fills it.
made_question::made_question(const question& form, std::string_view prompt_end,
                             std::optional<std::string_view> refusal_end)
    : prompt_(std::string(form.prompt) + std::string(prompt_end)),
      asked_(with_check_copy(form, check_)) {
  asked_.prompt = prompt_;
  // A check with no message, or with several, keeps its refusal as it stands.
  if (refusal_end && asked_.check && check_.refusal.size() == 1) {
    const placed_text& refusal = check_.refusal.front();
    refusal_text_ = std::string(refusal.text) + std::string(*refusal_end);
    refusal_ = {refusal.row, refusal.column, refusal_text_};
    check_.refusal = {&refusal_, 1};
  }
}

made_question::made_question(const question& form, const std::vector<std::string_view>& help_lines)
    : asked_(with_check_copy(form, check_)) {
  for (std::size_t each = 0; each < help_lines.size(); ++each) {
    // No feed follows the last line, since text_lines would read one as a further, empty line.
    if (each > 0) help_text_ += '\n';
    help_text_ += help_lines[each];
  }
  asked_.help.text = help_text_;
}

}  // namespace morvane
