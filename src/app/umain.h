#pragma once
// Unit Umain: the main window TFmain, its components in the form's order, its handlers, and the
// globals that the program's parts share.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/speech.h"
#include "platform/types.h"
#include "ui/ado_table.h"
#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/label.h"
#include "ui/list_controls.h"
#include "ui/menu.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/progress_bar.h"
#include "ui/sp_shared_reco_context.h"
#include "ui/timer.h"
#include "ui/toolbar.h"
#include "ui/tray_icon.h"

namespace vocamira {

inline constexpr char MainWindowCaption[] = "Vocamira2009";

// The user's window that receives typed text and keys, and the control focused in it.
extern platform::WindowId TargetWindow;
extern platform::WindowId TargetFocus;
// The user's application-data folder, ending in a backslash; empty until the first settings access.
extern std::string AppDataFolder;

enum class InputMode { DirectTyping, SelectCharacters };

// How a speech failure decides whether the speech engine is installed.
enum class SpeechEngineProbe { SapiFile, EngineFolder, VersionOrSapiFile };

class TFmain : public ui::TForm {
 public:
  TFmain();

  ui::TPanel* Panel1;
  ui::TToolBar* ToolBar1;
  ui::TToolButton* TBZhidaXuanZi;
  ui::TToolButton* ToolButton1;
  ui::TToolButton* TBStart;
  ui::TToolButton* TBStop;
  ui::TToolButton* ToolButton2;
  ui::TToolButton* TBDict;
  ui::TToolButton* ToolButton3;
  ui::TToolButton* TBHelp;
  ui::TPanel* Panel2;
  ui::TPageControl* PageControl1;
  ui::TTabSheet* TabSheet1;
  ui::TLabel* Label1;
  ui::TComboBox* ComboBox1;
  ui::TLabel* Label2;
  ui::TLabel* Label7;
  ui::TListBox* ListBox1;
  ui::TListBox* ListBox2;
  ui::TTabSheet* TabSheet2;
  ui::TLabel* Label5;
  ui::TLabel* Label6;
  ui::TComboBox* ComboBox3;
  ui::TComboBox* ComboBox4;
  ui::TLabel* Label3;
  ui::TLabel* Label4;
  ui::TListBox* ListBox3;
  ui::TListBox* ListBox4;
  ui::TProgressBar* ProgressBar1;
  ui::TImageList* ImageList1;
  ui::TPopupMenu* PopupMenu1;
  ui::TMenuItem* NHideMenu;
  ui::TMenuItem* NEnter1;
  ui::TMenuItem* NSpace1;
  ui::TMenuItem* NBackspace1;
  ui::TMenuItem* NDelete1;
  ui::TMenuItem* NDeleteAll;
  ui::TMenuItem* NQQCtrlEnter1;
  ui::TMenuItem* NMSNEnter1;
  ui::TMenuItem* NStart;
  ui::TMenuItem* NStop;
  ui::TMenuItem* NSpeechcomand;
  ui::TMenuItem* NSpeechCard;
  ui::TMenuItem* NDict;
  ui::TMenuItem* NControl;
  ui::TMenuItem* NZhiDa;
  ui::TMenuItem* NXuanZi;
  ui::TMenuItem* NAlphaBlend;
  ui::TMenuItem* NNoAlphaBlend;
  ui::TMenuItem* NAlphaBlend10;
  ui::TMenuItem* NAlphaBlend20;
  ui::TMenuItem* NAlphaBlend30;
  ui::TMenuItem* NAlphaBlend40;
  ui::TMenuItem* NAlphaBlend50;
  ui::TMenuItem* NAlphaBlend60;
  ui::TMenuItem* NAlphaBlend70;
  ui::TMenuItem* NAlphaBlend80;
  ui::TMenuItem* NAlphaBlend90;
  ui::TMenuItem* NRunSet;
  ui::TMenuItem* NAutorun;
  ui::TMenuItem* NNoAutorun;
  ui::TMenuItem* NHelp;
  ui::TMenuItem* NHelp1;
  ui::TMenuItem* NHelp2;
  ui::TMenuItem* NHelp3;
  ui::TMenuItem* NHelp4;
  ui::TMenuItem* NHelp5;
  ui::TMenuItem* NHelp6;
  ui::TMenuItem* NHelp7;
  ui::TMenuItem* NClose1;
  ui::TTrayIcon* TrayIcon1;
  ui::TSpSharedRecoContext* SpSharedRecoContext1;
  ui::TTimer* Timer1;
  ui::TADOTable* ADOTable1;
  ui::TADOTable* ADOTable2;
  ui::TADOTable* ADOTable3;
  ui::TADOTable* ADOTable4;

  // Lifecycle (app/main_lifecycle.cpp).
  void FormCreate(ui::TComponent* Sender);
  void FormShow(ui::TComponent* Sender);
  void FormCloseQuery(ui::TComponent* Sender, bool& CanClose);
  void FormClose(ui::TComponent* Sender, ui::TCloseAction& Action);
  void FormDestroy(ui::TComponent* Sender);
  void HandleSysCommand(ui::TMessage& Message);
  void TrayIcon1Click(ui::TComponent* Sender);
  void TrayIcon1DblClick(ui::TComponent* Sender);
  void NHideMenuClick(ui::TComponent* Sender);
  void NClose1Click(ui::TComponent* Sender);

  // Target tracking and input injection (speech/target_tracking.cpp, speech/key_menu_items.cpp).
  void Timer1Timer(ui::TComponent* Sender);
  platform::WindowId GetTargetFocus();
  void TypeTextToWindow(platform::WindowId target, std::string_view text);
  void NEnter1Click(ui::TComponent* Sender);
  void NSpace1Click(ui::TComponent* Sender);
  void NBackspace1Click(ui::TComponent* Sender);
  void NDelete1Click(ui::TComponent* Sender);
  void NDeleteAllClick(ui::TComponent* Sender);
  void NQQCtrlEnter1Click(ui::TComponent* Sender);
  void NMSNEnter1Click(ui::TComponent* Sender);

  // Recogniser control (speech/recognizer_control.cpp, speech/speech_failures.cpp).
  void SetUpRecognizer();
  void StartInput(SpeechEngineProbe probe);
  void StopInput(SpeechEngineProbe probe, int balloonTimeout);
  void NStartClick(ui::TComponent* Sender);
  void NStopClick(ui::TComponent* Sender);
  void TBStartClick(ui::TComponent* Sender);
  void TBStopClick(ui::TComponent* Sender);
  void SpSharedRecoContext1AudioLevel(ui::TComponent* ASender, int AudioLevel);
  void ReportSpeechFailure(SpeechEngineProbe probe);
  void EngineNotInstalledMessage();
  void MicrophoneCheckMessage();

  // Vocabulary tables and candidate lookups (candidates/vocabulary_tables.cpp, candidates/candidate_lists.cpp).
  void OpenVocabularyTables();
  void ShowWords(std::string_view text, ui::TListBox& target);
  void RefreshCandidateLists();
  // The speech-selection page (candidates/speech_selection_page.cpp), with the sending of a
  // candidate that both pages share (candidates/send_candidate.cpp).
  void ComboBox1Change(ui::TComponent* Sender);
  void ListBox1Click(ui::TComponent* Sender);
  void ComboBox1DblClick(ui::TComponent* Sender);
  void ListBox1DblClick(ui::TComponent* Sender);
  void ListBox2DblClick(ui::TComponent* Sender);
  void TabSheet1Show(ui::TComponent* Sender);
  void SendCandidate(const ui::TComboBox& source);
  void SendCandidate(const ui::TListBox& source);
  // The mouse-selection page (candidates/mouse_selection_page.cpp).
  void ShowLetter(std::string_view letter);
  void ComboBox3Change(ui::TComponent* Sender);
  void ComboBox4Change(ui::TComponent* Sender);
  void ListBox3Click(ui::TComponent* Sender);
  void ComboBox3DblClick(ui::TComponent* Sender);
  void ComboBox4DblClick(ui::TComponent* Sender);
  void ListBox3DblClick(ui::TComponent* Sender);
  void ListBox4DblClick(ui::TComponent* Sender);
  void TabSheet2Show(ui::TComponent* Sender);

  // Recognition dispatch (speech/recognition_dispatch.cpp) and the voice commands' actions
  // (speech/voice_actions.cpp, speech/session_commands.cpp).
  void SpSharedRecoContext1Recognition(ui::TComponent* ASender, platform::SpeechResult& Result);
  void DispatchRecognizedText(std::string Text);
  void RefreshRecognizedCandidates(const std::string& Text);
  bool RunVoiceCommand(std::string& Text);
  void TypeRecognizedText(const std::string& Text);
  void PressChatSendKeys();
  // The companion recogniser (speech/companion_link.cpp) and its texts
  // (speech/recognized_text_message.cpp).
  void StartCompanion();
  void EndCompanion();
  void HandleCopyData(ui::TMessage& Message);

  // The speech engine's dialogs and the speech control panel (app/speech_dialogs.cpp).
  void ShowRecognizerUI(std::u16string_view typeName, std::u16string_view title);
  void NDictClick(ui::TComponent* Sender);
  void TBDictClick(ui::TComponent* Sender);
  void NControlClick(ui::TComponent* Sender);

  // Settings applied at start (app/load_settings.cpp).
  void LoadSettings();
  // Transparency (app/transparency.cpp).
  void ApplyTransparencyLevel(int level);
  void NNoAlphaBlendClick(ui::TComponent* Sender);
  void NAlphaBlend10Click(ui::TComponent* Sender);
  void NAlphaBlend20Click(ui::TComponent* Sender);
  void NAlphaBlend30Click(ui::TComponent* Sender);
  void NAlphaBlend40Click(ui::TComponent* Sender);
  void NAlphaBlend50Click(ui::TComponent* Sender);
  void NAlphaBlend60Click(ui::TComponent* Sender);
  void NAlphaBlend70Click(ui::TComponent* Sender);
  void NAlphaBlend80Click(ui::TComponent* Sender);
  void NAlphaBlend90Click(ui::TComponent* Sender);
  // Dragging the window by its own surface (app/window_drag.cpp).
  void FormMouseDown(ui::TComponent* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void Panel1MouseDown(ui::TComponent* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void FormMouseMove(ui::TComponent* Sender, ui::TShiftState Shift, int X, int Y);
  void Panel1MouseMove(ui::TComponent* Sender, ui::TShiftState Shift, int X, int Y);
  // The autorun shortcut (app/autorun.cpp).
  void NAutorunClick(ui::TComponent* Sender);
  void NNoAutorunClick(ui::TComponent* Sender);
  // Help pages (app/help_pages.cpp): a page of HELP.CHM, or none for its start page.
  void OpenHelpPage(std::optional<std::string_view> page);
  void HelpMissingNotice();
  void NHelp1Click(ui::TComponent* Sender);
  void NHelp2Click(ui::TComponent* Sender);
  void NHelp3Click(ui::TComponent* Sender);
  void NHelp4Click(ui::TComponent* Sender);
  void NHelp5Click(ui::TComponent* Sender);
  void NHelp6Click(ui::TComponent* Sender);
  void NHelp7Click(ui::TComponent* Sender);
  void TBHelpClick(ui::TComponent* Sender);
  // Input modes (speech/input_mode.cpp).
  void ApplyInputMode(InputMode mode);
  // The mode button's image 8 is DirectTyping; any other image counts as SelectCharacters.
  InputMode CurrentInputMode() const;
  void SwitchInputMode(InputMode mode);
  void NZhiDaClick(ui::TComponent* Sender);
  void NXuanZiClick(ui::TComponent* Sender);
  void TBZhidaXuanZiClick(ui::TComponent* Sender);
  // The voice-command switch (speech/voice_command_switch.cpp).
  void NSpeechcomandClick(ui::TComponent* Sender);
  // The command-list window (app/command_list.cpp).
  void ShowCommandList();
  void NSpeechCardClick(ui::TComponent* Sender);

  // The Windows major version recorded at start: below 6 the recogniser runs in-process, from 6
  // on the companion recognises.
  int WinMajorVersion = 0;

 private:
  void MakeToolBar();
  void MakeCandidatePanel();
  void MakePopupMenu();
  ui::TMenuItem* AddMenuItem(ui::TMenuItem& parent, const char* name, const char* caption, const char* hint = "");
  void AddSeparator(ui::TMenuItem& parent);
  ui::TToolButton* AddToolButton(const char* name, const char* hint, int imageIndex);
  ui::TMenuItem* TransparencyItem(int level) const;
  // Applies the level, then stores it as "AValue".
  void ChooseTransparencyLevel(int level);
  // Left and top that put the window at the work area's bottom-right corner.
  void DockToWorkArea();
  void ShowIfHidden();
  ui::TADOTable* AddTable(const char* name);
  // The three steps of RefreshCandidateLists.
  void ShowHomophones();
  void ShowWordsOfRecognizedText();
  void AppendHomophonesToRecognizedList();
  // The words of ListBox3's first character into ListBox4, unless that item is empty.
  void ShowWordsOfFirstCharacter();
  // The words of the source list's selected item into the target, unless that item is empty.
  void ShowWordsOfSelection(const ui::TListBox& source, ui::TListBox& target);
  void MakeSpeechSelectionPage();
  void MakeMouseSelectionPage();
  template <class Control>
  Control* AddCandidateControl(const char* name, ui::TTabSheet* page, int left, int top, int width, int height,
                               const char* hint);
  // The four controls that show whether input is started.
  void ShowInputState(bool started);
  bool SpeechEngineInstalled(SpeechEngineProbe probe);
  // The word dictionary after a two-second wait; the menu item also shows a balloon about it.
  void ShowDictionary(bool withBalloon);

  std::unique_ptr<platform::SpeechGrammar> DictationGrammar;
  // The client point of the last press on the form or Panel1, which share their origin.
  std::int32_t DragStartX = 0;
  std::int32_t DragStartY = 0;
};

extern TFmain* Fmain;

}  // namespace vocamira
