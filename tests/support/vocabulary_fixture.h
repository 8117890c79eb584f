#pragma once
// A small vocabulary database in the text form of the database stand-in.
namespace vocamira::testing {

inline constexpr char VocabularyPassword[] = "t3stpassw0rd";

inline constexpr char SmallVocabulary[] =
    "password t3stpassw0rd\n"
    "table 4汉字汉字\n"
    "汉字\t汉字表\n"
    "你\t你,拟,泥,逆\n"
    "复\t复,父,付,负\n"
    "打\t打,大,达\n"
    "邮\t邮,由,油\n"
    "table 3汉字词组\n"
    "汉字\t词组\n"
    "你\t你们,你好\n"
    "复\t复制,复习,复杂\n"
    "打\t打开,打印\n"
    "大\t大家,大学\n"
    "table 1字母拼音\n"
    "字母\t拼音\t汉字\n"
    "A\ta,ai,an\t啊,爱,安\n"
    "B\tba,bai\t八,白\n"
    "table 2拼音汉字\n"
    "拼音\t汉字\n"
    "a\t啊,阿\n"
    "ai\t爱,哀\n";

}  // namespace vocamira::testing
