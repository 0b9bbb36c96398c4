#include "program.h"

#include <getopt.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors.h"
#include "names.h"
#include "printable_text.h"
#include "program_names.h"
#include "program_system.h"
#include "settings.h"
#include "terminal.h"
#include "word_wrap.h"

#ifndef _WIN32
#include "signal_dispositions.h"
#endif

namespace morvane {

namespace {

#ifdef _WIN32
constexpr char search_path_separator = ';';
constexpr std::string_view folder_marks = "/\\:";  // a folder, or a drive, is named
#else
constexpr char search_path_separator = ':';
constexpr std::string_view folder_marks = "/";
#endif

}  // namespace

std::filesystem::path started_program(const char* name,
                                      const std::optional<std::string>& search_path) {
  namespace fs = std::filesystem;
  std::error_code failure;
  const std::string_view given(name);
  if (given.find_first_of(folder_marks) != std::string_view::npos || !search_path) {
    return fs::absolute(given, failure);
  }
  for (std::string_view folders = *search_path;;) {
    const std::size_t separator = folders.find(search_path_separator);
    const std::string_view folder = folders.substr(0, separator);
    // An empty entry stands for the current folder.
    const fs::path candidate = fs::path(folder.empty() ? "." : std::string(folder)) / given;
    if (const std::optional<fs::path> found = program_file_at(candidate)) {
      return fs::absolute(*found, failure);
    }
    if (separator == std::string_view::npos) break;
    folders.remove_prefix(separator + 1);
  }
  return fs::absolute(given, failure);
}

namespace {

// True when all of `text` reached the stream. Plain stdio: the iostreams' start-up would cost
// every program time before its first screen.
bool put_text(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

// Standard error closed at the start may have been taken since by a descriptor of the program's
// own, so it is not written to then; a report it does not take goes to the terminal.
int report(std::string_view program, const fatal_error& error, bool error_stream_open) {
  const std::string text = error_report_text(program, error);
  if (!error_stream_open || !put_text(stderr, text)) put_on_terminal(text);
  return 2;
}

constexpr int usage_status = 2;
// The help fits a terminal of 80 columns without reaching its last one.
constexpr int help_width = 79;
// Above every character, so that getopt_long never confuses them with a short option.
constexpr int help_option = 256;
constexpr int version_option = 257;
// The one short option: -h, as --help.
constexpr int short_help_option = 'h';

bool is_help(int option) {
  return option == help_option || option == short_help_option;
}

// The name the program is typed as: "mvstart" for MVSTART.
std::string command_name(std::string_view name) {
  return in_lower_case(name);
}

std::string paragraph(const std::string& text) {
  std::string lines;
  for (const std::string& line : wrap_words(text, help_width)) lines += line + "\n";
  return lines + "\n";
}

// The program's own options, one a line, their texts in one column.
std::string own_option_lines(const program_batch& batch) {
  const auto typed = [](const program_option& own) {
    std::string name("--");
    name.append(own.name);
    if (!own.value.empty()) name.append(" ").append(own.value);
    return name;
  };
  std::size_t widest = 0;
  for (const program_option& own : batch.options) widest = std::max(widest, typed(own).size());
  std::string lines;
  for (const program_option& own : batch.options) {
    const std::string name = typed(own);
    lines +=
        "  " + name + std::string(widest - name.size() + 2, ' ') + std::string(own.help) + "\n";
  }
  return lines;
}

// The printers a user of the system would name.
struct printer_example_texts {
  std::string_view device;
  std::string_view command;
};
#ifdef _WIN32
constexpr printer_example_texts printer_examples{
    "a printer device such as LPT1, PRN or \\\\server\\printer", "'|print-report /d'"};
#else
constexpr printer_example_texts printer_examples{"a printer device such as /dev/usb/lp0",
                                                 "'|lp -d office'"};
#endif

// Where to read more: the manual pages, or the README the Windows zip carries.
std::string further_reading(const std::string& command) {
#ifdef _WIN32
  static_cast<void>(command);
  return "README.txt beside the programs";
#else
  return command + "(1) and morvane(7)";
#endif
}

std::string help_text(const program_about& about, const program_batch& batch) {
  const std::string command = command_name(about.name);
  const std::string printer_file(standard_printer_file);
  return "Usage: " + command + " [--help | --version]\n\n" +
         paragraph(command + " is " + std::string(about.purpose)) +
         paragraph(
             "MORVANE helps a household estimate its 1987 federal income tax during the year, "
             "and then fine-tune its payroll withholding so that enough is withheld by the end "
             "of the year. Its six programs (" +
             program_name::listed_commands() +
             ") hand over to one another and find one another in their own folder, so keep them "
             "together. Start the suite with " +
             command_name(program_name::start) +
             ", in an interactive terminal of at least 80 columns and 25 rows.") +
         paragraph("Files: " + std::string(about.files) +
                   " The suite keeps all its files (MVUSE.log, mvest.tax, mvest.tmp, and " +
                   printer_file + " when no printer is set) in the current directory.") +
         paragraph(
             "Printer: reports go to the printer named by MORVANE_PRINTER: a path, to which "
             "each report is appended (" +
             std::string(printer_examples.device) +
             ", or a plain file); or '|command args', a command run without a shell that gets "
             "each report on its standard input, such as " +
             std::string(printer_examples.command) + ". Unset, reports go to the file " +
             printer_file +
             " in the current directory. A printer that takes nothing for MORVANE_PRINTER_WAIT "
             "seconds (1 to 3600; 10 when unset) counts as not on line; any other wait, empty "
             "too, is refused at the start with status 2.") +
         "Options:\n"
         "  -h, --help  show this help and end\n"
         "  --version   show the version and end\n" +
         own_option_lines(batch) + "\nSee " + further_reading(command) + ".\n";
}

int written(const std::string& text) {
  return put_text(stdout, text) ? 0 : 1;
}

int usage_error(const std::string& command, const std::string& problem) {
  put_text(stderr, command + ": " + problem + "; '" + command + " --help' tells more\n");
  return usage_status;
}

// One line within the help's width, the value given cut to the room the rest leaves it.
int setting_error(const std::string& command, const refused_setting& refused) {
  const std::string before = command + ": " + refused.variable + "='";
  const std::string after = "' is not " + refused.allowed;
  const std::size_t width = help_width;
  const std::size_t used = before.size() + after.size();
  const std::size_t room = used < width ? width - used : 0;
  put_text(stderr, before + printable_within(refused.value, room) + after + "\n");
  return usage_status;
}

constexpr int first_own_option = 258;

std::string option_name(int option, const program_batch& batch) {
  if (option == short_help_option) return "-h";
  if (option == help_option) return "--help";
  if (option == version_option) return "--version";
  std::string name("--");
  return name.append(batch.options[static_cast<std::size_t>(option - first_own_option)].name);
}

// The options getopt_long reads, with the names they point at.
struct option_table {
  std::vector<std::string> names;
  std::vector<option> options;
};

option_table options_of(const program_batch& batch) {
  option_table table;
  table.names.reserve(batch.options.size());
  table.options = {{"help", no_argument, nullptr, help_option},
                   {"version", no_argument, nullptr, version_option}};
  for (std::size_t index = 0; index < batch.options.size(); ++index) {
    const program_option& own = batch.options[index];
    table.names.emplace_back(own.name);
    table.options.push_back({table.names.back().c_str(),
                             own.value.empty() ? no_argument : required_argument, nullptr,
                             first_own_option + static_cast<int>(index)});
  }
  table.options.push_back({nullptr, 0, nullptr, 0});
  return table;
}

// Why getopt_long did not take the option it stopped at.
std::string refused_option(const program_batch& batch, char** argv) {
  if (optopt == help_option || optopt == version_option) {
    return "option '" + option_name(optopt, batch) + "' takes no value";
  }
  if (optopt >= first_own_option) {
    const bool valued =
        !batch.options[static_cast<std::size_t>(optopt - first_own_option)].value.empty();
    return "option '" + option_name(optopt, batch) +
           (valued ? "' needs a value" : "' takes no value");
  }
  // A short option is named by itself: the rest of its cluster is not looked at.
  const std::string unknown =
      optopt != 0 ? std::string{'-', static_cast<char>(optopt)} : std::string(argv[optind - 1]);
  return "unknown option '" + unknown + "'";
}

// The status to end with when the arguments ask for something else than running the program.
// --help (or -h) and --version are answered only alone: with anything else the whole is refused.
// The program's own options go to its batch run.
std::optional<int> answered_arguments(const program_about& about, int argc, char** argv,
                                      const program_batch& batch) {
  if (argc < 1 || argv == nullptr) return std::nullopt;
  const option_table table = options_of(batch);
  const std::string command = command_name(about.name);
  opterr = 0;  // the message below names the program the same way whatever it was started as
#if defined(__GLIBC__) || defined(__MINGW32__)
  // glibc and MinGW start afresh only so, forgetting a cluster half read by an earlier call: an
  // earlier program in the same process too
  optind = 0;
#else
  optind = 1;
#endif
  std::optional<int> asked;
  std::optional<int> first;
  std::vector<chosen_option> chosen;
  for (int given; (given = getopt_long(argc, argv, "h", table.options.data(), nullptr)) != -1;) {
    if (given == '?' || given == ':') return usage_error(command, refused_option(batch, argv));
    const bool answered = is_help(given) || given == version_option;
    if (first && (answered || asked)) {
      return usage_error(command, "unexpected option '" + option_name(given, batch) + "' after '" +
                                      option_name(*first, batch) + "'");
    }
    first = first ? first : given;
    if (answered) {
      asked = given;
    } else {
      chosen.push_back({batch.options[static_cast<std::size_t>(given - first_own_option)].name,
                        optarg != nullptr ? optarg : ""});
    }
  }
  if (optind < argc) {
    return usage_error(command, std::string("unexpected argument '") + argv[optind] + "'");
  }
  if (asked && is_help(*asked)) return written(help_text(about, batch));
  if (asked) return written(command + " (MORVANE) " + MORVANE_VERSION + "\n");
  if (!chosen.empty()) return batch.run(chosen);
  return std::nullopt;
}

}  // namespace

int usage_refused(std::string_view name, const std::string& problem) {
  return usage_error(command_name(name), problem);
}

int run_main(const program_about& about, int argc, char** argv, const program_steps& steps,
             const program_batch& batch) {
#ifndef _WIN32
  settle_signals();
#endif
  if (const std::optional<int> status = answered_arguments(about, argc, argv, batch)) {
    return *status;
  }
  return run_on_terminal(about, argv, steps);
}

int run_on_terminal(const program_about& about, char** argv, const program_steps& steps,
                    const terminal_maker& made) {
  const std::string_view program = about.name;
  settings from_start;
  try {
    from_start = read_settings();
  } catch (const refused_setting& refused) {
    return setting_error(command_name(program), refused);
  }
  const bool error_stream_open = morvane::error_stream_open();
  // Nested so that the destructors run in order on every way out: the files are closed before
  // the terminal is put back, and a report reaches the shell's screen after both.
  try {
    const std::filesystem::path folder = program_folder(argv, from_start.program_path);
    const std::unique_ptr<terminal_console> made_terminal =
        made ? made(folder, from_start.terminal)
             : std::make_unique<terminal_console>(folder, from_start.terminal);
    terminal_console& terminal = *made_terminal;
    try {
      files disk(".", from_start.printer, from_start.terminal.handed_over.held);
      try {
        steps(terminal, disk);
        disk.close_all();
      } catch (const file_failure& failure) {
        throw_fatal_error(failure.code, failure.subject);
      }
    } catch (const fatal_error& error) {
      terminal.restore();
      return report(program, error, error_stream_open);
    }
    terminal.restore();
    return 0;
  } catch (const not_a_terminal& problem) {
    put_text(stderr, command_name(program) + ": " + problem.what() +
                         "; MORVANE runs in an interactive terminal of at least 80 columns and "
                         "25 rows.\n");
    return 1;
  } catch (const fatal_error& error) {
    return report(program, error, error_stream_open);
  }
}

}  // namespace morvane
