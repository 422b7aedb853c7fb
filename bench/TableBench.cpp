// Loads a generated 2.5 MB language module, and compares that with merely reading its lines.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "client/Stc/StcMgr.h"
#include "host/Concat.h"

namespace client {
namespace {

constexpr std::streamoff kModuleBytes = 2'500'000;
constexpr int kFirstId = 100'000;

// Writes the module on construction and removes its folder on destruction, so it must outlive
// whatever reads the file.
struct GeneratedData {
  GeneratedData() {
    const std::string sentence =
        "Defeat [ffd700]@param0[-] wardens of the abyss, and claim the chest they guard.";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "return {\n";
    // The size is checked before each row, so the file ends slightly above 2.5 MB, and the row of
    // kFirstId is there for QueryOneRow to find.
    for (int id = kFirstId; out.tellp() < kModuleBytes; ++id) {
      // Texts vary from 4 to 73 characters, within the sentence's length. Id 100000 leaves 40 when
      // divided by 70, so its text has 44.
      out << "\tkey_" << id << " = {" << id << ",[[" << sentence.substr(0, 4 + id % 70) << "]]};\n";
    }
    out << "}\n";
  }
  ~GeneratedData() { std::filesystem::remove_all(folder); }

  // The process id keeps runs at the same time out of each other's folder. It is declared before
  // file, which is built from it.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / host::concat("table-bench-", getpid());
  std::filesystem::path file = folder / "Stc/Table/static_language_en.tbl";
};

std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  return lines;
}

// The clock is read before result is destroyed, so freeing what the work returned is not timed.
// DoNotOptimize keeps the compiler from dropping work whose result goes unused.
double secondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  auto result = work();
  benchmark::DoNotOptimize(result);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double heapBytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Both ratios should stay below 3.
void LoadLanguageModule(benchmark::State& state) {
  const GeneratedData data;
  double loading = 0;
  double reading = 0;
  for (auto _ : state) {
    // Only loading is given to the benchmark as its time; reading the lines just feeds the ratio,
    // which is taken over the totals of all iterations.
    const double seconds = secondsOf([&] { return TableModule::load(data.file); });
    state.SetIterationTime(seconds);
    loading += seconds;
    reading += secondsOf([&] { return readLines(data.file); });
  }
  state.counters["time_vs_lines"] = loading / reading;

  // Read after the loop, when the modules loaded there are gone. The table must stay alive until
  // the second reading, or its memory would not show.
  const double before = heapBytes();
  const TableModule table = TableModule::load(data.file);
  state.counters["memory_vs_file"] = (heapBytes() - before) / std::filesystem::file_size(data.file);
}
BENCHMARK(LoadLanguageModule)->UseManualTime()->Unit(benchmark::kMillisecond);

void QueryOneRow(benchmark::State& state) {
  const GeneratedData data;
  const StcMgr service(data.folder, false, [] { return "en"; });
  // One query before the timing, so that loading on first use does not count.
  StcMgr::getLanguageVo(kFirstId);
  double querying = 0;
  double listing = 0;
  for (auto _ : state) {
    const double seconds =
        secondsOf([] { return StcMgr::getVoArrByColumnValue<StcLanguageVo>("id", kFirstId); });
    state.SetIterationTime(seconds);
    querying += seconds;
    listing += secondsOf(StcMgr::getLanguageTable);
  }
  // Near 1, finding a single row would cost as much as listing the whole table.
  state.counters["time_vs_whole_table"] = querying / listing;
}
BENCHMARK(QueryOneRow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace client
