#pragma once
// The vocabulary database of the simulated desktop: the text stand-in reading from the simulated
// disk, each table's opening recorded among the effects.
#include "platform/sim/effect_log.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/text_database.h"

namespace sim {

class SimDatabase : public TextDatabase {
 public:
  SimDatabase(SimFiles& files, EffectLog& effects)
      : TextDatabase([&files](std::string_view path) { return files.Content(path); }), effects_(effects) {}

  platform::TableRows LoadTable(std::string_view connectionString, std::string_view tableName) override {
    effects_.Add("open table " + std::string(tableName));
    return TextDatabase::LoadTable(connectionString, tableName);
  }

 private:
  EffectLog& effects_;
};

}  // namespace sim
