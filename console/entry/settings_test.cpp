/*
 * Checks which characters charset_of_locale picks, by running one assertion over a table of named
 * cases. Each case carries its own variables and codeset, so the real environment and locale of
 * the process play no part. The cases follow the order of decision: the library's codeset, then
 * the first locale variable that is set and not empty, then TERM.
 */
#include "settings.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace morvane {
namespace {

struct locale_case {
  const char* name;
  std::map<std::string, std::string> variables;
  const char* library_codeset;  // what the C library made of the locale
  charset expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// locale_case.
void PrintTo(const locale_case& tested, std::ostream* out) {
  *out << tested.name;
}

class CharsetOfLocale : public testing::TestWithParam<locale_case> {};

TEST_P(CharsetOfLocale, FollowsTheLocaleTheVariablesName) {
  const locale_case& tested = GetParam();
  // A name missing from the map gives null, as std::getenv does for an unset variable, while an
  // entry of "" stands for one set but empty.
  const variable_lookup variable = [&tested](const char* name) -> const char* {
    const auto found = tested.variables.find(name);
    return found != tested.variables.end() ? found->second.c_str() : nullptr;
  };
  EXPECT_EQ(charset_of_locale(variable, tested.library_codeset), tested.expected);
}

// What the C library makes of a locale that is not installed.
constexpr const char* not_loaded = "ANSI_X3.4-1968";

// In lc_all_before_lang, "C" is found first, so the UTF-8 in LANG is never looked at and xterm
// gives line_drawing. The case names become test names: each must be unique, in letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    cases, CharsetOfLocale,
    testing::Values(
        locale_case{"loaded_utf8", {{"TERM", "xterm"}}, "UTF-8", charset::utf8},
        locale_case{"loaded_utf8_on_a_dumb_terminal", {{"TERM", "dumb"}}, "UTF-8", charset::utf8},
        locale_case{"named_utf8_not_installed",
                    {{"LANG", "en_US.UTF-8"}, {"TERM", "xterm"}},
                    not_loaded,
                    charset::utf8},
        locale_case{"utf8_in_lower_case_without_a_dash",
                    {{"LC_CTYPE", "de_DE.utf8"}, {"TERM", "xterm"}},
                    not_loaded,
                    charset::utf8},
        locale_case{"utf8_in_any_case", {{"LC_ALL", "fr_FR.Utf-8"}}, not_loaded, charset::utf8},
        locale_case{"lc_all_before_lang",
                    {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}, {"TERM", "xterm"}},
                    not_loaded,
                    charset::line_drawing},
        locale_case{"lc_ctype_before_lang",
                    {{"LC_CTYPE", "en_US.ISO-8859-1"}, {"LANG", "en_US.UTF-8"}, {"TERM", "vt100"}},
                    "ISO-8859-1",
                    charset::line_drawing},
        locale_case{"an_empty_lc_all_passed_over",
                    {{"LC_ALL", ""}, {"LC_CTYPE", "C.UTF-8"}, {"TERM", "xterm"}},
                    not_loaded,
                    charset::utf8},
        locale_case{"no_locale", {{"TERM", "xterm"}}, not_loaded, charset::line_drawing},
        locale_case{"dumb_terminal", {{"LANG", "C"}, {"TERM", "dumb"}}, not_loaded, charset::ascii},
        locale_case{"no_terminal_type", {{"LANG", "C"}}, not_loaded, charset::ascii},
        locale_case{"empty_terminal_type", {{"TERM", ""}}, not_loaded, charset::ascii}),
    [](const testing::TestParamInfo<locale_case>& tested) { return tested.param.name; });

}  // namespace
}  // namespace morvane
