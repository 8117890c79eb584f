// The four vocabulary tables of iime.mdb beside the executable, opened once at start-up, each by
// its own connection.
#include "app/help_pages.h"
#include "app/os.h"
#include "app/umain.h"
#include "text/cp936.h"

namespace vocamira {
namespace {

// The database password is a setting of the installation: the first line of iime.pwd beside the
// executable, written by whoever installs the vocabulary database. It only ever goes into the
// connection; a missing file gives no password, and opening then fails like any wrong password.
std::string VocabularyPassword() {
  std::string file = Os().files.ReadFile(ExecutableFolder() + "iime.pwd").value_or("");
  return file.substr(0, file.find_first_of("\r\n"));
}

// A value of a connection string as OLE DB reads it back unchanged: a ";", a quote or a blank at
// either end would otherwise split it or be dropped. It goes in double quotes, or in single quotes
// when it holds double quotes, or, holding both, in double quotes with each one doubled.
std::string ConnectionValue(std::string_view value) {
  bool plain = value.find_first_of(";'\"") == std::string_view::npos && value == text::TrimControl(value);
  if (plain) return std::string(value);
  char quote = value.find('"') != std::string_view::npos && value.find('\'') == std::string_view::npos ? '\'' : '"';
  std::string quoted(1, quote);
  for (char c : value) {
    quoted += c;
    if (c == quote) quoted += c;
  }
  return quoted + quote;
}

}  // namespace

void TFmain::OpenVocabularyTables() {
  const std::string connection =
      "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + ConnectionValue(ExecutableFolder() + "iime.mdb") +
      ";Persist Security Info=False;Jet OLEDB:Database Password=" + ConnectionValue(VocabularyPassword());
  const std::pair<ui::TADOTable*, const char*> tables[] = {
      {ADOTable1, "4汉字汉字"}, {ADOTable2, "3汉字词组"}, {ADOTable3, "1字母拼音"}, {ADOTable4, "2拼音汉字"}};
  for (const auto& [table, name] : tables) {
    table->SetConnectionString(connection);
    table->SetTableName(name);
    table->SetActive(true);
  }
}

}  // namespace vocamira
