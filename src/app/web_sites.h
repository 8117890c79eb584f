#pragma once
// The home pages that the voice commands open, by kind of site. The command-list window shows
// their host names, so they live in this one place.
namespace vocamira::web_sites {

inline constexpr char OnlineDictionary[] = "http://www.iciba.com";
inline constexpr char PortalA[] = "http://www.sina.com.cn";   // 新浪
inline constexpr char PortalB[] = "http://www.sohu.com";      // 搜狐
inline constexpr char PortalC[] = "http://www.163.com";       // 网易
inline constexpr char PortalD[] = "http://www.yahoo.com.cn";  // 雅虎
inline constexpr char PortalDChina[] = "http://www.yahoo.com.cn/";
inline constexpr char Broadcaster[] = "http://www.cctv.com";  // 中央电视台
inline constexpr char WebMailA[] = "http://www.126.com";
inline constexpr char WebMailB[] = "http://mail.163.com";
inline constexpr char WebMailC[] = "http://mail.cn.yahoo.com";  // 雅虎's web mail
// The command list names web mail C by this other host of the same service.
inline constexpr char WebMailCListed[] = "http://mail.yahoo.com.cn";
inline constexpr char SiteDirectory[] = "http://www.hao123.com";
inline constexpr char SearchEngine[] = "http://www.baidu.com";  // 百度

}  // namespace vocamira::web_sites
