#include "withholding_tables.h"

#include <cstddef>

namespace morvane::rules {

namespace {

// The tables as they are listed: for pay periods weekly to daily, rate set single then married,
// brackets 1 to 6, the upper limit then the base tax; then the allowance of each period; then
// the rate of each bracket.
constexpr int withholding_number_count =
    pay_period_count * rate_set_count * bracket_count * 2 + pay_period_count + bracket_count;

// The bases of the daily table are kept as the tables of 1987 print them, a cent off the sum of
// the brackets below in places.
constexpr std::array<amount, withholding_number_count> withholding_numbers{
    // Weekly
    12, 0, 47, 0, 335, 3.85f, 532, 47.05f, 1051, 102.21f, 1000000, 283.86f,  //
    36, 0, 93, 0, 574, 6.27f, 901, 78.42f, 1767, 169.98f, 1000000, 473.08f,  //
    // Biweekly
    25, 0, 94, 0, 671, 7.59f, 1063, 94.14f, 2102, 203.90f, 1000000, 567.55f,      //
    72, 0, 187, 0, 1148, 12.65f, 1802, 156.80f, 3533, 339.92f, 1000000, 945.77f,  //
    // Semimonthly
    27, 0, 102, 0, 727, 8.25f, 1152, 102.00f, 2277, 221.00f, 1000000, 614.75f,     //
    78, 0, 203, 0, 1244, 13.75f, 1953, 169.90f, 3828, 368.42f, 1000000, 1024.67f,  //
    // Monthly
    53, 0, 203, 0, 1453, 16.50f, 2303, 204.00f, 4553, 442.00f, 1000000, 1229.50f,   //
    155, 0, 405, 0, 2488, 27.50f, 3905, 339.95f, 7655, 736.71f, 1000000, 2049.21f,  //
    // Quarterly
    160, 0, 610, 0, 4360, 49.50f, 6910, 612.00f, 13660, 1326.00f, 1000000, 3688.50f,     //
    465, 0, 1215, 0, 7465, 82.50f, 11715, 1020.00f, 22965, 2210.00f, 1000000, 6147.50f,  //
    // Semiannual
    320, 0, 1220, 0, 8720, 99, 13820, 1224, 27320, 2652, 1000000, 7377,     //
    930, 0, 2430, 0, 14930, 165, 23430, 2040, 45930, 4420, 1000000, 12295,  //
    // Annual
    640, 0, 2440, 0, 17440, 198, 27640, 2448, 54640, 5304, 1000000, 14754,   //
    1860, 0, 4860, 0, 29860, 330, 46860, 4080, 91860, 8840, 1000000, 24590,  //
    // Daily or miscellaneous
    2.50f, 0, 9.40f, 0, 67.10f, .76f, 106.30f, 9.42f, 210.20f, 20.40f, 1000000, 56.77f,      //
    7.20f, 0, 18.70f, 0, 114.80f, 1.27f, 180.20f, 15.69f, 353.30f, 34.00f, 1000000, 94.59f,  //
    // Allowance per exemption, weekly to daily
    36.54f, 73.08f, 79.17f, 158.33f, 475, 950, 1900, 7.31f,
    // Bracket rates
    0, .11f, .15f, .28f, .35f, .385f};

constexpr withholding_tables tables_of(const std::array<amount, withholding_number_count>& list) {
  withholding_tables tables;
  std::size_t next = 0;
  for (auto& period : tables.brackets) {
    for (withholding_brackets& rates : period) {
      for (withholding_bracket& bracket : rates) {
        bracket.upper_limit = list[next++];
        bracket.base_tax = list[next++];
      }
    }
  }
  for (amount& allowance : tables.allowance_per_period) allowance = list[next++];
  for (amount& rate : tables.bracket_rate) rate = list[next++];
  return tables;
}

std::size_t index_of(pay_period period) {
  return static_cast<std::size_t>(static_cast<int>(period) - 1);
}

}  // namespace

constinit const withholding_tables withholding_tables_1987 = tables_of(withholding_numbers);

const withholding_brackets& brackets_of(pay_period period, rate_set rates) {
  return withholding_tables_1987.brackets.at(index_of(period))
      .at(static_cast<std::size_t>(static_cast<int>(rates) - 1));
}

amount allowance_per_exemption(pay_period period) {
  return withholding_tables_1987.allowance_per_period.at(index_of(period));
}

}  // namespace morvane::rules
