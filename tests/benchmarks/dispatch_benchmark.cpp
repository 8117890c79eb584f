// One recognised utterance through the whole road on the simulated desktop: a voice command, and a
// text of 20 characters typed into the target.
#include <benchmark/benchmark.h>

#include "app/umain.h"
#include "platform/sim/sim_platform.h"
#include "ui/application.h"

namespace vocamira {
namespace {

struct RunningProgram {
  sim::SimPlatform sim;
  ui::TApplication application{sim.ports, sim.backend};

  RunningProgram() {
    sim.files.AddFile("C:\\Program Files\\Vocamira2009\\iime.mdb",
                      "password pw\ntable 4汉字汉字\n汉字\t汉字表\n复\t复,父,付\n今\t今,金,斤\n"
                      "table 3汉字词组\n汉字\t词组\n复\t复制,复习\n今\t今天,今年\n"
                      "table 1字母拼音\n字母\t拼音\t汉字\ntable 2拼音汉字\n拼音\t汉字\n");
    sim.files.AddFile("C:\\Program Files\\Vocamira2009\\iime.pwd", "pw");
    application.CreateForm(Fmain);
    sim.desktop.AddProgramWindow("记事本", 2);
    sim.backend.AdvanceTime(1000);
  }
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
  const std::string text = "今天天气很好我们一起去公园散步然后吃饭。";
  for (auto _ : state) {
    Fmain->DispatchRecognizedText(text);
    program.Forget();
  }
}
BENCHMARK(UtteranceOfTwentyCharactersTyped);

}  // namespace
}  // namespace vocamira
