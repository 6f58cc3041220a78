#pragma once

#include <string_view>

#include "engine/form_state.h"
#include "platform/record_manager.h"
#include "records/media_billing.h"

namespace zemlo {

// What the billing screen shows besides its fields. It must be the current page.
class BillingDisplay {
 public:
  BillingDisplay(FormState& state, MediaBillingRecord& record)
      : state_(state), terminal_(state.terminal), record_(record) {}

  void show_media_billing_header(std::string_view contract_prefix);
  void show_media_type_name(std::string_view name);
  void show_billing_type(std::string_view name);
  void show_total_billing();
  void show_billing_account_name(std::string_view code, std::string_view name);
  void clear_billing_account_name();
  void clear_screen_areas();

  // On the row under the form.
  void show_notice(std::string_view text);
  void show_warning(std::string_view text);
  void warn_and_wait(std::string_view text);
  void report_media_billing_error(FileStatus status);
  void clear_notice();

  // False when the clerk wants to keep the record shown.
  bool ask_to_delete();

 private:
  Position total_position() const;
  Position account_name_position() const;

  FormState& state_;
  Terminal& terminal_;
  MediaBillingRecord& record_;
};

}  // namespace zemlo
