/*
 * Builds the command-list window's text as a fresh vector on each call: a hint line, a full-width
 * rule, then groups of "phrase - action" lines divided by an indented rule. The web-site lines are
 * put together by SiteLine from the addresses in web_sites, so the card shows each site's host.
 * Every other line is literal text. The order of the initialiser is the order the lines are shown
 * in.
 */
#include "app/command_list_text.h"

#include <string_view>

#include "app/web_sites.h"

namespace vocamira {
namespace {

// Both rules are 69 characters wide: Separator is all dashes, and GroupSeparator is one blank
// followed by 68 dashes.
const std::string Separator(69, '-');
const std::string GroupSeparator = std::string(" ").append(68, '-');

// A web site's line names the host of its address: no scheme, no path.
std::string SiteLine(std::string_view phrase, std::string_view address) {
  // Starts just past the first "//". An address written as scheme "//" host "/" path gives a view
  // that begins at the host.
  std::string_view host = address.substr(address.find("//") + 2);
  std::string line(phrase);
  // Keeps everything up to the first "/" after the host. When there is no further "/", find
  // returns npos and substr keeps the rest whole.
  line.append(host.substr(0, host.find('/')));
  // The trailing blank matches the blank that most literal lines end with.
  line += ' ';
  return line;
}

}  // namespace

// Trailing blanks are part of the text: most lines end in one, some in two or none.
std::vector<std::string> CommandListLines() {
  // Two keys can show the same host: "上网" and "好123" both use SiteDirectory.
  return {
      "提示: - 前是您要读的内容, - 后是程序执行内容",
      Separator,
      SiteLine("百度 - 打开 ", web_sites::SearchEngine),
      SiteLine("上网 - 打开 ", web_sites::SiteDirectory),
      SiteLine("新浪 - 打开 ", web_sites::PortalA),
      SiteLine("搜狐 - 打开 ", web_sites::PortalB),
      SiteLine("网易 - 打开 ", web_sites::PortalC),
      SiteLine("163 - 打开 ", web_sites::WebMailB),
      SiteLine("126 - 打开 ", web_sites::WebMailA),
      SiteLine("雅虎|雅虎中国 - 打开 ", web_sites::PortalD),
      SiteLine("雅虎邮箱 - 打开 ", web_sites::WebMailCListed),
      SiteLine("好123 - 打开 ", web_sites::SiteDirectory),
      SiteLine("中央电视台 - 打开 ", web_sites::Broadcaster),
      GroupSeparator,
      "我的电脑|计算机 - 打开我的电脑",
      "资源管理器 - 打开资源管理器",
      "我的文档|文档 - 打开我的文档 ",
      "控制面板 - 打开控制面板 ",
      "命令|命令提示符 - 打开Dos命令提示符窗口 ",
      "记事本 - 打开Windows记事本程序 ",
      "写字板 - 打开Windows写字板程序 ",
      "画图 - 打开Windows画图程序 ",
      "计算器 - 打开Windows计算器程序 ",
      "录音机 - 打开Windows录音机程序 ",
      "注册表 - 打开Windows注册表程序 ",
      "任务管理器 - 打开Windows任务管理器 ",
      GroupSeparator,
      "发送 - 模拟[Ctrl+Enter]在QQ中发送消息 ",
      "回车|换行 - 模拟[Enter],移动到第二行 ",
      "确定 - 模拟按回车键,实现确定功能 ",
      "取消 - 模拟按[Esc]键,实现取消功能 ",
      "退出 - 模拟按[Esc]键,实现退出功能 ",
      "空格 - 模拟按[Space]空格键,插入一个空格符号 ",
      "删除|向前删除 - 模拟[Backspace],向前删除一个字符 ",
      "全部删除 - 模拟全选删除,实现内容全部删除 ",
      "向后删除 - 模拟按[Delete]键,实现向后删除一个字符 ",
      "前进|向前 - 模拟[Alt+方向键],实现前进 ",
      "后退|向后|返回 -  模拟[Alt+方向键],实现后退 ",
      "主页 - 模拟[Alt+Home],实现转到IE主页  ",
      "全屏 - 模拟[F11],实现IE全屏 ",
      "向上 - 模拟向上方向键,实现向上移动 ",
      "向下 - 模拟向下方向键,实现向下移动 ",
      "向左 - 模拟向左方向键,实现向左移动 ",
      "向右 - 模拟向右方向键,实现向右移动 ",
      "向上一页 - 模拟按[PageUp]键,实现文档上翻一页 ",
      "向下一页 - 模拟按[PageDown]键,实现文档下翻一页 ",
      "开头 - 模拟按[Home]键,移动到文档开头位置 ",
      "结尾 - 模拟按[End]键,移动到文档结尾位置 ",
      "播放|暂停 - 模拟[Ctrl+P],实现播放/暂停",
      "查找 - 模拟[Ctrl+F],实现查找 ",
      "全选 - 模拟[Ctrl+A],实现全部选定 ",
      "复制 - 模拟[Ctrl+C],实现复制 ",
      "剪切 - 模拟[Ctrl+X],实现剪切 ",
      "粘贴 - 模拟[Ctrl+V],实现粘贴 ",
      "新建 - 模拟[Ctrl+N],实现新建文件 ",
      "打开 - 模拟[Ctrl+O],实现打开文件",
      "保存 - 模拟[Ctrl+S],实现保存文件 ",
      "撤销 - 模拟[Ctrl+Z],实现撤销操作",
      "插入|改写 - 模拟按[Insert]键一下,实现插入改写切换 ",
      "大小写 - 模拟按[Caps Lock]键一下,实现大小写切换 ",
      "数字键盘 - 模拟按[NumLock]键一下,实现开启关闭小写键盘 ",
      GroupSeparator,
      "刷新 - 模拟按[F5]键一下,实现刷新 ",
      "锁定 - 模拟[Win+L],实现锁定计算机 ",
      "最大化|恢复 - 模拟[F11],实现最大化窗口 ",
      "最小化 - 模拟[Win+D],实现最小化窗口 ",
      "还原 - 模拟[Win+D],实现还原窗口 ",
      "桌面|显示桌面 - 模拟[Win+D],实现显示桌面 ",
      "搜索 - 模拟[Win+F],实现搜索 ",
      "运行 - 模拟[Win+R],实现运行",
      "关闭 - 模拟[Alt+F4]键,关闭当前活动窗口 ",
      GroupSeparator,
      "点击|单击 - 模拟鼠标左键点击一下 ",
      "双击 - 模拟鼠标左键点击两下 ",
      "菜单|右键菜单 - 模拟鼠标右键点击一下,打开[快捷菜单] ",
      GroupSeparator,
      "时间|日期|日期时间 - 打开[控制面板]-[日期时间] ",
      "删除程序|添加删除程序 - 打开[控制面板]-[添加删除程序] ",
      "背景 - 打开[控制面板]-[桌面背景] ",
      "屏幕保护程序 - 打开[控制面板]-[屏幕保护程序] ",
      "外观 - 打开[控制面板]-[外观设置] ",
      "设置 - 打开[控制面板]-[分辨率设置] ",
      GroupSeparator,
      "关机|关闭计算机 - 关闭当前的计算机 ",
      "重新启动|重新启动计算机 - 重新启动当前的计算机 ",
      "注销|注销计算机 - 注销当前的计算机",
  };
}

}  // namespace vocamira
