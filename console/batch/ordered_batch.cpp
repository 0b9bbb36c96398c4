#include "ordered_batch.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace morvane::batch {

namespace {

// Records go between the threads a bundle at a time, so that the handing over costs little
// beside the work; a bundle ends at a few kilobytes of input, or where the reader would wait.
constexpr std::size_t most_bundled = 256;
constexpr std::uint64_t bundled_bytes = 64 << 10;

struct done_record {
  row_report report;
  std::uint64_t end_offset = 0;
};

// The bundles between the reader and the writer, and the reports not yet written.
class work_line {
 public:
  work_line(const row_work& work, unsigned jobs) : work_(work), window_(4 * jobs + 8) {}

  // False once the output has failed, when no more records are wanted.
  bool put(std::vector<csv_record> bundle) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return taken_ - written_ < window_ || stopped_; });
    if (stopped_) return false;
    waiting_.emplace_back(taken_++, std::move(bundle));
    ready_.notify_one();
    return true;
  }

  void close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    ready_.notify_all();
    reported_.notify_all();
  }

  void work() {
    for (;;) {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [&] { return !waiting_.empty() || closed_ || stopped_; });
      if (waiting_.empty() || stopped_) return;
      auto [number, bundle] = std::move(waiting_.front());
      waiting_.pop_front();
      lock.unlock();
      std::vector<done_record> done;
      done.reserve(bundle.size());
      for (const csv_record& record : bundle)
        done.push_back({guarded_work(record), record.end_offset});
      lock.lock();
      reports_.emplace(number, std::move(done));
      reported_.notify_all();
    }
  }

  batch_totals write(const batch_sinks& sinks) {
    batch_totals totals;
    for (std::uint64_t number = 0;; ++number) {
      std::unique_lock lock(mutex_);
      reported_.wait(lock,
                     [&] { return reports_.contains(number) || (closed_ && taken_ == written_); });
      if (!reports_.contains(number)) return totals;
      const std::vector<done_record> bundle = std::move(reports_.extract(number).mapped());
      lock.unlock();
      for (const done_record& done : bundle) {
        if (!done.report.line.empty() && !sinks.output(done.report.line)) {
          stop();
          totals.output_failed = true;
          return totals;
        }
        if (!done.report.diagnostics.empty()) sinks.diagnostics(done.report.diagnostics);
        ++totals.rows;
        if (done.report.failed) ++totals.failed;
        if (sinks.progress) sinks.progress(totals.rows, done.end_offset);
      }
      lock.lock();
      ++written_;
      room_.notify_one();
    }
  }

 private:
  void stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    room_.notify_all();
    ready_.notify_all();
  }

  // A fault of the work fails its row, not the run.
  row_report guarded_work(const csv_record& record) {
    try {
      return work_(record);
    } catch (const std::exception& fault) {
      return {{}, "row " + std::to_string(record.number) + ": " + fault.what() + "\n", true};
    }
  }

  const row_work& work_;
  const std::uint64_t window_;
  std::mutex mutex_;
  std::condition_variable room_;
  std::condition_variable ready_;
  std::condition_variable reported_;
  std::deque<std::pair<std::uint64_t, std::vector<csv_record>>> waiting_;
  std::map<std::uint64_t, std::vector<done_record>> reports_;
  std::uint64_t taken_ = 0;
  std::uint64_t written_ = 0;
  bool closed_ = false;
  bool stopped_ = false;
};

// The next records up to a bundle's end; empty once the input is over.
std::vector<csv_record> next_bundle(csv_reader& records) {
  std::vector<csv_record> bundle;
  std::uint64_t start = 0;
  while (std::optional<csv_record> record = records.next()) {
    if (bundle.empty()) start = record->end_offset;
    bundle.push_back(std::move(*record));
    if (bundle.size() == most_bundled || bundle.back().end_offset - start >= bundled_bytes ||
        !records.holds_more()) {
      break;
    }
  }
  return bundle;
}

}  // namespace

batch_totals run_ordered(csv_reader& records, const row_work& work, unsigned jobs,
                         const batch_sinks& sinks) {
  jobs = jobs == 0 ? 1 : jobs;
  work_line line(work, jobs);
  batch_totals totals;
  // The writer first, then the workers.
  std::vector<std::thread> threads;
  std::string not_started;
  try {
    threads.emplace_back([&] { totals = line.write(sinks); });
    while (threads.size() <= jobs) threads.emplace_back([&] { line.work(); });
  } catch (const std::system_error& fault) {
    not_started = fault.what();
  }
  const bool working = threads.size() > 1;
  for (std::vector<csv_record> bundle; working && !(bundle = next_bundle(records)).empty();) {
    if (!line.put(std::move(bundle))) break;
  }
  line.close();
  for (std::thread& thread : threads) thread.join();
  if (!working) totals.not_started = not_started;
  return totals;
}

}  // namespace morvane::batch
