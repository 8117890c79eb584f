/*
 * Checks the whole voice command table. Every phrase, said in table order while a notepad window
 * is the target, must produce the outcome listed in Phrases. The table must hold the same phrases
 * in the same order, each one found by FindVoiceCommand. The helpers build Outcome strings: Open
 * for shell opens, Run for control-panel command lines, and Key and Combo for key-down and key-up
 * sequences. Many phrases are sound-alike variants that share one action.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/web_sites.h"
#include "speech/voice_commands.h"
#include "support/outcome.h"
#include "support/program_fixture.h"

namespace vocamira {
namespace {

// One table phrase and the outcome string it must produce.
struct PhraseCase {
  const char* phrase;
  std::string outcome;
};

const std::string CtrlEnter = "keys 17v 13v 13^ 17^";
// Open("calc.exe") gives "open calc.exe".
std::string Open(const char* file) { return std::string("open ") + file; }
// Control-panel pages start shown normally (1).
std::string Run(const char* line) {
  // Run("AppWiz.cpl") gives "run RunDLL32.exe Shell32.dll,Control_RunDLL AppWiz.cpl (show 1)".
  return std::string("run RunDLL32.exe Shell32.dll,Control_RunDLL ") + line + " (show 1)";
}
// One press and release, "v" marking down and "^" marking up: Key(13) gives "keys 13v 13^".
std::string Key(int vk) { return "keys " + std::to_string(vk) + "v " + std::to_string(vk) + "^"; }
// The modifier is held around the key: Combo(17, 78) gives "keys 17v 78v 78^ 17^".
std::string Combo(int modifier, int vk) {
  auto m = std::to_string(modifier), k = std::to_string(vk);
  return "keys " + m + "v " + k + "v " + k + "^ " + m + "^";
}
// Mouse outcomes for the click phrases; FourClicks is TwoClicks repeated.
const std::string TwoClicks = "mouse 2 4 2 4", FourClicks = "mouse 2 4 2 4 2 4 2 4", RightClicks = "mouse 8 16 8 16";

// Every phrase of the table in its order, with what saying it does while 记事本 is the target.
const std::vector<PhraseCase> Phrases = {
    {"词典", Open("http://www.iciba.com")},
    {"辞典", Open("http://www.iciba.com")},
    {"新浪", Open("http://www.sina.com.cn")},
    {"搜狐", Open("http://www.sohu.com")},
    {"网易", Open("http://www.163.com")},
    {"中央电视台", Open("http://www.cctv.com")},
    {"126", Open("http://www.126.com")},
    {"要26", Open("http://www.126.com")},
    {"163", Open("http://mail.163.com")},
    {"要63", Open("http://mail.163.com")},
    {"号123", Open("http://www.hao123.com")},
    {"好123", Open("http://www.hao123.com")},
    {"摆渡", Open("http://www.baidu.com")},
    {"雅虎", Open("http://www.yahoo.com.cn")},
    {"雅虎中国", Open("http://www.yahoo.com.cn/")},
    {"雅虎邮箱", Open("http://mail.cn.yahoo.com")},
    {"百度", Open("http://www.baidu.com")},
    {"白度", Open("http://www.baidu.com")},
    {"上网", Open("http://www.baidu.com")},
    {"时间", Run("TimeDate.cpl,,0")},
    {"日期", Run("TimeDate.cpl,,0")},
    {"日期时间", Run("TimeDate.cpl,,0")},
    {"添加删除程序", Run("AppWiz.cpl")},
    {"删除程序", Run("AppWiz.cpl")},
    {"背景", Run("desk.cpl,,0")},
    {"北京", Run("desk.cpl,,0")},
    {"屏幕保护程序", Run("desk.cpl,,1")},
    {"外观", Run("desk.cpl,,2")},
    {"设置", Run("desk.cpl,,3")},
    {"画图", Open("mspaint.exe")},
    {"记事本", Open("notepad.exe")},
    {"写字板", Open("write.exe")},
    {"计算器", Open("calc.exe")},
    {"录音机", Open("soundrecorder.exe")},
    {"注册表", Open("regedit.exe")},
    {"任务管理器", Open("taskmgr.exe")},
    {"命令", Open("cmd.exe")},
    {"命令提示符", Open("cmd.exe")},
    {"控制面板", Open("Control.exe")},
    {"大小写", Key(20)},
    {"数字键盘", Key(144)},
    {"新建", Combo(17, 78)},
    {"打开", Combo(17, 79)},
    {"大开", Combo(17, 79)},
    {"撤销", Combo(17, 90)},
    {"查找", Combo(17, 70)},
    {"搜索", Combo(91, 70)},
    {"运行", Combo(91, 82)},
    {"确定", Key(13)},
    {"取消", Key(27)},
    {"退出", Key(27)},
    {"锁定", "lock"},
    {"显示桌面", Combo(91, 68)},
    {"桌面", Combo(91, 68)},
    {"最大化", Key(122)},
    {"恢复", Key(122)},
    {"全屏", Key(122)},
    {"前进", Combo(18, 39)},
    {"向前", Combo(18, 39)},
    {"后退", Combo(18, 37)},
    {"向后", Combo(18, 37)},
    {"返回", Combo(18, 37)},
    {"主页", Combo(18, 36)},
    {"播放", Combo(17, 80)},
    {"暂停", Combo(17, 80)},
    {"最小化", Combo(91, 68)},
    {"还原", Combo(91, 68)},
    {"我的电脑", Combo(91, 69)},
    {"计算机", Combo(91, 69)},
    {"资源管理器", Combo(91, 69)},
    {"文档", Open("C:\\Users\\user\\Documents")},
    {"我的文档", Open("C:\\Users\\user\\Documents")},
    {"放松", CtrlEnter},
    {"发松", CtrlEnter},
    {"他送", CtrlEnter},
    {"发动", CtrlEnter},
    {"发行", CtrlEnter},
    {"发生", CtrlEnter},
    {"发疯", CtrlEnter},
    {"发酸", CtrlEnter},
    {"发送", CtrlEnter},
    {"回车", Key(13)},
    {"ＯＫ", Key(13)},
    {"ＥＳ", Key(13)},
    {"围着", Key(13)},
    {"换行", Key(13)},
    {"空格", Key(32)},
    {"删除", Key(8)},
    {"向前删除", Key(8)},
    {"向前伸出", Key(8)},
    {"向后删除", Key(46)},
    {"向上", Key(38)},
    {"乡下", Key(40)},
    {"向下", Key(40)},
    {"向左", Key(37)},
    {"向右", Key(39)},
    {"插入", Key(45)},
    {"改写", Key(45)},
    {"开头", Key(36)},
    {"结尾", Key(35)},
    {"向上一页", Key(33)},
    {"向下一页", Key(34)},
    {"关闭", Combo(18, 115)},
    {"保存", Combo(17, 83)},
    {"全选", Combo(17, 65)},
    {"复制", Combo(17, 67)},
    {"粘贴", Combo(17, 86)},
    {"剪切", Combo(17, 88)},
    {"全部删除", "keys 17v 65v 65^ 17^ 46v 46^"},
    {"点击", TwoClicks},
    {"单击", TwoClicks},
    {"奠基", TwoClicks},
    {"单机", TwoClicks},
    {"刷新", Key(116)},
    {"双击", FourClicks},
    {"双机", FourClicks},
    {"双季", FourClicks},
    {"菜单", RightClicks},
    {"右键菜单", RightClicks},
    {"关机", "box 确认"},
    {"关闭计算机", "box 确认"},
    {"重新启动", "box 确认"},
    {"重新启动计算机", "box 确认"},
    {"注销", "box 确认"},
    {"注销计算机", "box 确认"},
};

class VoiceCommandTableTest : public testing::ProgramTest {};

TEST_F(VoiceCommandTableTest, EveryPhraseRunsItsActionAndTypesNothing) {
  // The shape test below checks the table against this same count, so a new phrase needs its case
  // added here in table order.
  ASSERT_EQ(Phrases.size(), 125u);
  // One cancel answer per phrase is more than the six confirmation boxes of the session-end
  // phrases need, so none of them ends the program partway through the loop.
  sim.dialogs.answers.assign(Phrases.size(), platform::IDCANCEL);
  RunProgram([&] {
    platform::WindowId field = 0;
    // The caption ends in 记事本, and one timer period makes this window the target.
    sim.desktop.AddProgramWindow("无标题 - 记事本", 2, &field);
    sim.backend.AdvanceTime(1000);
    for (const PhraseCase& c : Phrases) {
      // Clearing every record before each phrase makes Outcome show only what that phrase did.
      sim.shell.opens.clear();
      sim.shell.commandLines.clear();
      sim.input.keyEvents.clear();
      sim.input.mouseEvents.clear();
      sim.session.locks = 0;
      sim.dialogs.shown.clear();
      // Dispatched directly, without the error guard that Say adds in the other tests.
      Fmain->DispatchRecognizedText(c.phrase);
      EXPECT_EQ(testing::Outcome(sim), c.outcome) << c.phrase;
      // The recognised phrase is shown in the combo box whatever the command does.
      EXPECT_EQ(Fmain->ComboBox1->Text(), c.phrase);
    }
  });
}

TEST(VoiceCommandTableShapeTest, HoldsTheEntriesInOrderAllDifferentWith73Actions) {
  auto table = VoiceCommandTable();
  ASSERT_EQ(table.size(), Phrases.size());
  std::set<std::string_view> phrases;
  // Distinct actions are collected by equality with a linear search, in first-seen order.
  std::vector<VoiceAction> actions;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].phrase, Phrases[i].phrase) << i;
    phrases.insert(table[i].phrase);
    if (std::find(actions.begin(), actions.end(), table[i].action) == actions.end()) actions.push_back(table[i].action);
    // The returned pointer must equal the address of the entry just read, so the lookup and the
    // table reach the same storage.
    EXPECT_EQ(FindVoiceCommand(table[i].phrase), &table[i]);
  }
  // 125 distinct phrases means no phrase occurs twice, so each lookup can only land on its own
  // entry.
  EXPECT_EQ(phrases.size(), 125u);
  // 125 phrases share 73 different actions.
  EXPECT_EQ(actions.size(), 73u);
  EXPECT_EQ(std::string(table[82].phrase), "\xA3\xCF\xA3\xCB");  // the full-width ＯＫ
  EXPECT_EQ(std::string(table[83].phrase), "\xA3\xC5\xA3\xD3");  // the full-width ＥＳ
  // Lookup is an exact byte match: the ASCII OK and a phrase with a trailing space find nothing.
  EXPECT_EQ(FindVoiceCommand("OK"), nullptr);
  EXPECT_EQ(FindVoiceCommand("复制 "), nullptr);
}

}  // namespace
}  // namespace vocamira
