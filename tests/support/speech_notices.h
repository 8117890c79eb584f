#pragma once
// The two notices of a failed speech call, as the user reads them.
#include <string>

namespace vocamira::testing {

inline const std::string EngineNotInstalled = "[语音识别引擎]未安装,请参照如下的页面安装.\r\n" + std::string(52, '-') +
                                              "\r\n安装完毕,请重新打开[Vocamira2009]即可进行语音输入.";
inline const std::string MicrophoneCheck = "您的麦克风不能正常工作,请检查麦克风是否正常.\r\n" + std::string(60, '-') +
                                           "\r\n检查完毕,确认正常,请重新打开[Vocamira2009]即可进行语音输入!";

}  // namespace vocamira::testing
