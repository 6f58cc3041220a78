#pragma once

#include <toml++/toml.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace zemlo {

// One table of the settings file. Every complaint is a std::runtime_error that names the line.
class SettingsTable {
 public:
  // Lets `read` take its settings from `table`, then refuses any that it did not ask for.
  static void read_all(const toml::table& table, const std::function<void(SettingsTable&)>& read);

  // The same for a table inside this one, when it is there.
  void section(std::string_view key, const std::function<void(SettingsTable&)>& read);

  // These leave `value` alone when the key is not there.
  void flag(std::string_view key, bool& value);

  // `parse` gives nothing for a text that is not as `expected`.
  template <class Value, class Parse>
  void text(std::string_view key, Value& value, Parse parse, std::string_view expected) {
    const toml::node* node = take(key);
    if (node == nullptr) return;
    const std::optional<std::string> written = node->value_exact<std::string>();
    const std::optional<Value> parsed = written ? parse(*written) : std::nullopt;
    if (!parsed) refuse(key, expected);
    value = *parsed;
  }

  bool has(std::string_view key) const { return table_.contains(key); }
  [[noreturn]] void refuse(std::string_view key, std::string_view expected) const;

 private:
  explicit SettingsTable(const toml::table& table) : table_(table) {}

  const toml::node* take(std::string_view key);

  const toml::table& table_;
  std::set<std::string_view> taken_;
};

[[noreturn]] void refuse_setting(const toml::source_region& where, std::string_view complaint);

}  // namespace zemlo
