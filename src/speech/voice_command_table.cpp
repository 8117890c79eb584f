/*
 * Binds each spoken phrase to the action it runs and looks a recognised text up among them. The
 * builders below fill only the fields their kind reads and leave the rest at zero or empty, so
 * each row stays one short aggregate. Several phrases share one action. FindVoiceCommand builds a
 * hash index from phrase to entry at its first call and answers every call from it.
 * VoiceCommandTable hands out the array itself in order.
 */
#include <algorithm>
#include <array>
#include <unordered_map>

#include "app/web_sites.h"
#include "speech/key_strokes.h"
#include "speech/voice_commands.h"

namespace vocamira {
namespace {

using K = VoiceActionKind;

// Site, Program and Panel set only the target; modifier, key and count keep their zero defaults.
constexpr VoiceAction Site(std::string_view address) { return {K::WebSite, address}; }
constexpr VoiceAction Program(std::string_view file) { return {K::Program, file}; }
constexpr VoiceAction Panel(std::string_view commandLine) { return {K::ControlPanel, commandLine}; }
// The target stays empty and the modifier zero, so RunVoiceAction reads only the key for this
// kind.
constexpr VoiceAction Key(std::uint8_t key) { return {K::Key, {}, 0, key}; }
constexpr VoiceAction Combination(std::uint8_t modifier, std::uint8_t key) {
  return {K::Combination, {}, modifier, key};
}
// The count is the number of down-up pairs Click sends: Clicks(2) sends two pairs and Clicks(4)
// four.
constexpr VoiceAction Clicks(int count) { return {K::LeftClicks, {}, 0, 0, count}; }
constexpr VoiceAction RightClicks(int count) { return {K::RightClicks, {}, 0, 0, count}; }
// Only the kind is set; these actions find their data when run, such as the documents folder path
// or the chat keys chosen from the target's caption.
constexpr VoiceAction Just(VoiceActionKind kind) { return {kind}; }

// Command lines given to the shell's command-line starter, each shared by several phrases.
constexpr std::string_view TimeDate = "RunDLL32.exe Shell32.dll,Control_RunDLL TimeDate.cpl,,0";
constexpr std::string_view AddRemovePrograms = "RunDLL32.exe Shell32.dll,Control_RunDLL AppWiz.cpl";
constexpr std::string_view DesktopBackground = "RunDLL32.exe Shell32.dll,Control_RunDLL desk.cpl,,0";
constexpr std::uint8_t Ctrl = vk::Ctrl, Alt = vk::Alt, Win = vk::Win;
constexpr std::uint8_t Letter(char c) { return vk::Letter(c); }

// The declared size must match the row count. With fewer rows, the remaining entries would be
// value-initialised with an empty phrase and the WebSite kind, so an empty text would match one of
// them. With more rows, the table does not compile. Phrases are compared as bytes, so the
// full-width ＯＫ does not match an ASCII OK.
constexpr std::array<VoiceCommand, 125> Table{{
    {"词典", Site(web_sites::OnlineDictionary)},
    {"辞典", Site(web_sites::OnlineDictionary)},
    {"新浪", Site(web_sites::PortalA)},
    {"搜狐", Site(web_sites::PortalB)},
    {"网易", Site(web_sites::PortalC)},
    {"中央电视台", Site(web_sites::Broadcaster)},
    {"126", Site(web_sites::WebMailA)},
    {"要26", Site(web_sites::WebMailA)},
    {"163", Site(web_sites::WebMailB)},
    {"要63", Site(web_sites::WebMailB)},
    {"号123", Site(web_sites::SiteDirectory)},
    {"好123", Site(web_sites::SiteDirectory)},
    {"摆渡", Site(web_sites::SearchEngine)},
    {"雅虎", Site(web_sites::PortalD)},
    {"雅虎中国", Site(web_sites::PortalDChina)},
    {"雅虎邮箱", Site(web_sites::WebMailC)},
    {"百度", Site(web_sites::SearchEngine)},
    {"白度", Site(web_sites::SearchEngine)},
    {"上网", Site(web_sites::SearchEngine)},
    {"时间", Panel(TimeDate)},
    {"日期", Panel(TimeDate)},
    {"日期时间", Panel(TimeDate)},
    {"添加删除程序", Panel(AddRemovePrograms)},
    {"删除程序", Panel(AddRemovePrograms)},
    {"背景", Panel(DesktopBackground)},
    {"北京", Panel(DesktopBackground)},
    {"屏幕保护程序", Panel("RunDLL32.exe Shell32.dll,Control_RunDLL desk.cpl,,1")},
    {"外观", Panel("RunDLL32.exe Shell32.dll,Control_RunDLL desk.cpl,,2")},
    {"设置", Panel("RunDLL32.exe Shell32.dll,Control_RunDLL desk.cpl,,3")},
    {"画图", Program("mspaint.exe")},
    {"记事本", Program("notepad.exe")},
    {"写字板", Program("write.exe")},
    {"计算器", Program("calc.exe")},
    {"录音机", Just(K::SoundRecorder)},
    {"注册表", Program("regedit.exe")},
    {"任务管理器", Program("taskmgr.exe")},
    {"命令", Program("cmd.exe")},
    {"命令提示符", Program("cmd.exe")},
    {"控制面板", Program("Control.exe")},
    {"大小写", Key(vk::CapsLock)},
    {"数字键盘", Key(vk::NumLock)},
    {"新建", Combination(Ctrl, Letter('N'))},
    {"打开", Combination(Ctrl, Letter('O'))},
    {"大开", Combination(Ctrl, Letter('O'))},
    {"撤销", Combination(Ctrl, Letter('Z'))},
    {"查找", Combination(Ctrl, Letter('F'))},
    {"搜索", Combination(Win, Letter('F'))},
    {"运行", Combination(Win, Letter('R'))},
    {"确定", Key(vk::Enter)},
    {"取消", Key(vk::Esc)},
    {"退出", Key(vk::Esc)},
    {"锁定", Just(K::Lock)},
    {"显示桌面", Combination(Win, Letter('D'))},
    {"桌面", Combination(Win, Letter('D'))},
    {"最大化", Key(vk::F11)},
    {"恢复", Key(vk::F11)},
    {"全屏", Key(vk::F11)},
    {"前进", Combination(Alt, vk::Right)},
    {"向前", Combination(Alt, vk::Right)},
    {"后退", Combination(Alt, vk::Left)},
    {"向后", Combination(Alt, vk::Left)},
    {"返回", Combination(Alt, vk::Left)},
    {"主页", Combination(Alt, vk::Home)},
    {"播放", Combination(Ctrl, Letter('P'))},
    {"暂停", Combination(Ctrl, Letter('P'))},
    {"最小化", Combination(Win, Letter('D'))},
    {"还原", Combination(Win, Letter('D'))},
    {"我的电脑", Combination(Win, Letter('E'))},
    {"计算机", Combination(Win, Letter('E'))},
    {"资源管理器", Combination(Win, Letter('E'))},
    {"文档", Just(K::DocumentsFolder)},
    {"我的文档", Just(K::DocumentsFolder)},
    {"放松", Just(K::ChatSend)},
    {"发松", Just(K::ChatSend)},
    {"他送", Just(K::ChatSend)},
    {"发动", Just(K::ChatSend)},
    {"发行", Just(K::ChatSend)},
    {"发生", Just(K::ChatSend)},
    {"发疯", Just(K::ChatSend)},
    {"发酸", Just(K::ChatSend)},
    {"发送", Just(K::ChatSend)},
    {"回车", Key(vk::Enter)},
    {"ＯＫ", Key(vk::Enter)},
    {"ＥＳ", Key(vk::Enter)},
    {"围着", Key(vk::Enter)},
    {"换行", Key(vk::Enter)},
    {"空格", Key(vk::Space)},
    {"删除", Key(vk::Backspace)},
    {"向前删除", Key(vk::Backspace)},
    {"向前伸出", Key(vk::Backspace)},
    {"向后删除", Key(vk::Delete)},
    {"向上", Key(vk::Up)},
    {"乡下", Key(vk::Down)},
    {"向下", Key(vk::Down)},
    {"向左", Key(vk::Left)},
    {"向右", Key(vk::Right)},
    {"插入", Key(vk::Insert)},
    {"改写", Key(vk::Insert)},
    {"开头", Key(vk::Home)},
    {"结尾", Key(vk::End)},
    {"向上一页", Key(vk::PageUp)},
    {"向下一页", Key(vk::PageDown)},
    {"关闭", Combination(Alt, vk::F4)},
    {"保存", Combination(Ctrl, Letter('S'))},
    {"全选", Combination(Ctrl, Letter('A'))},
    {"复制", Combination(Ctrl, Letter('C'))},
    {"粘贴", Combination(Ctrl, Letter('V'))},
    {"剪切", Combination(Ctrl, Letter('X'))},
    {"全部删除", Just(K::DeleteAll)},
    {"点击", Clicks(2)},
    {"单击", Clicks(2)},
    {"奠基", Clicks(2)},
    {"单机", Clicks(2)},
    {"刷新", Key(vk::F5)},
    {"双击", Clicks(4)},
    {"双机", Clicks(4)},
    {"双季", Clicks(4)},
    {"菜单", RightClicks(2)},
    {"右键菜单", RightClicks(2)},
    {"关机", Just(K::ShutDown)},
    {"关闭计算机", Just(K::ShutDown)},
    {"重新启动", Just(K::Restart)},
    {"重新启动计算机", Just(K::Restart)},
    {"注销", Just(K::LogOff)},
    {"注销计算机", Just(K::LogOff)},
}};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const VoiceCommand> VoiceCommandTable() { return Table; }

const VoiceCommand* FindVoiceCommand(std::string_view text) {
  // The language runs this initialiser once, even when first calls come from several threads at
  // the same time.
  static const auto byPhrase = [] {
    std::unordered_map<std::string_view, const VoiceCommand*> index;
    // Keys view the phrases' static data and values point into the table, so no string is copied.
    // emplace keeps the first entry for a repeated phrase, so a later row with the same phrase
    // would never be found.
    for (const VoiceCommand& command : Table) index.emplace(command.phrase, &command);
    return index;
  }();
  // The match is exact. "打开" finds Ctrl+O, but "打开。", or "打开" with a trailing space, finds nothing
  // and yields nullptr.
  auto found = byPhrase.find(text);
  return found == byPhrase.end() ? nullptr : found->second;
}

}  // namespace vocamira
