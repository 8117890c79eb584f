#include "app/uadd.h"

namespace vocamira {

TFAdd* FAdd = nullptr;

TFAdd::TFAdd() : TForm("TFAdd") {
  SetName("FAdd");
  SetCaption("提高语音识别率");
  SetBorderStyle(ui::TBorderStyle::bsDialog);
  SetFormStyle(ui::TFormStyle::fsStayOnTop);
  SetPosition(ui::TPosition::poScreenCenter);
  SetClientSize(282, 272);
}

}  // namespace vocamira
