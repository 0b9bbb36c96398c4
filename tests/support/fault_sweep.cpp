/*
 * Runs a program once without faults to record its file steps, printed text, stored files and
 * final screen, then runs it again for each swept step, error code and way of replying, with that
 * step made to fail. The trap entry matching the step and code decides which ways are tried;
 * without one the run must stop with the error report. In a faulty run one callback sees the file
 * steps and another the key waits, and they pass each other flags for what the screen must show
 * next. Deviations are gathered as text and reported as test failures after the run.
 */
#include "fault_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "errors.h"
#include "layout.h"
#include "program_run.h"

namespace morvane::testing {

namespace {

constexpr int trap_row = 11;
constexpr int trap_column = 5;
// A blanked trap row: columns 5 to 78, then the frame's side mended at column 79.
const std::string blanked_trap_row = std::string(74, ' ') + frame_char;
// A case reports at most this many of its failures; the first ones tell the story.
constexpr std::size_t failures_told = 4;
// And a sweep reports this many failing cases; one mistake fails a great many alike.
constexpr int cases_told = 40;

const char* kind_text(file_step::kind what) {
  switch (what) {
    case file_step::kind::open:
      return "open";
    case file_step::kind::write:
      return "write";
    case file_step::kind::read:
      return "read";
    case file_step::kind::print:
      return "print";
    case file_step::kind::close:
      return "close";
  }
  return "?";
}

// A write to the printer's name counts as printing just as a print step does.
bool prints(const seen_step& step) {
  return step.what == file_step::kind::print ||
         (step.what == file_step::kind::write && step.name == printer_name);
}

// Runs the program as its main does: every file is closed when its steps end, and a failure
// that escapes them becomes the standard error report.
program_end run_like_main(swept_run& run) {
  return run_to_the_end([&run] {
    try {
      run.program(run.screen(), run.disk());
      // This stays inside the try, so that a failure while closing becomes the error report too.
      run.disk().close_all();
    } catch (const file_failure& failure) {
      throw_fatal_error(failure.code, failure.subject);
    }
  });
}

// No value means the file could not be opened, which keeps a missing file apart from an empty one.
std::optional<std::string> file_text(const std::filesystem::path& folder, const std::string& name) {
  std::ifstream file(folder / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Line ends and form feeds are spelled out, so that two texts differing only in them can be told
// apart in a failure message.
std::string in_quotes(const std::optional<std::string>& text) {
  if (!text) return "(no file)";
  std::string shown = "\"";
  for (const char character : *text) {
    if (character == '\r') {
      shown += "\\r";
    } else if (character == '\n') {
      shown += "\\n";
    } else if (character == '\f') {
      shown += "\\f";
    } else {
      shown += character;
    }
  }
  return shown + "\"";
}

std::string steps_text(const std::vector<seen_step>& steps) {
  std::string text;
  for (const seen_step& step : steps) text += (text.empty() ? "" : ", ") + step_text(step);
  return "[" + text + "]";
}

// Used for the clean run and for every case, so each starts from the old texts, whatever an
// earlier run wrote.
std::unique_ptr<swept_run> prepared_run(const fault_sweep& sweep) {
  std::unique_ptr<swept_run> run = sweep.start();
  for (const stored_file& file : sweep.stored) {
    std::ofstream(run->folder() / file.name, std::ios::binary) << file.old_text;
  }
  return run;
}

// Reads just as many cells as the expected text has; what follows it on the row is not compared.
std::string text_shown(const memory_console& screen, const shown_text& expected) {
  return screen.text_at(expected.row, expected.column, static_cast<int>(expected.text.size()));
}

// The reference for every faulty run, which keeps a reference to it and never changes it.
struct clean_run {
  std::vector<seen_step> steps;
  program_end end;
  std::string printed;
  std::string final_screen;
  // Set when the fault-free run already misses a text of at_end; the sweep then gives up before
  // trying any fault.
  bool wrong_at_end = false;
  std::vector<std::optional<std::string>> stored;  // in the order of the sweep's files
};

clean_run run_clean(const fault_sweep& sweep) {
  clean_run clean;
  std::unique_ptr<swept_run> run = prepared_run(sweep);
  // Returning 0 lets the step go ahead; this seam only records.
  run->disk().set_fault_seam([&clean](const file_step& step) {
    clean.steps.push_back({step.what, std::string(step.name), step.number});
    return 0;
  });
  clean.end = run_like_main(*run);
  clean.printed = run->printed();
  clean.final_screen = run->screen().picture_of_screen();
  for (const shown_text& expected : sweep.at_end) {
    clean.wrong_at_end |= text_shown(run->screen(), expected) != expected.text;
  }
  for (const stored_file& file : sweep.stored) {
    clean.stored.push_back(file_text(run->folder(), file.name));
  }
  return clean;
}

// One run of the sweep. The entry points into the sweep's own trap list, so the sweep has to
// outlive the case.
struct fault_case {
  std::size_t index;  // of the failed step among the clean run's
  int code;
  const trap_entry* entry;  // none: the trap does not list the code at this step
  fault_mode mode;
};

// Each mode is a separate run of the program: a code the trap offers to retry or abandon costs
// four runs at a step, a code it only retries two, the others one.
std::vector<fault_mode> modes_of(const trap_entry* entry) {
  if (entry == nullptr) return {fault_mode::stopped};
  switch (entry->response) {
    case trap_response::retry:
      return {fault_mode::once, fault_mode::persistent_mended};
    case trap_response::retry_or_abandon:
      return {fault_mode::once, fault_mode::persistent_mended, fault_mode::abandoned_at_once,
              fault_mode::persistent_abandoned};
    case trap_response::own_question:
      return {fault_mode::answered};
  }
  return {};
}

// The replies typed to the trap, one per failure; the step fails once for each.
std::vector<std::string> replies_for(const fault_case& each) {
  switch (each.mode) {
    case fault_mode::once:
      return {""};
    case fault_mode::persistent_mended:
      // "a" abandons nothing where the trap only retries, and only "a" or "A" abandons.
      if (each.entry->response == trap_response::retry) return {"a", "x", ""};
      // "abort" starts with the abandoning letter but must still count as a retry.
      return {"x", "", "abort"};
    case fault_mode::abandoned_at_once:
      return {"A"};
    case fault_mode::persistent_abandoned:
      return {"", "x", "a"};
    case fault_mode::answered:
      return {each.entry->answer};
    // This reply is never typed, since an unlisted code returns before any is queued; it is there
    // so that the step fails once.
    case fault_mode::stopped:
      return {""};
  }
  return {};
}

bool abandons(const fault_case& each) {
  return each.mode == fault_mode::abandoned_at_once ||
         each.mode == fault_mode::persistent_abandoned;
}

// One faulty run: the seam fails the case's step, the key waits are watched, and every way the
// run strays from the trap's promises is written down.
class faulty_run {
 public:
  // The sweep, clean run and case are kept by reference and must outlive this object. The
  // callbacks hold its address, so it must stay where it was built.
  faulty_run(const fault_sweep& sweep, const clean_run& clean, const fault_case& each)
      : sweep_(sweep),
        clean_(clean),
        case_(each),
        replies_(replies_for(each)),
        run_(prepared_run(sweep)) {
    run_->disk().set_fault_seam([this](const file_step& step) { return on_step(step); });
    run_->screen().watch_key_waits([this](const memory_console& shown) { on_key_wait(shown); });
  }

  // Runs the program, so it is called once per object. A flag still up when the run ends means
  // that the message, question or blanked row it stands for was never checked; the row can still
  // be looked at now, the others are reported as missing.
  std::vector<std::string> problems() {
    const program_end end = run_like_main(*run_);
    if (message_due_) note("no key wait followed failure " + std::to_string(failures_));
    if (question_due_) note("the program asked nothing after the failure");
    if (blank_due_) expect_blanked_trap_row(run_->screen(), "at the end");
    if (abandon_question_due_) note("nothing was asked after abandoning");
    check_end(end);
    check_stored_files(end);
    return problems_;
  }

 private:
  const seen_step& failed_step() const { return clean_.steps[case_.index]; }

  void note(std::string problem) { problems_.push_back(std::move(problem)); }
  void expect(bool holds, std::string problem) {
    if (!holds) note(std::move(problem));
  }

  // Decides for each file step whether it fails. With the case at index 4 and three replies, the
  // steps seen at positions 4, 5 and 6 fail if they are the same step retried, and the one at
  // position 7 goes through.
  int on_step(const file_step& step) {
    seen_.push_back({step.what, std::string(step.name), step.number});
    // A new file step means the program has gone on from the trap's reply, so the message must be
    // off the screen by now.
    if (blank_due_) {
      expect_blanked_trap_row(run_->screen(), "at the next step");
      blank_due_ = false;
    }
    const bool first_attempt = seen_.size() - 1 == case_.index;
    // Only the same kind, name and number straight after a failure counts as a retry, and only
    // while replies are left.
    const bool retried = last_failed_ && seen_.back() == failed_step() &&
                         failures_ < static_cast<int>(replies_.size());
    if (!first_attempt && !retried) {
      // Any step that goes through ends the chain of retries, so the same step met again later
      // does not fail.
      last_failed_ = false;
      return 0;
    }
    // Taken at the first failure only: an abandoned report must leave the printer with exactly
    // this text. The test is for a value, not for text, as nothing printed yet is a valid answer.
    if (!printed_at_fault_) printed_at_fault_ = run_->printed();
    // The count is still that of earlier failures, so the first failure takes reply 0.
    const std::string& reply = replies_[static_cast<std::size_t>(failures_)];
    ++failures_;
    last_failed_ = true;
    if (case_.entry == nullptr) return case_.code;
    // Queued before the step returns its code, because the trap may wait for a key as soon as it
    // sees the failure.
    run_->screen().answer_next(reply);
    if (case_.entry->response == trap_response::own_question) {
      question_due_ = true;
    } else {
      message_due_ = true;
      // The count before the message, against which a single bell is checked at the key wait.
      beeps_before_ = run_->screen().beeps();
      // Only the last reply abandons: with "", "x", "a" this stays false for the first two
      // failures. A sweep that names no question after abandoning is not checked for one.
      abandon_question_due_ = abandons(case_) && failures_ == static_cast<int>(replies_.size()) &&
                              sweep_.after_abandon.has_value();
    }
    return case_.code;
  }

  // The order of the checks matters. The trap's message is due at the first wait after a failure;
  // later waits with the cursor still on row 11 belong to typing the reply, and only a wait
  // elsewhere shows that the program has moved on.
  void on_key_wait(const memory_console& shown) {
    if (message_due_) {
      message_due_ = false;
      // From here the row must be found blanked at the next file step, the next question or the
      // end of the run, whichever comes first.
      blank_due_ = true;
      const std::string expected = case_.entry->message + sweep_.prompt;
      const int length = static_cast<int>(expected.size());
      const std::string failure = " at failure " + std::to_string(failures_);
      const std::string row = shown.text_at(trap_row, trap_column, length);
      expect(row == expected,
             "row 11 shows " + in_quotes(row) + " for " + in_quotes(expected) + failure);
      // The cursor must stand just past the prompt: a message and prompt of 30 characters from
      // column 5 put it at column 35.
      const int row_at = shown.shown().cursor_row();
      const int column_at = shown.shown().cursor_column();
      expect(row_at == trap_row && column_at == trap_column + length,
             "the cursor waits at " + std::to_string(row_at) + "," + std::to_string(column_at) +
                 ", not after the prompt" + failure);
      expect(shown.beeps() == beeps_before_ + 1, "no bell with the message" + failure);
      return;
    }
    if (question_due_) {
      question_due_ = false;
      // An entry of the own_question kind must carry a question, which is read here without a
      // test.
      const shown_text& asked = *case_.entry->question;
      const std::string text = text_shown(shown, asked);
      expect(text == asked.text, "asked " + in_quotes(text) + " for " + in_quotes(asked.text));
      return;
    }
    // Typing the trap's reply.
    if (shown.shown().cursor_row() == trap_row) return;
    if (blank_due_) {
      expect_blanked_trap_row(shown, "at the next question");
      blank_due_ = false;
    }
    if (abandon_question_due_) {
      abandon_question_due_ = false;
      const shown_text& next = *sweep_.after_abandon;
      const std::string text = text_shown(shown, next);
      expect(text == next.text,
             "after abandoning, asked " + in_quotes(text) + " for " + in_quotes(next.text));
    }
  }

  void expect_blanked_trap_row(const memory_console& shown, const std::string& when) {
    // Reads 75 cells, the 74 blanked ones and the frame's side at column 79, so a row cleared too
    // far is noticed as well.
    const std::string row = shown.text_at(trap_row, trap_column, 75);
    expect(row == blanked_trap_row,
           "row 11 is " + in_quotes(row) + " " + when + ", after the trap's reply");
  }

  // The clean run's first `until` steps, the failed one taken `attempts` times.
  std::vector<seen_step> clean_steps_with_retries(std::size_t until, int attempts) const {
    // The extra attempts go in beside the first: with index 2, until 3 and three attempts, steps 0
    // 1 2 become 0 1 2 2 2. Callers pass an until beyond the failed index, so that the failed step
    // itself is included.
    std::vector<seen_step> steps(clean_.steps.begin(),
                                 clean_.steps.begin() + static_cast<std::ptrdiff_t>(until));
    steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(case_.index),
                 static_cast<std::size_t>(attempts - 1), failed_step());
    return steps;
  }

  // What follows the failed step skips ahead: it is the clean run's last steps, none of them
  // before the failed one.
  void expect_resumed_later(std::size_t after) {
    const std::vector<seen_step> rest(seen_.begin() + static_cast<std::ptrdiff_t>(after),
                                      seen_.end());
    // With 10 clean steps, a failure at index 3 and 4 steps after it, the tail starts at 10 - 4 =
    // 6. At most 10 - 3 - 1 = 6 steps may follow, and none at all also passes. The minimum keeps
    // the subtraction from wrapping when the run took more steps than the clean one.
    const std::size_t tail_start = clean_.steps.size() - std::min(rest.size(), clean_.steps.size());
    const bool is_tail = rest.size() <= clean_.steps.size() - case_.index - 1 &&
                         std::equal(rest.begin(), rest.end(),
                                    clean_.steps.begin() + static_cast<std::ptrdiff_t>(tail_start));
    expect(is_tail, "after the failed step it went on with " + steps_text(rest) +
                        ", not with the clean run's last steps");
  }

  // Each mode has its own rule for steps and printed text. All but the stopped one then share the
  // checks below the switch: the same end and the same final screen as the clean run, even after
  // abandoning.
  void check_end(const program_end& end) {
    const std::string shown_at_end = run_->screen().picture_of_screen();
    const std::string printed = run_->printed();
    switch (case_.mode) {
      case fault_mode::stopped:
        expect(end.way == program_end::how::stopped && end.code == case_.code,
               "the run " + end_text(end) + ", not the standard error report");
        // One failure adds no extra attempt, so this allows no file step at all after the failed
        // one.
        expect(seen_ == clean_steps_with_retries(case_.index + 1, failures_),
               "it took the steps " + steps_text(seen_) + ", not the clean ones up to the failure");
        // The report may have been cut short anywhere, but nothing in it may differ from the clean
        // one.
        expect(clean_.printed.starts_with(printed),
               "printed " + in_quotes(printed) + ", not a beginning of the clean report");
        return;
      case fault_mode::once:
      case fault_mode::persistent_mended: {
        // One more attempt than there were failures, the last being the one that worked: three
        // failures give the step four times.
        const std::vector<seen_step> expected =
            clean_steps_with_retries(clean_.steps.size(), failures_ + 1);
        expect(seen_ == expected,
               "it took the steps " + steps_text(seen_) + " for " + steps_text(expected));
        expect(printed == clean_.printed, "printed " + in_quotes(printed) +
                                              " for the clean run's " + in_quotes(clean_.printed));
        break;
      }
      case fault_mode::abandoned_at_once:
      case fault_mode::persistent_abandoned: {
        // The position just past the last failed attempt: index 4 with three failures gives 7, so
        // positions 0 to 6 are compared with the clean run and the rest must not print. The
        // minimum covers a run that ended before reaching the step.
        const std::size_t attempts = case_.index + static_cast<std::size_t>(failures_);
        const std::vector<seen_step> before(
            seen_.begin(),
            seen_.begin() + static_cast<std::ptrdiff_t>(std::min(attempts, seen_.size())));
        expect(before == clean_steps_with_retries(case_.index + 1, failures_),
               "up to the abandoned step it took " + steps_text(before));
        // The rest of the report is skipped; closing what stayed open sends nothing.
        expect(std::none_of(
                   seen_.begin() + static_cast<std::ptrdiff_t>(std::min(attempts, seen_.size())),
                   seen_.end(), prints),
               "it printed again after abandoning: " + steps_text(seen_));
        const std::string before_fault = printed_at_fault_.value_or("");
        expect(printed == before_fault, "after abandoning the printer got " + in_quotes(printed) +
                                            " for " + in_quotes(before_fault));
        break;
      }
      case fault_mode::answered:
        // The failed step is included in the comparison. The size test is needed besides, since a
        // run that stopped early would match as far as it went.
        expect(std::equal(seen_.begin(),
                          seen_.begin() +
                              static_cast<std::ptrdiff_t>(std::min(seen_.size(), case_.index + 1)),
                          clean_.steps.begin()) &&
                   seen_.size() > case_.index,
               "up to the failed step it took " + steps_text(seen_));
        // Without this a run that never reached the step would start the range beyond its end.
        if (seen_.size() > case_.index) expect_resumed_later(case_.index + 1);
        expect(printed == clean_.printed, "printed " + in_quotes(printed) +
                                              " for the clean run's " + in_quotes(clean_.printed));
        break;
    }
    expect(end == clean_.end,
           "the run " + end_text(end) + ", not as the clean run: " + end_text(clean_.end));
    for (const shown_text& expected : sweep_.at_end) {
      const std::string text = text_shown(run_->screen(), expected);
      expect(text == expected.text,
             "it ends showing " + in_quotes(text) + " for " + in_quotes(expected.text));
    }
    expect(shown_at_end == clean_.final_screen, "it ends with the screen\n" + shown_at_end +
                                                    "for the clean run's\n" + clean_.final_screen);
  }

  // A run that got past its fault must leave the new text. One that was stopped or abandoned may
  // leave the old or the new, but not a half-written mixture.
  void check_stored_files(const program_end& end) {
    const bool finished = case_.mode == fault_mode::once ||
                          case_.mode == fault_mode::persistent_mended ||
                          case_.mode == fault_mode::answered;
    for (std::size_t at = 0; at < sweep_.stored.size(); ++at) {
      const stored_file& file = sweep_.stored[at];
      const std::optional<std::string> text = file_text(run_->folder(), file.name);
      const std::string clean = clean_.stored[at].value_or("");
      // A sweep's own test, when given, replaces the exact comparison with the clean run's text. A
      // file that is missing counts as neither new nor old.
      const bool is_new = text && (file.is_new ? file.is_new(*text, clean) : *text == clean);
      const bool is_old = text && *text == file.old_text;
      if (finished) {
        expect(is_new, file.name + " holds " + in_quotes(text) + ", not the clean run's " +
                           in_quotes(clean_.stored[at]));
      } else {
        expect(is_new || is_old, file.name + " holds " + in_quotes(text) +
                                     ", neither its old text nor the new one, after the run " +
                                     end_text(end));
      }
    }
  }

  const fault_sweep& sweep_;
  const clean_run& clean_;
  const fault_case& case_;
  const std::vector<std::string> replies_;

  std::vector<seen_step> seen_;
  // Also the index of the next reply.
  int failures_ = 0;
  bool last_failed_ = false;
  // Without a value until the step first fails; check_end takes that as nothing printed.
  std::optional<std::string> printed_at_fault_;
  bool message_due_ = false;
  int beeps_before_ = 0;
  bool blank_due_ = false;
  bool question_due_ = false;
  bool abandon_question_due_ = false;
  std::vector<std::string> problems_;
  // Last, so that the run goes before the state its seam and key watcher write to.
  std::unique_ptr<swept_run> run_;
};

std::string case_name(const fault_sweep& sweep, const clean_run& clean, const fault_case& each) {
  return sweep.program + ": step " + std::to_string(each.index + 1) + " of " +
         std::to_string(clean.steps.size()) + " (" + step_text(clean.steps[each.index]) +
         "), code " + std::to_string(each.code) + ", " + std::string(mode_text(each.mode));
}

// The first entry that fits wins, so where two cover the same code and step their order in the
// trap list decides. Entries are matched against the clean run's steps, not those of the faulty
// run.
const trap_entry* entry_for(const fault_sweep& sweep, const clean_run& clean, std::size_t index,
                            int code) {
  for (const trap_entry& entry : sweep.trap) {
    if (entry.code == code && entry.where(clean.steps, index)) return &entry;
  }
  return nullptr;
}

// Every code is tried at every swept step, so a code listed for one step is also tried as unlisted
// where no entry covers it. Sorting first brings equal codes together for unique to drop, and a
// code with several entries is swept once.
std::vector<int> swept_codes(const fault_sweep& sweep) {
  std::vector<int> codes;
  for (const trap_entry& entry : sweep.trap) codes.push_back(entry.code);
  codes.insert(codes.end(), sweep.unlisted_codes.begin(), sweep.unlisted_codes.end());
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

}  // namespace

std::string step_text(const seen_step& step) {
  return std::string(kind_text(step.what)) + " " + step.name + " #" + std::to_string(step.number);
}

std::ostream& operator<<(std::ostream& out, const seen_step& step) {
  return out << step_text(step);
}

step_test anywhere() {
  return [](const std::vector<seen_step>&, std::size_t) { return true; };
}

// False at every index when the clean run has no such step.
step_test first_step(file_step::kind what, std::string name) {
  return [what, name = std::move(name)](const std::vector<seen_step>& clean, std::size_t index) {
    const auto first = std::find_if(clean.begin(), clean.end(), [&](const seen_step& step) {
      return step.what == what && step.name == name;
    });
    return first != clean.end() && static_cast<std::size_t>(first - clean.begin()) == index;
  };
}

// Searches from the back; the distance to rend is the index plus one. A last match at index 3
// gives 4, whatever the number of steps.
step_test last_step(file_step::kind what, std::string name) {
  return [what, name = std::move(name)](const std::vector<seen_step>& clean, std::size_t index) {
    const auto last = std::find_if(clean.rbegin(), clean.rend(), [&](const seen_step& step) {
      return step.what == what && step.name == name;
    });
    return last != clean.rend() && static_cast<std::size_t>(clean.rend() - last) == index + 1;
  };
}

// An empty list of tests matches no step.
step_test any_of(std::vector<step_test> tests) {
  return [tests = std::move(tests)](const std::vector<seen_step>& clean, std::size_t index) {
    return std::any_of(tests.begin(), tests.end(),
                       [&](const step_test& test) { return test(clean, index); });
  };
}

// An empty list of kinds accepts every kind of step on that name.
step_test steps_on(std::string name, std::vector<file_step::kind> kinds) {
  return [name = std::move(name), kinds = std::move(kinds)](const std::vector<seen_step>& clean,
                                                            std::size_t index) {
    const seen_step& step = clean[index];
    return step.name == name &&
           (kinds.empty() || std::find(kinds.begin(), kinds.end(), step.what) != kinds.end());
  };
}

step_test step_is(file_step::kind what, std::string name, int number) {
  return [what, name = std::move(name), number](const std::vector<seen_step>& clean,
                                                std::size_t index) {
    return clean[index] == seen_step{what, name, number};
  };
}

// The counts in these words follow the lists in replies_for: three replies before the step is
// mended, and two before the "a" that abandons. A change to one needs the other changed too.
std::string_view mode_text(fault_mode mode) {
  switch (mode) {
    case fault_mode::once:
      return "failing once";
    case fault_mode::persistent_mended:
      return "failing three times, then mended";
    case fault_mode::abandoned_at_once:
      return "abandoned with \"A\" at once";
    case fault_mode::persistent_abandoned:
      return "failing twice, then abandoned with \"a\"";
    case fault_mode::answered:
      return "the program's own question answered";
    case fault_mode::stopped:
      return "unlisted";
  }
  return "?";
}

// The clean run is checked first, because every case is measured against it; a wrong one would
// make each comparison meaningless, so the sweep stops there.
void expect_fault_sweep_holds(const fault_sweep& sweep) {
  const clean_run clean = run_clean(sweep);
  ASSERT_TRUE(clean.end.way == program_end::how::handed_over ||
              clean.end.way == program_end::how::ended)
      << sweep.program << ": the clean run " << end_text(clean.end);
  ASSERT_FALSE(clean.steps.empty()) << sweep.program << ": the clean run took no file step";
  ASSERT_FALSE(clean.wrong_at_end) << sweep.program << ": the clean run ends with the screen\n"
                                   << clean.final_screen;

  int failing_cases = 0;
  for (std::size_t index = 0; index < clean.steps.size(); ++index) {
    // A sweep that gives no test for its steps has all of them swept.
    if (sweep.swept_steps && !sweep.swept_steps(clean.steps, index)) continue;
    for (const int code : swept_codes(sweep)) {
      const trap_entry* entry = entry_for(sweep, clean, index, code);
      for (const fault_mode mode : modes_of(entry)) {
        const fault_case each{index, code, entry, mode};
        const std::vector<std::string> problems = faulty_run(sweep, clean, each).problems();
        const std::string name = case_name(sweep, clean, each);
        // Cases beyond the limit are still run and counted, only their messages are left out: 45
        // failing cases give 40 told and "5 more failing cases not shown".
        if (!problems.empty() && ++failing_cases > cases_told) continue;
        for (std::size_t told = 0; told < std::min(problems.size(), failures_told); ++told) {
          ADD_FAILURE() << name << ": " << problems[told];
        }
      }
    }
  }
  if (failing_cases > cases_told) {
    ADD_FAILURE() << sweep.program << ": " << failing_cases - cases_told
                  << " more failing cases not shown";
  }
}

}  // namespace morvane::testing
