// Settings a user gets wrong, or an attacker sets, met by the real programs in a pseudo-terminal:
// printer paths the system cannot open, settings full of control bytes, a printer's patience the
// suite does not take, and the locale that decides the characters of the printed page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "suite_in_terminal.h"
#include "withholding_script.h"

namespace morvane::e2e {
namespace {

namespace fs = std::filesystem;

// Bytes that would retitle the window and clear the screen if they reached the terminal raw; no
// program of the suite sends them itself.
constexpr std::string_view hostile_bytes = "\x1b]0;owned\a\x1b[2J";
// The same as a message shows them.
constexpr std::string_view hostile_bytes_shown = "\\x1b]0;owned\\x07\\x1b[2J";

std::string repeated_to(std::string_view piece, std::size_t length) {
  std::string text;
  while (text.size() < length) text += piece;
  return text;
}

// ---------------------------------------------------------------------------------------------
// Printer settings that name no printer the system can open, and one that names a printer
// refusing what it is given.

enum class printer_end { no_printer_abandoned, stopped_with_report };

struct hostile_printer_case {
  const char* name;
  std::string setting;  // relative settings name a file in the scratch folder
  printer_end then;
};

void PrintTo(const hostile_printer_case& tested, std::ostream* out) {
  *out << tested.name;
}

class HostilePrinterSettingsInMvprint : public SuiteInTerminal,
                                        public testing::WithParamInterface<hostile_printer_case> {};

TEST_P(HostilePrinterSettingsInMvprint, ShowTheConditionAndNeverTheRawSetting) {
  const hostile_printer_case& tested = GetParam();
  std::ofstream(scratch_ / "mvest.tmp", std::ios::binary) << summary_file_text;
  if (tested.then == printer_end::stopped_with_report) {
    // A file that takes no text: every line printed to it fails with an error no trap lists.
    fs::create_symlink("/proc/self/oom_score_adj", scratch_ / tested.setting);
  }
  session_options options;
  options.program = built_programs / "mvprint";
  options.environment = {"MORVANE_PRINTER=" + tested.setting};
  auto session = start(options);
  session->wait_for_key_wait();
  EXPECT_EQ(text_at(*session, 14, 17, 48), "Press enter to begin Printing the 1987 Estimate.");
  session->send("\r");

  if (tested.then == printer_end::no_printer_abandoned) {
    session->wait_for_key_wait();
    EXPECT_EQ(text_at(*session, 11, 5, 71),
              "No printer is available? (A to abort)    Press enter when corrected... ")
        << session->screen_text();
    session->watch_for(12, 20, "Loading Main Menu.");
    session->send("a\r");
    session->wait_for_key_wait();
    EXPECT_TRUE(session->was_seen("Loading Main Menu."));
    session->send("4\r");
    const ending ended = session->wait_for_exit();
    EXPECT_EQ(ended.exit_code, 0) << ended;
    expect_modes_restored(*session);
  } else {
    const ending ended = session->wait_for_exit();
    EXPECT_EQ(ended.exit_code, 2) << ended;
    expect_modes_restored(*session);
    const std::string shown = session->screen_text();
    EXPECT_NE(shown.find("MVPRINT stopped: error 57, device input/output error"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find(std::string(hostile_bytes_shown) + "printer"), std::string::npos) << shown;
  }
  EXPECT_EQ(session->received().find("\x1b]0;owned"), std::string::npos)
      << "the setting reached the terminal raw";
}

INSTANTIATE_TEST_SUITE_P(
    printers, HostilePrinterSettingsInMvprint,
    testing::Values(hostile_printer_case{"path_of_300_characters", std::string(300, 'p'),
                                         printer_end::no_printer_abandoned},
                    hostile_printer_case{"setting_of_100_kb_with_escapes",
                                         "/" + repeated_to(hostile_bytes, 100'000),
                                         printer_end::no_printer_abandoned},
                    hostile_printer_case{"refusing_printer_named_with_escapes",
                                         std::string(hostile_bytes) + "printer",
                                         printer_end::stopped_with_report}),
    [](const testing::TestParamInfo<hostile_printer_case>& tested) { return tested.param.name; });

// ---------------------------------------------------------------------------------------------
// A patience the suite does not take: refused before the terminal is touched.

struct refused_wait_case {
  const char* name;
  std::string wait;
  std::string shown;  // the value as the refusal shows it
};

void PrintTo(const refused_wait_case& tested, std::ostream* out) {
  *out << tested.name;
}

class RefusedPrinterWait : public SuiteInTerminal,
                           public testing::WithParamInterface<refused_wait_case> {};

TEST_P(RefusedPrinterWait, EndsWithAUsageStatusAndOneLineLeavingTheTerminalAsItWas) {
  const refused_wait_case& tested = GetParam();
  session_options options;
  options.environment = {"MORVANE_PRINTER_WAIT=" + tested.wait};
  auto session = start(options);
  const ending ended = session->wait_for_exit();
  EXPECT_EQ(ended.exit_code, 2) << ended;
  EXPECT_EQ(session->received(), "mvstart: MORVANE_PRINTER_WAIT='" + tested.shown +
                                     "' is not whole seconds from 1 to 3600\r\n");
  EXPECT_TRUE(same_modes(session->modes(), session->modes_at_start()))
      << describe_modes(session->modes());
  EXPECT_FALSE(fs::exists(scratch_ / "MVUSE.log")) << "the suite started";
}

INSTANTIATE_TEST_SUITE_P(
    waits, RefusedPrinterWait,
    testing::Values(refused_wait_case{"zero", "0", "0"}, refused_wait_case{"negative", "-1", "-1"},
                    refused_wait_case{"a_word", "abc", "abc"},
                    refused_wait_case{"above_an_hour", "99999", "99999"},
                    refused_wait_case{"with_a_unit", "10s", "10s"},
                    refused_wait_case{"empty", "", ""},
                    // Cut to what leaves the line within 79 columns.
                    refused_wait_case{"escapes_of_100_kb", repeated_to(hostile_bytes, 100'000),
                                      "\\x1b]0;o..."}),
    [](const testing::TestParamInfo<refused_wait_case>& tested) { return tested.param.name; });

// ---------------------------------------------------------------------------------------------
// The user's text on the page: in UTF-8 under a UTF-8 locale, as the screen draws it; as code
// page 437, byte for byte as before, under any other.

struct page_locale_case {
  const char* name;
  std::string locale;
  std::string_view printed_name;  // the source's name as the page holds it
  std::string_view not_printed;   // and as it does not
};

void PrintTo(const page_locale_case& tested, std::ostream* out) {
  *out << tested.name;
}

class PrintedTextByLocale : public SuiteInTerminal,
                            public testing::WithParamInterface<page_locale_case> {};

TEST_P(PrintedTextByLocale, ASourceNamedCafeIsPrintedInTheLocalesCharacters) {
  const page_locale_case& tested = GetParam();
  std::ofstream(scratch_ / "mvest.tax", std::ios::binary) << "4900.8\r\n";
  const fs::path printer = scratch_ / "printer.prn";
  session_options options;
  options.locale = tested.locale;
  options.environment = {"MORVANE_PRINTER=" + printer.string()};
  auto session = start_at_main_menu(options);
  session->send("3\r");
  session->wait_for_key_wait();
  // Typed as UTF-8 whatever the locale: the keyboard takes it as code page 437's é.
  scripted::source_answers cafe;
  cafe.name = "Caf\xc3\xa9";
  answer_each(*session, scripted::joined({scripted::first_form(cafe),
                                          {
                                              {"Accumulate this estimate with others", ""},
                                              {"like to print this estimate", "y"},
                                          }}));
  answer_each(*session, {""});

  const std::string page = file_contents(printer);
  EXPECT_NE(page.find(std::string(tested.printed_name) + " "), std::string::npos) << page;
  EXPECT_EQ(page.find(tested.not_printed), std::string::npos) << page;
  answer_each(*session, {"N"});
  session->send("4\r");
  expect_normal_end(*session, session->wait_for_exit());
}

INSTANTIATE_TEST_SUITE_P(
    locales, PrintedTextByLocale,
    testing::Values(page_locale_case{"utf8", "C.UTF-8", "Caf\xc3\xa9", "Caf\x82"},
                    // Named UTF-8 but installed nowhere: the page follows the screen.
                    page_locale_case{"utf8_not_installed", "xx_YY.utf8", "Caf\xc3\xa9", "Caf\x82"},
                    page_locale_case{"c", "C", "Caf\x82", "Caf\xc3\xa9"}),
    [](const testing::TestParamInfo<page_locale_case>& tested) { return tested.param.name; });

}  // namespace
}  // namespace morvane::e2e
