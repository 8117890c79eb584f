/*
 * Builds the command-list dialog in code: a read-only memo filled from CommandListLines, a white
 * margin to its left, and a bottom panel whose button closes the dialog.
 */
#include "app/ucommand.h"

#include "app/command_list_text.h"
#include "ui/events.h"

namespace vocamira {

TFCommand* FCommand = nullptr;

TFCommand::TFCommand() : TForm("TFCommand") {
  SetName("FCommand");
  SetCaption("命令列表[请详细查看] - 关闭此窗口后开始接受命令");
  SetBorderStyle(ui::TBorderStyle::bsDialog);
  SetFormStyle(ui::TFormStyle::fsStayOnTop);
  SetPosition(ui::TPosition::poDesktopCenter);
  SetClientSize(381, 430);

  // The bottom 41 pixels of the 430-pixel client height; the memo and the margin share the 389
  // above it.
  Panel1 = AddControl<ui::TPanel>("Panel1", this, 0, 389, 381, 41);
  Panel1->SetAlign(ui::TAlign::alBottom);
  Button1 = AddControl<ui::TButton>("Button1", Panel1, 144, 6, 75, 25);
  Button1->SetCaption("关闭(&C)");
  Button1->OnClick = ui::Handler(this, &TFCommand::Button1Click);

  // Starts at 9, the margin panel's width, and fills whatever the aligned panels leave.
  Memo1 = AddControl<ui::TMemo>("Memo1", this, 9, 0, 372, 389);
  Memo1->SetAlign(ui::TAlign::alClient);
  Memo1->SetColor(ui::clWhite);
  Memo1->SetFont({.name = "Tahoma", .height = -12, .color = ui::clBlue});
  Memo1->SetReadOnly(true);
  Memo1->SetScrollBars(ui::TScrollStyle::ssVertical);
  // The text is set once here, when the form is built.
  Memo1->Lines().Assign(CommandListLines());

  // A white margin left of the text.
  Panel2 = AddControl<ui::TPanel>("Panel2", this, 0, 0, 9, 389);
  Panel2->SetAlign(ui::TAlign::alLeft);
  Panel2->SetColor(ui::clWhite);
  Panel2->SetBevelOuter(ui::TBevelCut::bvNone);
}

void TFCommand::Button1Click(ui::TComponent*) { Close(); }

}  // namespace vocamira
