// One recognised utterance through the whole road on the simulated desktop: a voice command, and a
// text of 20 characters typed into the target. Each is followed by its floor, named with "_Floor":
// the same lookups, lists and sends written with plain vectors.
#include <benchmark/benchmark.h>

#include <unordered_map>

#include "app/umain.h"
#include "plain_tables.h"
#include "platform/sim/sim_platform.h"
#include "speech/voice_commands.h"
#include "ui/application.h"

namespace vocamira {
namespace {

// Four tables in the simulated database's text form with their header rows. Only 复 and 今 have
// homophones and words; the alphabet and pinyin tables hold headers alone.
constexpr char Database[] =
    "password pw\ntable 4汉字汉字\n汉字\t汉字表\n复\t复,父,付\n今\t今,金,斤\n"
    "table 3汉字词组\n汉字\t词组\n复\t复制,复习\n今\t今天,今年\n"
    "table 1字母拼音\n字母\t拼音\t汉字\ntable 2拼音汉字\n拼音\t汉字\n";
// Twenty double-byte characters, the closing full stop included.
constexpr char Dictated[] = "今天天气很好我们一起去公园散步然后吃饭。";

// The main form created over the small database, plus one program window as the target for typed
// text.
struct RunningProgram {
  sim::SimPlatform sim;
  ui::TApplication application{sim.ports, sim.backend};
  platform::WindowId target = 0;

  RunningProgram() {
    sim.files.AddFile("C:\\Program Files\\Vocamira2009\\iime.mdb", Database);
    sim.files.AddFile("C:\\Program Files\\Vocamira2009\\iime.pwd", "pw");
    application.CreateForm(Fmain);
    target = sim.desktop.AddProgramWindow("记事本", 2);
    sim.backend.AdvanceTime(1000);
  }
  // Clears the key and IME records after each iteration, so they do not grow across the run.
  void Forget() {
    sim.input.keyEvents.clear();
    sim.input.imeChars.clear();
  }
};

void UtteranceThatIsACommand(benchmark::State& state) {
  RunningProgram program;
  for (auto _ : state) {
    Fmain->DispatchRecognizedText("复制");
    program.Forget();
  }
}
BENCHMARK(UtteranceThatIsACommand);

void UtteranceOfTwentyCharactersTyped(benchmark::State& state) {
  RunningProgram program;
  const std::string text = Dictated;
  for (auto _ : state) {
    Fmain->DispatchRecognizedText(text);
    program.Forget();
  }
}
BENCHMARK(UtteranceOfTwentyCharactersTyped);

// The candidate stage with vectors: the text's characters and its first character's homophones in
// one list, the homophones and the words in two more.
struct PlainCandidates {
  // Both tables are parsed once at construction, outside the timed loop.
  bench::PlainTable homophones = bench::ReadPlainTable(Database, "4汉字汉字");
  bench::PlainTable words = bench::ReadPlainTable(Database, "3汉字词组");
  std::vector<std::string> recognized, homophoneList, wordList;

  // Splits the text into one- or two-byte characters by the code page's lead bytes; a lead byte in
  // the last position stands alone. For example, 复制 gives two two-byte entries.
  void Refresh(std::string_view text, platform::CodePage& codePage) {
    recognized.clear();
    recognized.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
      std::size_t length = codePage.IsLeadByte(static_cast<std::uint8_t>(text[i])) && i + 1 < text.size() ? 2 : 1;
      recognized.emplace_back(text.substr(i, length));
      i += length;
    }
    // The first two bytes are taken as the first character, as both utterances start with a
    // double-byte character.
    std::string_view first = text.substr(0, 2);
    // A missing key keeps the previous list, so a lookup that finds nothing costs no allocation.
    if (const std::string* list = homophones.Find(first, 1)) homophoneList = bench::SplitAtCommas(*list);
    if (const std::string* list = words.Find(first, 1)) wordList = bench::SplitAtCommas(*list);
    recognized.insert(recognized.end(), homophoneList.begin(), homophoneList.end());
  }
};

// Maps each phrase of the command table to its action; emplace keeps the first action where a
// phrase repeats.
std::unordered_map<std::string_view, VoiceAction> PlainCommandTable() {
  std::unordered_map<std::string_view, VoiceAction> commands;
  for (const VoiceCommand& command : VoiceCommandTable()) commands.emplace(command.phrase, command.action);
  return commands;
}

void UtteranceThatIsACommand_Floor(benchmark::State& state) {
  RunningProgram program;
  PlainCandidates candidates;
  const auto commands = PlainCommandTable();
  platform::Input& input = program.sim.input;
  for (auto _ : state) {
    std::string text = "复制";
    candidates.Refresh(text, program.sim.codePage);
    // at throws if the text is not a command phrase.
    const VoiceAction& action = commands.at(text);
    // Modifier then key with flags 0, then key then modifier with flags 2, in the reverse order.
    for (auto [key, flags] :
         {std::pair{action.modifier, 0u}, {action.key, 0u}, {action.key, 2u}, {action.modifier, 2u}})
      input.KeyEvent(key, static_cast<std::uint8_t>(input.ScanCode(key)), flags);
    program.Forget();
  }
}
BENCHMARK(UtteranceThatIsACommand_Floor);

void UtteranceOfTwentyCharactersTyped_Floor(benchmark::State& state) {
  RunningProgram program;
  PlainCandidates candidates;
  const auto commands = PlainCommandTable();
  const std::string text = Dictated;
  for (auto _ : state) {
    candidates.Refresh(text, program.sim.codePage);
    // The command lookup is still paid, and kept from being optimised away, although the text is
    // typed whatever it finds.
    benchmark::DoNotOptimize(commands.find(text));
    for (std::size_t i = 0; i < text.size(); ++i) {
      auto byte = static_cast<std::uint8_t>(text[i]);
      std::uint16_t character = byte;
      // Joins a lead byte and the byte after it into one 16-bit value and steps past that second
      // byte.
      if (program.sim.codePage.IsLeadByte(byte)) character = static_cast<std::uint16_t>(byte * 256 + text[++i]);
      program.sim.input.SendImeChar(program.target, character);
    }
    program.Forget();
  }
}
BENCHMARK(UtteranceOfTwentyCharactersTyped_Floor);

}  // namespace
}  // namespace vocamira
