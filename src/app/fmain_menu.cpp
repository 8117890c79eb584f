// The main window's popup menu, PopupMenu1: its items in the form's order, groups divided by
// separators.
#include "app/umain.h"
#include "ui/events.h"

namespace vocamira {

using ui::Handler;

// Appends to the parent, so the menu's order is the order of the calls. Calls without a hint use
// the declaration's default.
ui::TMenuItem* TFmain::AddMenuItem(ui::TMenuItem& parent, const char* name, const char* caption, const char* hint) {
  auto* item = Create<ui::TMenuItem>();
  item->SetName(name);
  item->SetCaption(caption);
  item->SetHint(hint);
  parent.Add(item);
  return item;
}

// A caption of "-" with an empty name makes a separator line.
void TFmain::AddSeparator(ui::TMenuItem& parent) { AddMenuItem(parent, "", "-"); }

void TFmain::MakePopupMenu() {
  // The menu's root item. Items added to it form the top level, and items added to an item become
  // its submenu.
  ui::TMenuItem& menu = PopupMenu1->Items();
  // This is the first item. Its handler shows the window again when it is hidden.
  NHideMenu = AddMenuItem(menu, "NHideMenu", "显示主窗口");
  NHideMenu->OnClick = Handler(this, &TFmain::NHideMenuClick);
  AddSeparator(menu);
  NEnter1 = AddMenuItem(menu, "NEnter1", "回车键(Enter)", "点击模拟键盘按[回车]键");
  NSpace1 = AddMenuItem(menu, "NSpace1", "空格键(Space)", "点击模拟键盘按[空格]");
  NEnter1->OnClick = Handler(this, &TFmain::NEnter1Click);
  NSpace1->OnClick = Handler(this, &TFmain::NSpace1Click);
  AddSeparator(menu);
  NBackspace1 = AddMenuItem(menu, "NBackspace1", "向前删除(Backspace)", "点击模拟键盘向前删除一个字符");
  NDelete1 = AddMenuItem(menu, "NDelete1", "向后删除(Delete)", "点击模拟键盘向后删除一个字符");
  NDeleteAll = AddMenuItem(menu, "NDeleteAll", "全部删除(DeleteAll)");
  NBackspace1->OnClick = Handler(this, &TFmain::NBackspace1Click);
  NDelete1->OnClick = Handler(this, &TFmain::NDelete1Click);
  NDeleteAll->OnClick = Handler(this, &TFmain::NDeleteAllClick);
  AddSeparator(menu);
  NQQCtrlEnter1 = AddMenuItem(menu, "NQQCtrlEnter1", "QQ发送(Ctrl+Enter)", "点击模拟键盘[Ctrl+Enter]在QQ中发送消息");
  NMSNEnter1 = AddMenuItem(menu, "NMSNEnter1", "MSN发送(Enter)", "点击模拟键盘[Enter]键在MSN,Skype中发送消息");
  NQQCtrlEnter1->OnClick = Handler(this, &TFmain::NQQCtrlEnter1Click);
  NMSNEnter1->OnClick = Handler(this, &TFmain::NMSNEnter1Click);
  AddSeparator(menu);
  NStart = AddMenuItem(menu, "NStart", "开始输入");
  // Starts checked, as does NSpeechcomand below. LoadSettings unchecks NSpeechcomand when
  // "SpeechComand" is "0".
  NStart->SetChecked(true);
  NStop = AddMenuItem(menu, "NStop", "停止输入");
  NStart->OnClick = Handler(this, &TFmain::NStartClick);
  NStop->OnClick = Handler(this, &TFmain::NStopClick);
  AddSeparator(menu);
  NSpeechcomand = AddMenuItem(menu, "NSpeechcomand", "语音命令");
  NSpeechcomand->SetChecked(true);
  NSpeechCard = AddMenuItem(menu, "NSpeechCard", "语音参考卡");
  NSpeechcomand->OnClick = Handler(this, &TFmain::NSpeechcomandClick);
  NSpeechCard->OnClick = Handler(this, &TFmain::NSpeechCardClick);
  AddSeparator(menu);
  NDict = AddMenuItem(menu, "NDict", "语音词典");
  NControl = AddMenuItem(menu, "NControl", "语音控制板");
  NDict->OnClick = Handler(this, &TFmain::NDictClick);
  NControl->OnClick = Handler(this, &TFmain::NControlClick);
  AddSeparator(menu);
  NZhiDa = AddMenuItem(menu, "NZhiDa", "直打模式", "点击切换到直打模式[直接朗读打字]");
  NXuanZi = AddMenuItem(menu, "NXuanZi", "选字模式", "点击切换到选字模式[朗读后出现侯选字词列表,双击输入]");
  // Both are radio items and neither is checked here. LoadSettings applies the stored "model"
  // through ApplyInputMode.
  for (ui::TMenuItem* item : {NZhiDa, NXuanZi}) item->SetRadioItem(true);
  NZhiDa->OnClick = Handler(this, &TFmain::NZhiDaClick);
  NXuanZi->OnClick = Handler(this, &TFmain::NXuanZiClick);
  AddSeparator(menu);

  NAlphaBlend = AddMenuItem(menu, "NAlphaBlend", "窗口透明度", "设置主窗口的透明度");
  // These ten items form the submenu of NAlphaBlend, not the top level.
  NNoAlphaBlend = AddMenuItem(*NAlphaBlend, "NNoAlphaBlend", "不透明");
  NAlphaBlend10 = AddMenuItem(*NAlphaBlend, "NAlphaBlend10", "10%透明");
  NAlphaBlend20 = AddMenuItem(*NAlphaBlend, "NAlphaBlend20", "20%透明");
  NAlphaBlend30 = AddMenuItem(*NAlphaBlend, "NAlphaBlend30", "30%透明");
  NAlphaBlend40 = AddMenuItem(*NAlphaBlend, "NAlphaBlend40", "40%透明");
  NAlphaBlend50 = AddMenuItem(*NAlphaBlend, "NAlphaBlend50", "50%透明");
  NAlphaBlend60 = AddMenuItem(*NAlphaBlend, "NAlphaBlend60", "60%透明");
  NAlphaBlend70 = AddMenuItem(*NAlphaBlend, "NAlphaBlend70", "70%透明");
  NAlphaBlend80 = AddMenuItem(*NAlphaBlend, "NAlphaBlend80", "80%透明");
  NAlphaBlend90 = AddMenuItem(*NAlphaBlend, "NAlphaBlend90", "90%透明");
  // Walks every submenu item of NAlphaBlend, ten of them, making each a radio item in group 1.
  for (ui::TMenuItem* item : NAlphaBlend->Items()) {
    item->SetRadioItem(true);
    item->SetGroupIndex(1);
  }
  // "No transparency" is checked by default. At start-up LoadSettings passes the stored "AValue"
  // to ApplyTransparencyLevel.
  NNoAlphaBlend->SetChecked(true);
  NNoAlphaBlend->OnClick = Handler(this, &TFmain::NNoAlphaBlendClick);
  NAlphaBlend10->OnClick = Handler(this, &TFmain::NAlphaBlend10Click);
  NAlphaBlend20->OnClick = Handler(this, &TFmain::NAlphaBlend20Click);
  NAlphaBlend30->OnClick = Handler(this, &TFmain::NAlphaBlend30Click);
  NAlphaBlend40->OnClick = Handler(this, &TFmain::NAlphaBlend40Click);
  NAlphaBlend50->OnClick = Handler(this, &TFmain::NAlphaBlend50Click);
  NAlphaBlend60->OnClick = Handler(this, &TFmain::NAlphaBlend60Click);
  NAlphaBlend70->OnClick = Handler(this, &TFmain::NAlphaBlend70Click);
  NAlphaBlend80->OnClick = Handler(this, &TFmain::NAlphaBlend80Click);
  NAlphaBlend90->OnClick = Handler(this, &TFmain::NAlphaBlend90Click);

  NRunSet = AddMenuItem(menu, "NRunSet", "启动运行选项", "设置软件启动时是否随系统一起启动");
  NAutorun = AddMenuItem(*NRunSet, "NAutorun", "开机自动运行");
  NNoAutorun = AddMenuItem(*NRunSet, "NNoAutorun", "开机手动运行");
  // Autorun pair: "开机自动运行" creates the Startup shortcut and "开机手动运行" deletes it. NNoAutorun is
  // checked by default, matching the "No" default LoadSettings uses for "AutoRun".
  for (ui::TMenuItem* item : {NAutorun, NNoAutorun}) item->SetRadioItem(true);
  NNoAutorun->SetChecked(true);
  NAutorun->OnClick = Handler(this, &TFmain::NAutorunClick);
  NNoAutorun->OnClick = Handler(this, &TFmain::NNoAutorunClick);
  AddSeparator(menu);

  NHelp = AddMenuItem(menu, "NHelp", "软件帮助", "点击打开软件帮助");
  NHelp1 = AddMenuItem(*NHelp, "NHelp1", "1.快速入门");
  // Each caption here is the page name its handler passes to OpenHelpPage, which appends ".mht" to
  // it.
  NHelp2 = AddMenuItem(*NHelp, "NHelp2", "2.语音命令");
  NHelp3 = AddMenuItem(*NHelp, "NHelp3", "3.标点符号");
  NHelp4 = AddMenuItem(*NHelp, "NHelp4", "4.提高识别率");
  NHelp5 = AddMenuItem(*NHelp, "NHelp5", "5.多用户使用");
  NHelp6 = AddMenuItem(*NHelp, "NHelp6", "6.配置说明");
  NHelp7 = AddMenuItem(*NHelp, "NHelp7", "7.常见问题");
  NHelp1->OnClick = Handler(this, &TFmain::NHelp1Click);
  NHelp2->OnClick = Handler(this, &TFmain::NHelp2Click);
  NHelp3->OnClick = Handler(this, &TFmain::NHelp3Click);
  NHelp4->OnClick = Handler(this, &TFmain::NHelp4Click);
  NHelp5->OnClick = Handler(this, &TFmain::NHelp5Click);
  NHelp6->OnClick = Handler(this, &TFmain::NHelp6Click);
  NHelp7->OnClick = Handler(this, &TFmain::NHelp7Click);
  AddSeparator(menu);
  NClose1 = AddMenuItem(menu, "NClose1", "关闭软件");
  // Ends the application through Terminate. The form's close and destroy handlers then run.
  NClose1->OnClick = Handler(this, &TFmain::NClose1Click);
}

}  // namespace vocamira
