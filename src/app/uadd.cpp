/*
 * Builds the training dialog in code. Both wizard buttons hand their dialog type to the main
 * form's ShowRecognizerUI, so the main form must already exist when they are clicked. The close
 * button closes the dialog and the close query never refuses.
 */
#include "app/uadd.h"

#include "app/umain.h"
#include "ui/events.h"

namespace vocamira {

using ui::Handler;

// ProgramMain passes this to CreateForm after the main form's pointer and sets it back to null
// when the program ends.
TFAdd* FAdd = nullptr;

TFAdd::TFAdd() : TForm("TFAdd") {
  SetName("FAdd");
  SetCaption("提高语音识别率");
  SetBorderStyle(ui::TBorderStyle::bsDialog);
  SetFormStyle(ui::TFormStyle::fsStayOnTop);
  SetPosition(ui::TPosition::poScreenCenter);
  SetClientSize(282, 272);
  // FormCloseQuery leaves canClose untouched, so the dialog always closes.
  OnCloseQuery = [this](ui::TComponent* sender, bool& canClose) { FormCloseQuery(sender, canClose); };

  GroupBox1 = AddCaptioned<ui::TGroupBox>("GroupBox1", this, 16, 8, 241, 105, "1.麦克风向导");
  BitMicroPhone = AddCaptioned<ui::TBitBtn>("BitMicroPhone", GroupBox1, 40, 72, 165, 25, "1.识别麦克风");
  BitMicroPhone->SetGlyph("Microphone");
  BitMicroPhone->OnClick = Handler(this, &TFAdd::BitMicroPhoneClick);
  StaticText1 =
      AddCaptioned<ui::TStaticText>("StaticText1", GroupBox1, 9, 16, 184, 17, "首先，请让软件识别您的麦克风。");
  StaticText2 =
      AddCaptioned<ui::TStaticText>("StaticText2", GroupBox1, 9, 32, 232, 17, "建议采用头戴式麦克风，并保持环境安静。");
  StaticText3 =
      AddCaptioned<ui::TStaticText>("StaticText3", GroupBox1, 9, 49, 232, 17, "每用户必须做一次识别，点下面按钮开始。");

  GroupBox2 = AddCaptioned<ui::TGroupBox>("GroupBox2", this, 16, 119, 241, 105, "2.语音训练向导");
  BitTraing = AddCaptioned<ui::TBitBtn>("BitTraing", GroupBox2, 40, 72, 165, 25, "2.语音训练向导");
  BitTraing->SetGlyph("Training");
  BitTraing->OnClick = Handler(this, &TFAdd::BitTraingClick);
  StaticText4 =
      AddCaptioned<ui::TStaticText>("StaticText4", GroupBox2, 9, 16, 220, 17, "麦克风训练完毕，请开始进行语音训练。");
  StaticText5 =
      AddCaptioned<ui::TStaticText>("StaticText5", GroupBox2, 9, 32, 232, 17, "请用自然平和的语调，训练所有示例文章。");
  StaticText6 =
      AddCaptioned<ui::TStaticText>("StaticText6", GroupBox2, 9, 49, 241, 17, "请做完所有的四篇训练,才能保证识别率。");
  // The last line of the training group is drawn bold and red.
  StaticText6->SetFont({.name = "Tahoma", .height = -11, .bold = true, .color = ui::clRed});
  StaticText6->SetColor(ui::clRed);

  Button1 = AddCaptioned<ui::TButton>("Button1", this, 93, 236, 75, 25, "关闭(&C)");
  // Being both default and cancel button, it is clicked by Enter and by Escape alike.
  Button1->SetDefault(true);
  Button1->SetCancel(true);
  Button1->OnClick = Handler(this, &TFAdd::Button1Click);
}

// A dialog that cannot be shown is no failure the user needs to hear about here.
void TFAdd::BitMicroPhoneClick(ui::TComponent*) {
  try {
    // ShowRecognizerUI returns without a dialog when the engine does not offer this type.
    Fmain->ShowRecognizerUI(u"MicTraining", u"Microphone Setup");
  } catch (...) {
  }
}

void TFAdd::BitTraingClick(ui::TComponent*) {
  try {
    Fmain->ShowRecognizerUI(u"UserTraining", u"Speaker Training");
  } catch (...) {
  }
}

void TFAdd::Button1Click(ui::TComponent*) { Close(); }

// Empty, so closing is never refused.
void TFAdd::FormCloseQuery(ui::TComponent*, bool&) {}

}  // namespace vocamira
