// Opening the vocabulary tables, one lookup, the memory the open tables hold, and a refresh of the
// speech-selection lists, on tables of realistic size: 20,000 characters with their homophones,
// 300,000 words. Each path that has a floor is followed by it, named with "_Floor".
#include <benchmark/benchmark.h>

#include "app/umain.h"
#include "heap_counter.h"
#include "plain_tables.h"
#include "platform/sim/sim_platform.h"
#include "ui/application.h"

namespace vocamira {
namespace {

constexpr int Characters = 20000;
constexpr int WordsPerCharacter = 15;

// The i-th double-byte character of code page 936's extended range.
std::string Character(int i) {
  int lead = 0x81 + i / 190, trail = 0x40 + i % 190;
  if (trail >= 0x7F) ++trail;
  return {static_cast<char>(lead), static_cast<char>(trail)};
}

std::string LargeVocabulary() {
  std::string db = "password benchpassw0rd\ntable 4汉字汉字\n汉字\t汉字表\n";
  for (int i = 0; i < Characters; ++i) {
    db += Character(i) + "\t";
    for (int h = 0; h < 10; ++h) db += (h ? "," : "") + Character((i + h * 97) % Characters);
    db += "\n";
  }
  db += "table 3汉字词组\n汉字\t词组\n";
  for (int i = 0; i < Characters; ++i) {
    db += Character(i) + "\t";
    for (int w = 0; w < WordsPerCharacter; ++w)
      db += (w ? "," : "") + Character(i) + Character((i * 7 + w) % Characters);
    db += "\n";
  }
  db += "table 1字母拼音\n字母\t拼音\t汉字\nA\ta,ai,an\t" + Character(1) + "\ntable 2拼音汉字\n拼音\t汉字\na\t" +
        Character(2) + "\n";
  return db;
}

constexpr char DatabasePath[] = "C:\\Program Files\\Vocamira2009\\iime.mdb";
constexpr const char* TableNames[] = {"4汉字汉字", "3汉字词组", "1字母拼音", "2拼音汉字"};

const std::string& Vocabulary() {
  static const std::string vocabulary = LargeVocabulary();
  return vocabulary;
}

struct Program {
  sim::SimPlatform sim;
  ui::TApplication application{sim.ports, sim.backend};

  Program() {
    sim.files.AddFile(DatabasePath, Vocabulary());
    sim.files.AddFile("C:\\Program Files\\Vocamira2009\\iime.pwd", "benchpassw0rd");
    application.CreateForm(Fmain);
  }
};

void CloseTables() {
  for (ui::TADOTable* t : {Fmain->ADOTable1, Fmain->ADOTable2, Fmain->ADOTable3, Fmain->ADOTable4}) t->SetActive(false);
}

void OpenTablesWithFirstLookups() {
  Fmain->OpenVocabularyTables();
  Fmain->ADOTable1->Locate("汉字", Character(1));
  Fmain->ADOTable2->Locate("汉字", Character(1));
  Fmain->ADOTable3->Locate("字母", "A");
  Fmain->ADOTable4->Locate("拼音", "a");
}

// Opening includes the first lookup on each table, which builds the table's index.
void OpenVocabularyTables(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    CloseTables();
    OpenTablesWithFirstLookups();
  }
}
BENCHMARK(OpenVocabularyTables)->Unit(benchmark::kMillisecond);

// Each table read from the disk on its own, as each has its own connection, into rows of
// strings, its keys sorted.
void OpenVocabularyTables_Floor(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    for (const char* name : TableNames) {
      std::string file = *program.sim.files.Content(DatabasePath);
      benchmark::DoNotOptimize(bench::ReadPlainTable(file, name));
    }
  }
}
BENCHMARK(OpenVocabularyTables_Floor)->Unit(benchmark::kMillisecond);

// The heap the four open tables hold with their indexes, beside the bytes of their values.
void VocabularyTablesMemory(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    CloseTables();
    std::size_t before = bench::HeapBytesInUse();
    OpenTablesWithFirstLookups();
    std::size_t held = bench::HeapBytesInUse() - before;
    std::size_t values = bench::ValueBytes(Vocabulary());
    state.counters["bytes_held"] = static_cast<double>(held);
    state.counters["value_bytes"] = static_cast<double>(values);
    state.counters["held_per_value_byte"] = static_cast<double>(held) / static_cast<double>(values);
  }
}
BENCHMARK(VocabularyTablesMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void OneLookup(benchmark::State& state) {
  Program program;
  Fmain->ADOTable2->Locate("汉字", Character(0));
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Fmain->ADOTable2->Locate("汉字", Character(i++ % Characters)));
}
BENCHMARK(OneLookup);

// std::lower_bound over the sorted keys, with the same comparison and prefix test.
void OneLookup_Floor(benchmark::State& state) {
  bench::PlainTable words = bench::ReadPlainTable(Vocabulary(), "3汉字词组");
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(words.Find(Character(i++ % Characters), 1));
}
BENCHMARK(OneLookup_Floor);

void RefreshCandidateLists(benchmark::State& state) {
  Program program;
  Fmain->ComboBox1->SetText(Character(0));
  Fmain->RefreshCandidateLists();
  int i = 0;
  for (auto _ : state) {
    Fmain->ComboBox1->Items().Clear();
    Fmain->ComboBox1->SetText(Character(i++ % Characters) + "的");
    Fmain->RefreshCandidateLists();
  }
}
BENCHMARK(RefreshCandidateLists);

}  // namespace
}  // namespace vocamira
