#pragma once
// Unit UAdd: the training window, created hidden at start-up; its two buttons open the speech
// engine's microphone set-up and speaker training.
#include "ui/form.h"
#include "ui/standard_controls.h"

namespace vocamira {

class TFAdd : public ui::TForm {
 public:
  TFAdd();

  ui::TGroupBox* GroupBox1;
  ui::TBitBtn* BitMicroPhone;
  ui::TStaticText* StaticText1;
  ui::TStaticText* StaticText2;
  ui::TStaticText* StaticText3;
  ui::TGroupBox* GroupBox2;
  ui::TBitBtn* BitTraing;
  ui::TStaticText* StaticText4;
  ui::TStaticText* StaticText5;
  ui::TStaticText* StaticText6;
  ui::TButton* Button1;

  void BitMicroPhoneClick(ui::TComponent* Sender);
  void BitTraingClick(ui::TComponent* Sender);
  void Button1Click(ui::TComponent* Sender);
  void FormCloseQuery(ui::TComponent* Sender, bool& CanClose);
};

extern TFAdd* FAdd;

}  // namespace vocamira
