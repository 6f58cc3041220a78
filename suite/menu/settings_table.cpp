/*
 * Reads settings out of a parsed TOML table and refuses what does not fit. Each request goes
 * through take(), which notes the key, and read_all() then compares the notes with the keys that
 * are there.
 */
#include "suite/menu/settings_table.h"

#include <stdexcept>

#include "platform/text.h"

namespace zemlo {

void SettingsTable::read_all(const toml::table& table,
                             const std::function<void(SettingsTable&)>& read) {
  SettingsTable settings(table);
  read(settings);
  // Runs after the reader, so a wrong value is reported before an unknown name.
  for (const auto& [key, value] : table) {
    if (!settings.taken_.contains(key)) {
      refuse_setting(key.source(), concat("there is no setting \"", key.str(), "\" here"));
    }
  }
}

void SettingsTable::section(std::string_view key, const std::function<void(SettingsTable&)>& read) {
  const toml::node* node = take(key);
  if (node == nullptr) return;
  if (!node->is_table()) refuse(key, concat("a section, written [", key, "]"));
  // The inner table gets its own SettingsTable and its own list of taken keys, so equal names in
  // two sections do not mix.
  read_all(*node->as_table(), read);
}

void SettingsTable::flag(std::string_view key, bool& value) {
  const toml::node* node = take(key);
  if (node == nullptr) return;
  if (!node->is_boolean()) refuse(key, "true or false");
  value = node->as_boolean()->get();
}

void SettingsTable::refuse(std::string_view key, std::string_view expected) const {
  // The key must be in the table, as its place in the file is looked up here.
  refuse_setting(table_.at(key).source(), concat(key, " must be ", expected));
}

const toml::node* SettingsTable::take(std::string_view key) {
  // Noted even when the key is missing. The set keeps only a view, so the key's text must outlive
  // this object.
  taken_.insert(key);
  return table_.get(key);
}

void refuse_setting(const toml::source_region& where, std::string_view complaint) {
  throw std::runtime_error(
      concat(*where.path, ", line ", std::to_string(where.begin.line), ": ", complaint));
}

}  // namespace zemlo
