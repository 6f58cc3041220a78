#pragma once

#include <string_view>

#include "runtime/terminal.h"

namespace zemlo {

// What an invoice program stamps on its invoices, and where and how it words the common messages.
struct InvoiceKind {
  std::string_view letter;

  // For the paid-invoice warning and the refusal of a posted invoice of another kind. It is blanked
  // whenever an invoice number is looked up.
  int message_row = 0;

  std::string_view paid_warning;  // the date and the check follow it
  std::string_view paid_prompt;   // on the row below
  Ink paid_prompt_ink = FIELD_COLORS;
  bool any_key_continues = true;  // otherwise Enter or Esc

  Ink new_invoice_ink = NORMAL_COLORS;

  // Whether a posted invoice that was copied into a record is not copied into it again. Otherwise
  // only the invoice under Change is never copied over, and every other pass copies afresh.
  bool copies_once = true;

  // Whether an accepted credit account opens the first debit line and the account after it.
  bool credit_account_opens_debits = false;

  // Whether the texts beside the form are blanked once the debits balance. Otherwise they stay
  // until the screen is painted again, and a write that fails leaves them as the clerk saw them.
  bool clears_texts_before_write = true;

  // What stands before a single digit of a due or discount date worked out from the vendor's
  // terms: "05", or " 5" with a blank. A date the clerk types follows the form's zero-fill.
  char worked_out_date_filler = '0';

  // What a posted invoice of another kind is called: `other_name` when it has `other_letter`,
  // otherwise `third_name`.
  std::string_view other_letter;
  std::string_view other_name;
  std::string_view third_name;

  std::string_view invalid_credit_account;
};

}  // namespace zemlo
