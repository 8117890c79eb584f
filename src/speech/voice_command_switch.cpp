// The voice-command switch: the check mark of "语音命令", stored at once. Switching on shows the
// command list, so the user sees which phrases now act; switching off says how to switch back.
#include "app/os.h"
#include "app/settings.h"
#include "app/umain.h"
#include "platform/dialogs.h"

namespace vocamira {

void TFmain::NSpeechcomandClick(ui::TComponent*) {
  bool on = !NSpeechcomand->Checked();
  NSpeechcomand->SetChecked(on);
  WriteSetting("Set", "SpeechComand", on ? "1" : "0");
  if (on) {
    ShowCommandList();
  } else {
    Os().dialogs.MessageBox(
        Handle(), "所有语音命令已取消,仅接受文字语音录入内容!\r\n要重新开启语音命令,请再次点击此[语音命令]菜单项.",
        "提示", platform::MB_OK | platform::MB_ICONINFORMATION);
  }
}

}  // namespace vocamira
