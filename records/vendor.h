#pragma once

#include "engine/date_parts.h"
#include "records/record_file.h"

namespace zemlo {

struct VendorAddress {
  Text<25> line_1;
  Text<25> line_2;
  Text<30> line_3;
};

// Days count from the invoice date.
struct VendorTerms {
  Text<5> discount_percent;
  Text<3> discount_days;
  Text<3> due_days;
};

// APVENDOR: everyone the agency pays.
struct VendorRecord {
  Text<4> code;
  Text<25> name;
  VendorAddress address;
  Text<20> attention;
  Text<20> contact_name;
  Text<12> contact_phone;
  Text<2> class_code;
  Text<7> payables_account;  // the credit account of a new invoice
  Text<7> expense_account;   // its first debit account
  VendorTerms terms;
  Text<1> separate_check;  // "Y": each invoice names its own payee
  Text<1> needs_1099;
  Text<12> federal_id;
  Text<11> paid_month_to_date;
  Text<11> paid_year_to_date;
  Text<11> paid_prior_year;
  Date last_invoice_date;
  Date last_check_date;
  Stamp changed;
  Text<10> account_number;  // the agency's, in the vendor's books
  Text<5> commission_percent;
  Text<61> reserved;

  bool takes_separate_check() const { return separate_check == "Y"; }

  // Gives the payee this vendor's name, unless it has one that a separate check may keep.
  void name_payee(Text<25>& payee_name) const {
    if (separate_check == "N" || payee_name.is_blank()) payee_name = name;
  }

  static const FileDescription& description();
};
static_assert(sizeof(VendorRecord) == 333);

using VendorFile = RecordFile<VendorRecord>;

}  // namespace zemlo
