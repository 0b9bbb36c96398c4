#include "made_question.h"

#include <utility>

namespace morvane {

made_question::made_question(const question& form, std::string_view prompt_end,
                             std::optional<std::string_view> refusal_end)
    : prompt_(std::string(form.prompt) + std::string(prompt_end)), asked_(form) {
  asked_.prompt = prompt_;
  if (refusal_end && asked_.check && asked_.check->refusal.size() == 1) {
    const placed_text& refusal = asked_.check->refusal.front();
    refusal_text_ = std::string(refusal.text) + std::string(*refusal_end);
    refusal_ = {refusal.row, refusal.column, refusal_text_};
    asked_.check->refusal = {&refusal_, 1};
  }
}

made_question::made_question(const question& form, std::vector<std::string_view> help_lines)
    : help_lines_(std::move(help_lines)), asked_(form) {
  asked_.help.lines = help_lines_;
}

}  // namespace morvane
