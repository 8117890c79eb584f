#include "app/ucommand.h"

namespace vocamira {

TFCommand* FCommand = nullptr;

TFCommand::TFCommand() : TForm("TFCommand") {
  SetName("FCommand");
  SetCaption("命令列表[请详细查看] - 关闭此窗口后开始接受命令");
  SetBorderStyle(ui::TBorderStyle::bsDialog);
  SetFormStyle(ui::TFormStyle::fsStayOnTop);
  SetPosition(ui::TPosition::poDesktopCenter);
  SetClientSize(381, 430);
}

}  // namespace vocamira
