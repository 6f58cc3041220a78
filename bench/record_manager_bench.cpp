/*
 * Sets the record manager beside bare SQLite for lookups by key, single inserts and a whole scan,
 * then compares the heap of a long scan with that of a short one. Both sides work on the same
 * installation. The benchmarks share it, so records added by one must go again or the counts of
 * the scan are wrong.
 */
#include <malloc.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/bare_sqlite.h"
#include "bench/comparison.h"
#include "bench/large_installation.h"

namespace zemlo {
namespace {

void get_equal(benchmark::State& state) {
  constexpr int lookups = 5000;
  MasterFile file(large_installation());
  BareSqlite bare;
  // The fixed seed picks the same invoices in each run. Records and keys are made here, outside
  // the timed rounds.
  std::mt19937 random(1);
  std::vector<std::string> records;
  std::vector<std::string> keys;
  for (int count = 0; count < lookups; ++count) {
    const int invoice = static_cast<int>(random() % LARGE_FILE_RECORDS);
    records.push_back(master_record(invoice));
    keys.push_back(master_key(invoice));
  }
  compare_times(
      state, {.allowed_ratio = 1.5, .operations = lookups},
      [&] {
        for (const std::string& record : records) {
          file.buffer = record;
          require(file.perform(OP_GET_EQUAL), "an invoice was not found");
        }
      },
      [&] {
        for (const std::string& key : keys) require(bare.get_equal(key), "a key was not found");
      });
}
BENCHMARK(get_equal)->Iterations(21);

void durable_insert(benchmark::State& state) {
  MasterFile file(large_installation());
  BareSqlite bare;
  // Both sides draw from this one counter, so their keys collide neither with each other nor with
  // the loaded 0 to 999,999.
  int next = LARGE_FILE_RECORDS;
  compare_times(
      state, {.allowed_ratio = 1.5, .waiting_counts = true},
      [&] {
        file.buffer = master_record(next++);
        require(file.perform(OP_INSERT), "an invoice was refused");
      },
      [&] {
        // The order in which arguments are evaluated is not fixed, so next rises in a statement of
        // its own.
        bare.insert(master_record(next), master_key(next));
        ++next;
      });

  Transaction tidying(file.records());
  // 1001 iterations leave next at 1,002,002, and the loop takes back 1,002,001 down to 1,000,000,
  // the bare side's rows included.
  while (next > LARGE_FILE_RECORDS) {
    file.buffer = master_record(--next);
    require(file.perform(OP_GET_EQUAL) && file.perform(OP_DELETE), "an insert was lost");
  }
  tidying.commit();
}
BENCHMARK(durable_insert)->Iterations(1001);

void scan_with_get_next(benchmark::State& state) {
  MasterFile file(large_installation());
  BareSqlite bare;
  compare_times(
      state, {.allowed_ratio = 2, .operations = LARGE_FILE_RECORDS},
      [&] {
        int count = 0;
        for (bool read = file.perform(OP_GET_FIRST); read; read = file.perform(OP_GET_NEXT))
          ++count;
        // The loop ends on any status but success; the count tells the real end from an early one.
        require(count == LARGE_FILE_RECORDS, "the scan missed records");
      },
      [&] { require(bare.scan() == LARGE_FILE_RECORDS, "the bare scan missed records"); });
}
BENCHMARK(scan_with_get_next)->Iterations(5);

double heap_in_use() {
  // uordblks leaves out the large blocks that malloc maps on their own; hblkhd has those.
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// The most heap, in kilobytes, that opening the file and stepping through that many records takes.
double heap_for_scan(int records) {
  constexpr int steps_between_looks = 1000;
  const double before = heap_in_use();
  MasterFile file(large_installation());
  double peak = before;
  for (int count = 0; count < records; ++count) {
    require(file.perform(count == 0 ? OP_GET_FIRST : OP_GET_NEXT), "the scan ended early");
    if (count % steps_between_looks == 0) peak = std::max(peak, heap_in_use());
  }
  return (peak - before) / 1024;
}

void memory_whole_file_to_a_tenth(benchmark::State& state) {
  // Builds the installation now, so that its heap does not count in a measurement.
  large_installation();
  while (state.KeepRunning()) {
    // Ten times as many records may take a tenth more heap, so memory that grew with the file
    // would fail.
    report_comparison(state, heap_for_scan(LARGE_FILE_RECORDS),
                      heap_for_scan(LARGE_FILE_RECORDS / 10), 1.1, "KB");
  }
}
BENCHMARK(memory_whole_file_to_a_tenth)->Iterations(1);

}  // namespace
}  // namespace zemlo
