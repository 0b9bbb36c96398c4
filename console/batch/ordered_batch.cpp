#include "ordered_batch.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace morvane::batch {

namespace {

// The records between the reader and the writer, and the reports not yet written.
class work_line {
 public:
  work_line(const row_work& work, unsigned jobs) : work_(work), window_(4 * jobs + 8) {}

  void put(csv_record record) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return taken_ - written_ < window_; });
    waiting_.push_back(std::move(record));
    ++taken_;
    ready_.notify_one();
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
      ready_.wait(lock, [&] { return !waiting_.empty() || closed_; });
      if (waiting_.empty()) return;
      const csv_record record = std::move(waiting_.front());
      waiting_.pop_front();
      lock.unlock();
      row_report report = guarded_work(record);
      lock.lock();
      reports_.emplace(record.number, std::pair{std::move(report), record.end_offset});
      reported_.notify_all();
    }
  }

  batch_totals write(const batch_sinks& sinks, std::uint64_t first) {
    batch_totals totals;
    for (std::uint64_t number = first;; ++number) {
      std::unique_lock lock(mutex_);
      reported_.wait(lock,
                     [&] { return reports_.contains(number) || (closed_ && taken_ == written_); });
      if (!reports_.contains(number)) return totals;
      auto [report, offset] = std::move(reports_.extract(number).mapped());
      lock.unlock();
      if (!report.line.empty()) sinks.output(report.line);
      if (!report.diagnostics.empty()) sinks.diagnostics(report.diagnostics);
      ++totals.rows;
      if (report.failed) ++totals.failed;
      if (sinks.progress) sinks.progress(totals.rows, offset);
      lock.lock();
      ++written_;
      room_.notify_one();
    }
  }

 private:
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
  std::deque<csv_record> waiting_;
  std::map<std::uint64_t, std::pair<row_report, std::uint64_t>> reports_;
  std::uint64_t taken_ = 0;
  std::uint64_t written_ = 0;
  bool closed_ = false;
};

}  // namespace

batch_totals run_ordered(csv_reader& records, const row_work& work, unsigned jobs,
                         const batch_sinks& sinks) {
  jobs = jobs == 0 ? 1 : jobs;
  std::optional<csv_record> record = records.next();
  if (!record) return {};
  work_line line(work, jobs);
  const std::uint64_t first = record->number;
  batch_totals totals;
  std::thread writer([&] { totals = line.write(sinks, first); });
  std::vector<std::thread> workers;
  for (unsigned job = 0; job < jobs; ++job) workers.emplace_back([&] { line.work(); });
  for (; record; record = records.next()) line.put(std::move(*record));
  line.close();
  for (std::thread& worker : workers) worker.join();
  writer.join();
  return totals;
}

}  // namespace morvane::batch
