// The report of a failed speech-API call: which notice follows depends only on the caller's probe,
// never on the error, whose own text is never shown.
#include "app/get_path.h"
#include "app/help_pages.h"
#include "app/os.h"
#include "app/umain.h"
#include "platform/dialogs.h"

namespace vocamira {

void TFmain::EngineNotInstalledMessage() {
  // A line of dashes separates the notice's two sentences.
  Os().dialogs.MessageBox(Handle(),
                          "[语音识别引擎]未安装,请参照如下的页面安装.\r\n" + std::string(52, '-') +
                              "\r\n安装完毕,请重新打开[Vocamira2009]即可进行语音输入.",
                          "提示", platform::MB_OK | platform::MB_ICONINFORMATION);
}

void TFmain::MicrophoneCheckMessage() {
  Os().dialogs.MessageBox(Handle(),
                          "您的麦克风不能正常工作,请检查麦克风是否正常.\r\n" + std::string(60, '-') +
                              "\r\n检查完毕,确认正常,请重新打开[Vocamira2009]即可进行语音输入!",
                          "提示", platform::MB_OK | platform::MB_ICONINFORMATION);
}

// EngineFolder looks for the engine's folder under the common files folder, and SapiFile looks for
// Sapi.dll there. VersionOrSapiFile counts Windows major version 6 as installed and otherwise
// falls through to the Sapi.dll check.
bool TFmain::SpeechEngineInstalled(SpeechEngineProbe probe) {
  switch (probe) {
    case SpeechEngineProbe::EngineFolder:
      return Os().files.DirectoryExists(GetCommonFilesFolder() + "SpeechEngines\\Microsoft\\SR61\\2052");
    case SpeechEngineProbe::VersionOrSapiFile:
      if (WinMajorVersion == 6) return true;
      [[fallthrough]];
    case SpeechEngineProbe::SapiFile:
      return Os().files.FileExists(GetCommonFilesFolder() + "Microsoft Shared\\Speech\\Sapi.dll");
  }
  // Reached only with a value outside the enumerators.
  return false;
}

// A found engine is read as a microphone fault. Otherwise the missing-engine notice is shown, and
// the help page opens maximised at its anchor only when help.mht lies in the program's folder.
void TFmain::ReportSpeechFailure(SpeechEngineProbe probe) {
  if (SpeechEngineInstalled(probe)) {
    MicrophoneCheckMessage();
    return;
  }
  EngineNotInstalledMessage();
  std::string folder = ExecutableFolder();
  if (Os().files.FileExists(folder + "help.mht")) {
    Os().shell.Execute(Handle(), "open", "mhtml:file://" + folder + "help.mht#a5", "", "", platform::SW_SHOWMAXIMIZED);
  }
}

}  // namespace vocamira
