// THROWAWAY STAND-IN, not to be merged: a few answers of the household seam, enough for the batch
// around it to be built and tested until the interview's own implementation of answers_row.h
// lands. income/CMakeLists.txt builds it only while income/answers_row.cpp is missing.
#include <array>
#include <cstdlib>

#include "answers_row.h"

namespace morvane::income {

namespace {

constexpr std::array<std::string_view, 4> stub_names{"filing_status", "dependents", "wages",
                                                     "spouse_wages"};
constexpr std::array<std::string_view, 4> stub_prompts{
    "Filing status (1-5)?", "Number of exemptions?", "Wages, salaries, tips?",
    "Spouse's wages, salaries, tips?"};

bool is_number(const std::string& text) {
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return text.empty() || *end == '\0';
}

}  // namespace

std::span<const std::string_view> answer_names() {
  return stub_names;
}

std::string_view answer_prompt(std::string_view name) {
  for (std::size_t index = 0; index < stub_names.size(); ++index) {
    if (stub_names[index] == name) return stub_prompts[index];
  }
  return {};
}

row_outcome estimate_of_row(std::span<const std::string_view> names,
                            std::span<const std::string> texts) {
  row_outcome outcome;
  std::string status = "1";
  std::string wages = "0";
  for (std::size_t index = 0; index < names.size(); ++index) {
    const std::string& text = texts[index];
    if (!is_number(text)) {
      outcome.refused_name = std::string(names[index]);
      outcome.refusal = "Please type a number.";
      return outcome;
    }
    if (names[index] == "filing_status" && !text.empty()) status = text;
    if (names[index] == "wages" && !text.empty()) wages = text;
  }
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (names[index] == "spouse_wages" && !texts[index].empty() && status != "2") {
      outcome.unreached.push_back({names[index]});
    }
  }
  outcome.values.assign(59, "0");
  outcome.values[0] = status;
  outcome.values[9] = wages;
  return outcome;
}

}  // namespace morvane::income
