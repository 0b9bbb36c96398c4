#include "source_entry.h"

#include <string>

#include "number.h"
#include "picture.h"
#include "question.h"
#include "source_choices.h"
#include "source_questions.h"
#include "status_panel.h"

namespace morvane::withhold {

namespace {

int choice_of(std::string_view answer) {
  return static_cast<int>(answer_value(answer));
}

void ask_source_name(console& screen, withholding_values& values) {
  values.source_name = question_step(screen, source_name_question);
  show_answer_field(screen, source_name_field,
                    format_picture("\\" + std::string(50, ' ') + "\\", {values.source_name}));
}

void ask_marital_status(console& screen, withholding_values& values) {
  values.marital_choice =
      static_cast<rules::marital_choice>(choice_of(question_step(screen, marital_status_question)));
  values.rate_set = rules::rate_set_of(values.marital_choice);
  show_answer_field(screen, marital_field, entry_of(values.marital_choice).panel_text);
}

void ask_exemptions(console& screen, withholding_values& values) {
  values.exemption_default = entry_of(values.marital_choice).exemption_default;
  values.exemptions =
      amount_answer(question_step(screen, exemptions_question(values.exemption_default)));
  show_answer_field(screen, exemptions_field,
                    format_picture(exemptions_picture(values.exemptions), {values.exemptions}));
}

void ask_pay_period(console& screen, withholding_values& values) {
  values.pay_period =
      static_cast<rules::pay_period>(choice_of(question_step(screen, pay_period_question)));
  show_answer_field(screen, pay_period_field, entry_of(values.pay_period).panel_name);
}

void ask_total_pay(console& screen, withholding_values& values) {
  values.total_pay = amount_answer(question_step(screen, total_pay_question));
  show_answer_field(screen, total_pay_field,
                    format_picture(pay_picture(values.total_pay), {values.total_pay}));
}

void ask_additional_tax(console& screen, withholding_values& values) {
  values.extra_tax = amount_answer(question_step(screen, additional_tax_question));
  // Sized by the pay, not by the extra itself.
  show_answer_field(screen, extra_field,
                    format_picture(pay_picture(values.total_pay), {values.extra_tax}));
}

void fix_period_count_at_one(console& screen, withholding_values& values) {
  values.period_count = 1;
  show_answer_field(screen, period_count_field, "1");
}

void ask_period_count(console& screen, withholding_values& values) {
  if (has_fixed_period_count(values.pay_period)) {
    show_answer_field(screen, pay_period_field, entry_of(values.pay_period).panel_name);
    fix_period_count_at_one(screen, values);
    return;
  }
  values.max_periods = static_cast<amount>(entry_of(values.pay_period).max_periods);
  const std::string answer = question_step(screen, period_count_question(values.max_periods));
  const bool full_year = answer.empty();
  values.period_count = full_year ? values.max_periods : amount_answer(answer);
  const std::string_view form = full_year || values.period_count > 9 ? "##" : "#";
  show_answer_field(screen, period_count_field, format_picture(form, {values.period_count}));
}

bool keeps_last(console& screen, const question& same) {
  return is_yes_answer(question_step(screen, same));
}

}  // namespace

void ask_first_form(console& screen, withholding_values& values) {
  ask_source_name(screen, values);
  ask_marital_status(screen, values);
  ask_exemptions(screen, values);
  ask_pay_period(screen, values);
  ask_total_pay(screen, values);
  ask_additional_tax(screen, values);
  ask_period_count(screen, values);
}

void ask_same_as_last(console& screen, withholding_values& values) {
  values.new_source = !keeps_last(screen, same_source_question);
  if (values.new_source) {
    blank_source_values(screen);
    ask_source_name(screen, values);
  }
  // A new source asks every question in its first form.
  const auto changes = [&](const question& same) {
    return values.new_source || !keeps_last(screen, same);
  };
  if (changes(same_marital_status_question)) ask_marital_status(screen, values);
  if (changes(same_exemptions_question)) ask_exemptions(screen, values);
  values.same_period = !changes(same_pay_period_question);
  if (!values.same_period) ask_pay_period(screen, values);
  if (changes(same_total_pay_question)) ask_total_pay(screen, values);
  if (changes(same_additional_tax_question)) ask_additional_tax(screen, values);
  if (values.same_period && has_fixed_period_count(values.pay_period)) {
    fix_period_count_at_one(screen, values);
  } else if (!values.same_period || !keeps_last(screen, same_period_count_question)) {
    ask_period_count(screen, values);
  }
}

}  // namespace morvane::withhold
