// The speech engine's own dialogs (the word dictionary, microphone set-up, speaker training) and
// the speech control panel, where the user makes and switches voice profiles.
#include "app/file_names.h"
#include "app/get_path.h"
#include "app/os.h"
#include "app/umain.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"

namespace vocamira {
namespace {

// The lines that the three notices share.
constexpr char OpenPanelIntro[] = "在下面打开窗口中,请切换到[语音识别]选项页,您可以进行:";
constexpr char RestartAfterNewProfile[] =
    "新建切换配置文件后,请重新启动[Vocamira2009],以便程序重新加载当前选择声音配置文件.";
constexpr char SeeHelp[] = "更多使用详情请参阅[软件帮助]!";

// A notice of the control panel: what to do there between two separators, and where to read more.
void ShowPanelNotice(platform::WindowId owner, std::string_view intro, std::string_view profiles,
                     std::string_view restart, std::string_view more) {
  const std::string separator(63, '-');
  std::string text;
  for (std::string_view line : {intro, std::string_view(separator), profiles, restart, std::string_view(separator)}) {
    text.append(line).append("\r\n");
  }
  text.append(more);
  Os().dialogs.MessageBox(owner, text, "提示", platform::MB_OK | platform::MB_ICONINFORMATION);
}

}  // namespace

// The first call may connect the recognition context: from Vista on nothing else has used it.
void TFmain::ShowRecognizerUI(std::u16string_view typeName, std::u16string_view title) {
  if (!SpSharedRecoContext1->Recognizer()->IsUISupported(typeName)) return;
  SpSharedRecoContext1->Recognizer()->DisplayUI(Handle(), title, typeName);
}

void TFmain::ShowDictionary(bool withBalloon) {
  try {
    Os().system.Sleep(2000);
    ShowRecognizerUI(u"AddRemoveWord", u"Add/Remove Word");
    if (!withBalloon) return;
    TrayIcon1->SetBalloonTimeout(3000);
    TrayIcon1->SetBalloonTitle("[语音词典]");
    TrayIcon1->SetBalloonFlags(ui::TBalloonFlags::bfInfo);
    TrayIcon1->SetBalloonHint(
        "把总是不能正确识别的生僻字词输入进去,再对着麦克风朗读一遍!\r\n"
        "系统即可记忆这个字词,下次一般可以正确识别!");
    TrayIcon1->ShowBalloonHint();
  } catch (...) {
    ReportSpeechFailure(SpeechEngineProbe::VersionOrSapiFile);
  }
}

void TFmain::NDictClick(ui::TComponent*) { ShowDictionary(true); }
void TFmain::TBDictClick(ui::TComponent*) { ShowDictionary(false); }

void TFmain::NControlClick(ui::TComponent*) {
  std::string recent;
  SpecialFolderPath(platform::CSIDL_RECENT, recent);
  std::string drive = ExtractFileDrive(recent);
  if (platform::WindowId panel = Os().desktop.FindWindow(std::nullopt, "语音属性")) {
    ShowPanelNotice(Handle(), OpenPanelIntro, "[新建配置文件]:可以供更多不同声音的人在同一台电脑上使用语音输入.",
                    RestartAfterNewProfile, SeeHelp);
    Os().desktop.SetForegroundWindow(panel);
  } else if (WinMajorVersion >= 6) {
    ShowPanelNotice(Handle(), OpenPanelIntro, "[新建]配置文件:可以供更多不同声音的人在同一台电脑上使用语音输入.",
                    "***更改切换配置文件后,请重新启动[Vocamira2009],以便程序重新加载当前选择声音配置文件.",
                    "更多软件使用详情请参阅[软件帮助]!");
    std::string applet = drive + "\\Windows\\System32\\Speech\\SpeechUX\\Sapi.cpl";
    if (Os().files.FileExists(applet)) {
      Os().shell.StartCommandLine("RunDLL32.exe Shell32.dll,Control_RunDLL " + applet, platform::SW_SHOWNORMAL);
    }
  } else {
    ShowPanelNotice(Handle(), "下面打开控制面板,请双击[语音]图标,打开[语音属性]窗口,在[语音识别]选项页中:",
                    "您可以[新建]配置文件:可以供更多不同声音的人在同一台电脑上使用语音输入.", RestartAfterNewProfile,
                    SeeHelp);
    Os().shell.Execute(Handle(), std::nullopt, "Control.exe", "", "", platform::SW_SHOWNORMAL);
  }
}

}  // namespace vocamira
