// What each voice command does. Keys and clicks go to whatever window is in front; nothing that is
// sent or started is checked, and the text counts as consumed whatever the result.
#include "app/get_path.h"
#include "app/os.h"
#include "app/umain.h"
#include "speech/key_strokes.h"
#include "speech/session_commands.h"
#include "speech/voice_commands.h"

namespace vocamira {
namespace {

void Click(unsigned down, unsigned up, int count) {
  for (int i = 0; i < count; ++i) {
    Os().input.MouseEvent(down);
    Os().input.MouseEvent(up);
  }
}

void OpenWithShell(TFmain& form, std::string_view file) {
  Os().shell.Execute(form.Handle(), std::nullopt, file, "", "", platform::SW_SHOWNORMAL);
}

}  // namespace

void RunVoiceAction(TFmain& form, const VoiceAction& action, std::string& text) {
  switch (action.kind) {
    case VoiceActionKind::WebSite:
    case VoiceActionKind::Program:
      OpenWithShell(form, action.target);
      break;
    case VoiceActionKind::ControlPanel:
      Os().shell.StartCommandLine(action.target, platform::SW_SHOWNORMAL);
      break;
    case VoiceActionKind::Key:
      PressKey(action.key);
      break;
    case VoiceActionKind::Combination:
      PressKeyCombination(action.modifier, action.key);
      break;
    case VoiceActionKind::LeftClicks:
      Click(platform::MOUSEEVENTF_LEFTDOWN, platform::MOUSEEVENTF_LEFTUP, action.count);
      break;
    case VoiceActionKind::RightClicks:
      Click(platform::MOUSEEVENTF_RIGHTDOWN, platform::MOUSEEVENTF_RIGHTUP, action.count);
      break;
    case VoiceActionKind::Lock:
      Os().session.LockWorkStation();
      break;
    case VoiceActionKind::ChatSend:
      form.PressChatSendKeys();
      break;
    case VoiceActionKind::DocumentsFolder: {
      std::string documents;
      SpecialFolderPath(platform::CSIDL_PERSONAL, documents);
      OpenWithShell(form, documents);
      break;
    }
    case VoiceActionKind::SoundRecorder:
      OpenWithShell(form, form.WinMajorVersion >= 6 ? "soundrecorder.exe" : "sndrec32.exe");
      break;
    case VoiceActionKind::DeleteAll:
      PressKeyCombination(vk::Ctrl, vk::Letter('A'));
      PressKey(vk::Delete);
      break;
    case VoiceActionKind::ShutDown:
    case VoiceActionKind::Restart:
    case VoiceActionKind::LogOff:
      EndSession(action.kind, text);
      break;
  }
}

// The chat programs send with Enter where the window's caption holds an e-mail address (MSN,
// Skype) and with Ctrl+Enter elsewhere (QQ). The "@" is looked for among the caption's characters,
// so a trail byte of that value does not count.
void TFmain::PressChatSendKeys() {
  if (TargetWindow == 0) return;
  std::u16string caption = Os().codePage.ToWide(Os().desktop.WindowText(TargetWindow, 255));
  if (caption.find(u'@') != std::u16string::npos) {
    PressKey(vk::Enter);
  } else {
    PressKeyCombination(vk::Ctrl, vk::Enter);
  }
}

}  // namespace vocamira
