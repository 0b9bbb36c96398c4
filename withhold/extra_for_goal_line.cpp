#include "extra_for_goal_line.h"

#include <cstdint>
#include <string>

#include "picture.h"
#include "withholding_goal.h"

namespace morvane::withhold {

namespace {

// A help line stands at column 4 and ends at column 78 at the latest.
constexpr std::size_t help_row_width = 75;

// The number of paydays as the panel rounds it.
std::string paydays_text(amount paydays) {
  std::string text = format_picture("##", {paydays});
  text.erase(0, text.find_first_not_of(' '));
  return text == "1" ? "1 payday" : text + " paydays";
}

// Made from the count of cents, not through a picture of the amount: above 131,072 an amount no
// longer holds every cent, and the text must be the cent to type. Nothing past `room`: the
// field is then filled with stars, as a picture too small for its value is.
std::string dollars_and_cents(double cents, std::size_t room) {
  const std::string stars(room, '*');
  if (!(cents < 1e15)) return stars;
  const auto whole_cents = static_cast<std::int64_t>(cents);
  const auto hundredths = static_cast<int>(whole_cents % 100);
  const std::string text =
      with_thousands_commas(std::to_string(whole_cents / 100) + (hundredths < 10 ? ".0" : ".") +
                            std::to_string(hundredths));
  return text.size() > room ? stars : text;
}

}  // namespace

std::string extra_for_goal_line(const rules::extra_for_goal& found, amount paydays) {
  const std::string in_paydays = "the goal in " + paydays_text(paydays);
  switch (found.outcome) {
    case rules::goal_extra::needed: {
      const std::string before = "To meet " + in_paydays + ", withhold an extra $";
      const std::string after = " each payday.";
      const std::size_t room = help_row_width - before.size() - after.size();
      return before + dollars_and_cents(found.cents, room) + after;
    }
    case rules::goal_extra::none_needed:
      return "The regular withholding meets " + in_paydays + ": no extra is needed.";
    case rules::goal_extra::beyond_the_pay:
      return "Even the whole pay cannot meet " + in_paydays + ".";
  }
  return {};
}

std::string extra_for_goal_line(const income_source& source, const run_totals& totals,
                                amount paydays) {
  if (!rules::has_goal(totals.goal_tax)) return {};
  return extra_for_goal_line(rules::extra_for_goal_of(source.criteria, paydays,
                                                      totals.accumulated_amount, totals.goal_tax),
                             paydays);
}

}  // namespace morvane::withhold
