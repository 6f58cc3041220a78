#pragma once

#include <functional>
#include <optional>

#include "engine/program_hooks.h"
#include "programs/media_billing/accepted_values.h"
#include "programs/media_billing/billing_amounts.h"
#include "programs/media_billing/billing_display.h"
#include "programs/media_billing/billing_page.h"
#include "programs/media_billing/billing_records.h"
#include "records/client.h"
#include "records/gl_account.h"
#include "records/prof_reporting_category.h"

namespace zemlo {

// The fields of the order or invoice on the first page that its billing records depend on.
struct ContractFields {
  FieldValue client_code;
  FieldValue number;
  FieldValue vendor_code;
  FieldValue invoice_number;  // an order has none
};

// The second page of both media programs, on which the clerk works through the billing records of
// one contract. Each record is filed as its last field is left, long before the engine writes the
// order or invoice. A program derives its own differences and passes its hooks on to this.
class BillingScreen {
 public:
  // A billing month further ahead than `most_days_ahead` gets a warning. Months have 30 days.
  BillingScreen(FormState& state, const ContractFields& contract, int most_days_ahead);
  BillingScreen(const BillingScreen&) = delete;
  BillingScreen& operator=(const BillingScreen&) = delete;
  virtual ~BillingScreen() = default;

  virtual void open();
  void add_page(FormDefinition& form, const BillingPage& page);

  // For a new order or invoice.
  void forget_contract();
  // Takes up the first record of the contract, or a blank one when it has none.
  void find_contract_billing_records();
  void reset_billing_field_modes();

  // For every accepted field of the first page, and of this one.
  HookStatus check_first_page_field(const AcceptedField& entry);
  HookStatus check_media_billing_field(const AcceptedField& typed);

  // These two also serve the client code of the first page.
  void after_field_display(const Field& field);
  Lookup lookup_for(const Field& field);

  // Before the order or invoice is written.
  virtual void clear_screen_areas();
  void keep_or_delete_billing_records();

 protected:
  // What a record gets, besides the form's defaults, when a new MB contract has been typed.
  virtual void preset_new_record() = 0;
  // Follows the shared rules of a field that they have accepted.
  virtual void apply_own_rules(const BillingEntry& entry) = 0;
  virtual bool checks_accounts() const { return true; }
  // Another record, or a newer version of it, is now in hand.
  virtual void note_record_taken_up() {}
  // Both answer false when a write failed, which they have reported.
  virtual bool file_record_shown() { return file_media_billing_record(); }
  virtual bool complete_contract() { return true; }

  ContractKey contract_key() const;
  // Gives a record without a vendor or an invoice those of the first page. True when it did.
  bool fill_blank_references();
  void show_record();
  bool file_media_billing_record(const BillingRecords::Posting& posting = {});

  FormState& state_;
  Form& form_;
  const ContractFields contract_;
  BillingRecords records_{state_.files};
  MediaBillingRecord& record_ = records_.record();
  AcceptedValues accepted_{form_, bytes_of(record_)};
  MediaTypeFile media_types_{state_.files};

 private:
  using Computation = std::function<bool(MediaBillingRecord&)>;

  // billing_screen.cpp
  bool show_client_name();
  bool show_media_type();

  // billing_rules.cpp
  HookStatus apply_shared_rules(const BillingEntry& entry);
  HookStatus check_media_type(const BillingEntry& entry);
  HookStatus apply_media_type_defaults();
  void set_billing_line_modes_by_type();
  HookStatus follow_changed_amount(const BillingEntry& entry);
  HookStatus compute(const Computation& computation);
  HookStatus check_billing_line(const BillingEntry& entry, const BillingLine& line);
  void set_discount_expiry_modes();

  // billing_checks.cpp
  bool is_quiet_pass() const;
  void check_billing_month();
  void warn_vendor_gross_net();
  void warn_client_net_billing();
  bool check_billing_line_account(const Field& field, Booking& booking);

  // billing_filing.cpp
  void check_media_contract_field(const BillingEntry& entry);
  void begin_record_with_defaults();
  bool ends_record(const Field& field);
  HookStatus leave_media_billing_screen();
  void show_next_media_billing_record();

  const int most_days_ahead_;
  BillingDisplay display_{state_, record_};
  ClientFile clients_{state_.files};
  GlAccountFile gl_accounts_{state_.files};
  ProfReportingCategoryFile categories_{state_.files};
  std::optional<ContractKey> contract_in_hand_;
  BillingType billing_type_ = BILLING_NET;  // of the media type last shown
};

}  // namespace zemlo
