/*
 * Holds the printed estimate as constant tables: the wording, the order of the lines and the
 * condition of each. Small constexpr helpers build every entry from a picture, the values for its
 * fields and a condition, and leave the rest at page_line's defaults. Most entries carry their own
 * picture; a sized one names only a value, whose size picks a picture from the list that
 * sized_pictures returns. Both functions hand out read-only views of these arrays.
 */
#include "estimate_page_table.h"

namespace morvane::withhold {

namespace {

using value = page_value;

// The helpers name page_line's members in the order of their declaration, which designated
// initialisers require.
constexpr page_line text(std::string_view picture) {
  return {.picture = picture};
}

constexpr page_line text_when(page_test when, std::string_view picture) {
  return {.when = when, .picture = picture};
}

constexpr page_line centred_text(std::string_view picture) {
  return {.picture = picture, .centred = true};
}

constexpr page_line centred_filled(std::string_view picture, value shown) {
  return {.picture = picture, .shows = {shown, value::none}, .centred = true};
}

// The values stand in the order of the picture's fields. With a single value, none takes the
// second place.
constexpr page_line filled(std::string_view picture, value first, value second = value::none) {
  return {.picture = picture, .shows = {first, second}};
}

constexpr page_line filled_when(page_test when, std::string_view picture, value first,
                                value second = value::none) {
  return {.when = when, .picture = picture, .shows = {first, second}};
}

// No picture is given here, so the value needs a case in sized_pictures; exemptions, total pay and
// the requested extra have one.
constexpr page_line sized(value shown, page_test when = page_test::always) {
  return {.when = when, .shows = {shown, value::none}, .sized = true};
}

constexpr page_line empty_line = text("");

// Limits rise and any_larger stands last. Each picture has the digit positions needed below its
// limit: # holds up to 9, ## up to 99.
constexpr sized_picture exemptions_lines[] = {
    {10, "            # exemptions are used for withholding purposes."},
    {100, "            ## exemptions are used for withholding purposes."},
    {any_larger, "            #### exemptions used."},
};

// A pay of 300 fits ###.##, while 1,500 needs the comma of #,###.##.
constexpr sized_picture pay_lines[] = {
    {1000, "            ###.## total pay each pay period."},
    {10000, "            #,###.## total pay each pay period."},
    {any_larger, "            ###,###.## total pay each pay period."},
};

// Two narrower steps than for the pay: 4.29 fits #.## and 40.61 fits ##.##, so a small extra
// prints without a gap before it.
constexpr sized_picture extra_lines[] = {
    {10, "            #.## additional tax withheld each pay period."},
    {100, "            ##.## additional tax withheld each pay period."},
    {1000, "            ###.## additional tax withheld each pay period."},
    {10000, "            #,###.## additional tax withheld each pay period."},
    {any_larger, "            ###,###.## additional tax withheld each pay period"},
};

// The order here is the order on the page. The two extra-requested tests exclude each other, as do
// extended and not_extended, so one of each pair prints. The empty lines have no condition and
// stay in place, which lets the length vary: 29 lines when extended, 26 when not, and two more
// when the extra was reduced.
constexpr page_line page_lines[] = {
    centred_text("MORVANE ESTIMATE SUMMARY"),
    centred_filled("WITHHOLDING TAX ESTIMATE - as of \\        \\", value::date),
    empty_line,
    empty_line,
    filled("         Employer:  \\                                                 \\",
           value::source_name),
    empty_line,
    text("         Withholding Criteria that this estimate is based on:"),
    filled("            &.", value::marital_rates),
    sized(value::exemptions),
    filled("            Using & pay period rates.", value::pay_period_name),
    filled("            Extending one pay period withholdings through ## periods",
           value::period_count),
    sized(value::total_pay),
    text_when(page_test::no_extra_requested,
              "            No additional tax withheld each pay period."),
    sized(value::extra_requested, page_test::extra_requested),
    empty_line,
    empty_line,
    text("         Estimate for a single pay period:"),
    filled("            Regular withholdings                            ####,###.##",
           value::regular_withholding),
    filled("            Extra tax to be withheld                        ####,###.##",
           value::extra_tax),
    filled("               Total for a single pay period                ####,###.##",
           value::total_withholding),
    text_when(page_test::extra_reduced,
              "            The extra tax you requested be withheld was reduced,"),
    text_when(page_test::extra_reduced,
              "            withholdings would have exceeded earnings otherwise."),
    empty_line,
    empty_line,
    filled_when(page_test::extended,
                "         Extended through ## pay periods:", value::period_count),
    filled_when(page_test::extended,
                "            Regular tax for ## pay periods                  ####,###.##",
                value::period_count, value::regular_over_periods),
    filled_when(page_test::extended,
                "            Extra tax to be withheld for ## pay periods     ####,###.##",
                value::period_count, value::extra_over_periods),
    filled_when(page_test::extended,
                "               Total withholding for ## pay periods         ####,###.##",
                value::period_count, value::total_over_periods),
    text_when(page_test::not_extended,
              "         Not Extended - estimate is for one pay period only."),
    empty_line,
    empty_line,
    empty_line,
    centred_text("End of this withholding estimate"),
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const page_line> estimate_page_lines() {
  return page_lines;
}

// A value newly put on a sized line needs a case here, or it gets an empty span with no picture to
// choose.
std::span<const sized_picture> sized_pictures(page_value shown) {
  switch (shown) {
    case value::exemptions:
      return exemptions_lines;
    case value::total_pay:
      return pay_lines;
    case value::extra_requested:
      return extra_lines;
    default:
      return {};
  }
}

}  // namespace morvane::withhold
