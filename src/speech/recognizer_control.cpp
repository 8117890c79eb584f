// Before Windows Vista the program drives the shared recogniser itself: dictation is set up at
// start, and input is started and stopped by resuming and pausing the recognition context. From
// Vista on the companion recogniser does the recognition, and start and stop only show the state.
#include "app/help_pages.h"
#include "app/os.h"
#include "app/umain.h"

namespace vocamira {

void TFmain::ShowInputState(bool started) {
  TBStart->SetDown(started);
  TBStop->SetDown(!started);
  NStart->SetChecked(started);
  NStop->SetChecked(!started);
}

// At start every failure counts as a missing engine; the program then ends after start-up.
void TFmain::SetUpRecognizer() {
  try {
    SpSharedRecoContext1->SetEventInterests(platform::SREAllEvents);
    DictationGrammar = SpSharedRecoContext1->CreateGrammar(1);
    DictationGrammar->DictationSetState(platform::SGDSActive);
    ShowInputState(true);
  } catch (...) {
    EngineNotInstalledMessage();
    StartHelpViewer("6.配置说明");
    ui::Application->Terminate();
  }
}

void TFmain::StartInput(SpeechEngineProbe probe) {
  ShowInputState(true);
  if (WinMajorVersion == 6) return;
  try {
    SpSharedRecoContext1->Resume();
  } catch (...) {
    ReportSpeechFailure(probe);
  }
}

void TFmain::StopInput(SpeechEngineProbe probe, int balloonTimeout) {
  ShowInputState(false);
  if (WinMajorVersion != 6) {
    try {
      SpSharedRecoContext1->Pause();
      TrayIcon1->SetBalloonTimeout(balloonTimeout);
      TrayIcon1->SetBalloonTitle("Vocamira2009 - 提示：");
      TrayIcon1->SetBalloonFlags(ui::TBalloonFlags::bfInfo);
      TrayIcon1->SetBalloonHint("语音输入已停止,点击[开始输入]按钮可继续开始!");
      TrayIcon1->ShowBalloonHint();
    } catch (...) {
      ReportSpeechFailure(probe);
    }
  }
  ProgressBar1->SetPosition(0);
}

void TFmain::NStartClick(ui::TComponent*) { StartInput(SpeechEngineProbe::SapiFile); }
void TFmain::TBStartClick(ui::TComponent*) { StartInput(SpeechEngineProbe::EngineFolder); }
void TFmain::NStopClick(ui::TComponent*) { StopInput(SpeechEngineProbe::SapiFile, 1000); }
void TFmain::TBStopClick(ui::TComponent*) { StopInput(SpeechEngineProbe::EngineFolder, 100); }

void TFmain::SpSharedRecoContext1AudioLevel(ui::TComponent*, int, std::int64_t, int AudioLevel) {
  ProgressBar1->SetPosition(AudioLevel);
}

}  // namespace vocamira
