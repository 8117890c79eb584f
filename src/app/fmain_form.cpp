// The main window's form description: its settings and components in the form's order.
#include "app/umain.h"
#include "platform/desktop.h"
#include "ui/events.h"

namespace vocamira {

using ui::Handler;

// Creates the components in dependency order. ImageList1 and PopupMenu1 come first because the
// toolbar, panels, progress bar and tray icon all refer to them. Event handlers are wired last,
// after every control they touch exists.
TFmain::TFmain() : TForm("TFmain") {
  SetName("Fmain");
  SetCaption(MainWindowCaption);
  SetBorderStyle(ui::TBorderStyle::bsToolWindow);
  SetBorderIcons({.systemMenu = true, .minimize = true, .maximize = false});
  // A fixed 148×178 client area. The tool-window border has no maximise icon.
  SetClientSize(148, 178);
  SetCursor(ui::TCursor::crSizeAll);

  ImageList1 = Create<ui::TImageList>();
  ImageList1->SetName("ImageList1");
  // Ten images. The tool buttons use indexes 0, 1, 2, 5 and 8.
  ImageList1->SetCount(10);
  PopupMenu1 = Create<ui::TPopupMenu>();
  PopupMenu1->SetName("PopupMenu1");
  PopupMenu1->SetAutoHotkeys(false);
  SetPopupMenu(PopupMenu1);

  // Each control is aligned in the order it is created: toolbar at the top, candidate panel
  // filling the client area, progress bar at the bottom. MakePopupMenu runs after them, but every
  // control already points at PopupMenu1.
  MakeToolBar();
  MakeCandidatePanel();
  ProgressBar1 = Create<ui::TProgressBar>();
  ProgressBar1->SetName("ProgressBar1");
  ProgressBar1->SetHeight(10);
  ProgressBar1->SetAlign(ui::TAlign::alBottom);
  ProgressBar1->SetHint("语音进度指示条");
  ProgressBar1->SetPopupMenu(PopupMenu1);
  // The parent is set after the control's properties are set.
  ProgressBar1->SetParent(this);
  MakePopupMenu();

  TrayIcon1 = Create<ui::TTrayIcon>();
  TrayIcon1->SetName("TrayIcon1");
  TrayIcon1->SetHint("点击弹出主菜单.");
  TrayIcon1->SetPopupMenu(PopupMenu1);
  // The icon is visible from the start. Its clicks and double clicks both lead to ShowIfHidden,
  // which brings a hidden window back.
  TrayIcon1->SetVisible(true);
  TrayIcon1->OnClick = Handler(this, &TFmain::TrayIcon1Click);
  TrayIcon1->OnDblClick = Handler(this, &TFmain::TrayIcon1DblClick);

  SpSharedRecoContext1 = Create<ui::TSpSharedRecoContext>();
  SpSharedRecoContext1->SetName("SpSharedRecoContext1");
  // These handlers take an extra argument, the recognition result or the audio level. Lambdas pass
  // it on to the member methods.
  SpSharedRecoContext1->OnRecognition = [this](ui::TComponent* sender, platform::SpeechResult& result) {
    SpSharedRecoContext1Recognition(sender, result);
  };
  SpSharedRecoContext1->OnAudioLevel = [this](ui::TComponent* sender, int level) {
    SpSharedRecoContext1AudioLevel(sender, level);
  };

  Timer1 = Create<ui::TTimer>();
  Timer1->SetName("Timer1");
  Timer1->OnTimer = Handler(this, &TFmain::Timer1Timer);

  // The four tables are only named here. Their other settings are applied elsewhere.
  ADOTable1 = AddTable("ADOTable1");
  ADOTable2 = AddTable("ADOTable2");
  ADOTable3 = AddTable("ADOTable3");
  ADOTable4 = AddTable("ADOTable4");

  OnMouseDown = Handler(this, &TFmain::FormMouseDown);
  OnMouseMove = Handler(this, &TFmain::FormMouseMove);
  // FormCreate is the step that picks the recogniser path and loads set.ini, so it must be
  // attached before the form is created.
  OnCreate = Handler(this, &TFmain::FormCreate);
  OnShow = Handler(this, &TFmain::FormShow);
  OnCloseQuery = [this](ui::TComponent* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
  OnClose = [this](ui::TComponent* sender, ui::TCloseAction& action) { FormClose(sender, action); };
  OnDestroy = Handler(this, &TFmain::FormDestroy);
  // HandleSysCommand intercepts minimise and hides the window to the tray. Every other system
  // command goes to the default handler.
  SetMessageMethod(platform::WM_SYSCOMMAND, [this](ui::TMessage& message) { HandleSysCommand(message); });
  SetMessageMethod(platform::WM_COPYDATA, [this](ui::TMessage& message) { HandleCopyData(message); });
}

void TFmain::MakeToolBar() {
  Panel1 = Create<ui::TPanel>();
  Panel1->SetName("Panel1");
  // The 21-pixel Panel1 holds ToolBar1, which is 24 pixels high.
  Panel1->SetHeight(21);
  Panel1->SetAlign(ui::TAlign::alTop);
  Panel1->SetBevelOuter(ui::TBevelCut::bvNone);
  Panel1->SetCursor(ui::TCursor::crSizeAll);
  Panel1->SetPopupMenu(PopupMenu1);
  Panel1->OnMouseDown = Handler(this, &TFmain::Panel1MouseDown);
  Panel1->OnMouseMove = Handler(this, &TFmain::Panel1MouseMove);
  Panel1->SetParent(this);

  ToolBar1 = Create<ui::TToolBar>();
  ToolBar1->SetName("ToolBar1");
  ToolBar1->SetHeight(24);
  ToolBar1->SetAlign(ui::TAlign::alTop);
  ToolBar1->SetImages(ImageList1);
  ToolBar1->SetShowHint(true);
  ToolBar1->SetPopupMenu(PopupMenu1);
  ToolBar1->SetParent(Panel1);

  // Buttons appear in the order they are added. The three entries with image -1 are separators,
  // dividing the mode switch, start/stop, the dictionary and help.
  TBZhidaXuanZi = AddToolButton("TBZhidaXuanZi", "直打 | 选字模式切换", 8);
  ToolButton1 = AddToolButton("ToolButton1", "", -1);
  TBStart = AddToolButton("TBStart", "开始输入", 0);
  TBStop = AddToolButton("TBStop", "停止输入", 1);
  TBZhidaXuanZi->OnClick = Handler(this, &TFmain::TBZhidaXuanZiClick);
  TBStart->OnClick = Handler(this, &TFmain::TBStartClick);
  TBStop->OnClick = Handler(this, &TFmain::TBStopClick);
  ToolButton2 = AddToolButton("ToolButton2", "", -1);
  TBDict = AddToolButton("TBDict", "语音词典", 2);
  TBDict->OnClick = Handler(this, &TFmain::TBDictClick);
  ToolButton3 = AddToolButton("ToolButton3", "", -1);
  TBHelp = AddToolButton("TBHelp", "软件帮助", 5);
  TBHelp->OnClick = Handler(this, &TFmain::TBHelpClick);
}

ui::TToolButton* TFmain::AddToolButton(const char* name, const char* hint, int imageIndex) {
  auto* button = Create<ui::TToolButton>();
  button->SetName(name);
  // A negative index turns the button into a separator. The index is still passed on, and the hint
  // is empty.
  if (imageIndex < 0) button->SetStyle(ui::TToolButtonStyle::tbsSeparator);
  button->SetImageIndex(imageIndex);
  button->SetHint(hint);
  button->SetParent(ToolBar1);
  return button;
}

void TFmain::MakeCandidatePanel() {
  Panel2 = Create<ui::TPanel>();
  Panel2->SetName("Panel2");
  // Fills the space left between Panel1 and ProgressBar1.
  Panel2->SetAlign(ui::TAlign::alClient);
  Panel2->SetBevelInner(ui::TBevelCut::bvLowered);
  Panel2->SetBevelKind(ui::TBevelKind::bkSoft);
  Panel2->SetParent(this);

  PageControl1 = Create<ui::TPageControl>();
  PageControl1->SetName("PageControl1");
  PageControl1->SetAlign(ui::TAlign::alClient);
  PageControl1->SetMultiLine(true);
  PageControl1->SetPopupMenu(PopupMenu1);
  PageControl1->SetParent(Panel2);

  MakeSpeechSelectionPage();
  MakeMouseSelectionPage();
  // TabSheet1 is the default page. LoadSettings switches to TabSheet2 when "Tshow" says so.
  PageControl1->SetActivePage(TabSheet1);
}

// The controls' order is their tab order.
void TFmain::MakeSpeechSelectionPage() {
  TabSheet1 = Create<ui::TTabSheet>();
  TabSheet1->SetName("TabSheet1");
  TabSheet1->SetCaption("语音选字");
  TabSheet1->SetPageControl(PageControl1);
  TabSheet1->OnShow = Handler(this, &TFmain::TabSheet1Show);
  Label1 = AddCaptioned<ui::TLabel>("Label1", TabSheet1, 4, 5, 52, 13, "识别汉字:");
  ComboBox1 = AddCandidateControl<ui::TComboBox>("ComboBox1", TabSheet1, 62, 0, 69, 21, "已识别的汉字,双击发送.");
  ComboBox1->OnChange = Handler(this, &TFmain::ComboBox1Change);
  ComboBox1->OnDblClick = Handler(this, &TFmain::ComboBox1DblClick);
  Label2 = AddCaptioned<ui::TLabel>("Label2", TabSheet1, 4, 25, 28, 13, "同音:");
  Label7 = AddCaptioned<ui::TLabel>("Label7", TabSheet1, 56, 25, 28, 13, "词组:");
  // ListBox1 handles both single and double clicks. ListBox2 handles only double clicks.
  ListBox1 = AddCandidateControl<ui::TListBox>("ListBox1", TabSheet1, 3, 39, 47, 71, "单击选中,双击发送.");
  ListBox1->OnClick = Handler(this, &TFmain::ListBox1Click);
  ListBox1->OnDblClick = Handler(this, &TFmain::ListBox1DblClick);
  ListBox2 = AddCandidateControl<ui::TListBox>("ListBox2", TabSheet1, 55, 39, 74, 71, "单击选中,双击发送.");
  ListBox2->OnDblClick = Handler(this, &TFmain::ListBox2DblClick);
}

void TFmain::MakeMouseSelectionPage() {
  TabSheet2 = Create<ui::TTabSheet>();
  TabSheet2->SetName("TabSheet2");
  TabSheet2->SetCaption("鼠标选字");
  TabSheet2->SetPageControl(PageControl1);
  TabSheet2->OnShow = Handler(this, &TFmain::TabSheet2Show);
  Label5 = AddCaptioned<ui::TLabel>("Label5", TabSheet2, 7, 0, 48, 13, "首字母：");
  Label6 = AddCaptioned<ui::TLabel>("Label6", TabSheet2, 58, 0, 36, 13, "拼音：");
  ComboBox3 = AddCandidateControl<ui::TComboBox>("ComboBox3", TabSheet2, 7, 14, 47, 21, "选择汉字首字母,双击发送.");
  // Initial letters of syllables: no syllable begins with I, U or V.
  for (char letter : std::string_view("ABCDEFGHJKLMNOPQRSTWXYZ")) ComboBox3->Items().Add(std::string(1, letter));
  ComboBox3->OnChange = Handler(this, &TFmain::ComboBox3Change);
  ComboBox3->OnDblClick = Handler(this, &TFmain::ComboBox3DblClick);
  ComboBox4 = AddCandidateControl<ui::TComboBox>("ComboBox4", TabSheet2, 58, 14, 72, 21, "选择汉字拼音,双击发送.");
  ComboBox4->OnChange = Handler(this, &TFmain::ComboBox4Change);
  ComboBox4->OnDblClick = Handler(this, &TFmain::ComboBox4DblClick);
  Label3 = AddCaptioned<ui::TLabel>("Label3", TabSheet2, 7, 37, 28, 13, "汉字:");
  Label4 = AddCaptioned<ui::TLabel>("Label4", TabSheet2, 57, 37, 28, 13, "词组:");
  // Mirrors the speech page: ListBox3 takes clicks and double clicks, ListBox4 only double clicks.
  ListBox3 = AddCandidateControl<ui::TListBox>("ListBox3", TabSheet2, 6, 51, 45, 59, "单击选中,双击发送.");
  ListBox3->OnClick = Handler(this, &TFmain::ListBox3Click);
  ListBox3->OnDblClick = Handler(this, &TFmain::ListBox3DblClick);
  ListBox4 = AddCandidateControl<ui::TListBox>("ListBox4", TabSheet2, 58, 51, 71, 59, "单击选中,双击发送");
  ListBox4->OnDblClick = Handler(this, &TFmain::ListBox4DblClick);
}

template <class Control>
Control* TFmain::AddCandidateControl(const char* name, ui::TTabSheet* page, int left, int top, int width, int height,
                                     const char* hint) {
  // AddControl places the control on the page at left, top, width and height. The hint is then set
  // with ShowHint on, so each control shows its own tip.
  auto* control = AddControl<Control>(name, page, left, top, width, height);
  control->SetHint(hint);
  control->SetShowHint(true);
  return control;
}

// Creates and names a table. Nothing more is set here.
ui::TADOTable* TFmain::AddTable(const char* name) {
  auto* table = Create<ui::TADOTable>();
  table->SetName(name);
  return table;
}

}  // namespace vocamira
