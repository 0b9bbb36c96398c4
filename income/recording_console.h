// A console, the terminal or the tests' screen, whose questions' answers go into a record.
#pragma once

#include <string_view>
#include <utility>

#include "answers_record.h"
#include "question.h"

namespace morvane::income {

template <class shown>
class recording_console final : public shown, public answer_recorder {
 public:
  template <class... made_of>
  explicit recording_console(answers_record& record, made_of&&... parts)
      : shown(std::forward<made_of>(parts)...), record_(record) {}

  void took(const question& asked, std::string_view typed) override {
    record_.took(asked.name, typed);
  }

 private:
  answers_record& record_;
};

}  // namespace morvane::income
