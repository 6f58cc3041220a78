#include "programs/media_billing/billing_amounts.h"

#include <cmath>

#include "engine/amounts.h"
#include "programs/media_billing/decimal_text.h"

namespace zemlo {
namespace {

constexpr std::string_view BILLING_TYPE_LETTERS = "NGCBRO";
constexpr std::array BILLING_TYPE_NAMES{
    "Net (gross less commission)",
    "Gross (bill commission or markup)",
    "Closed (markup gross amount)",
    "Build-up (markup of gross less commission)",
    "Rebate (markup of gross less commission)",
    "Open (markup net, rebate commission)",
};

constexpr const char* ZERO = "0.00";

std::string markup_of(const MediaBillingRecord& record, BillingType type) {
  const bool on_net = type == BILLING_GROSS || type == BILLING_OPEN;
  std::string markup =
      percent_of(on_net ? record.vendor_net : record.vendor_gross, record.markup_percent);
  if (type == BILLING_GROSS && record.vendor_commission.number() != 0) return ZERO;
  if (type != BILLING_BUILD_UP) return markup;
  const std::string beyond_commission = amount_less(markup, record.vendor_commission);
  return numeric_value(beyond_commission) < 0 ? ZERO : beyond_commission;
}

std::string rebate_of(const MediaBillingRecord& record, BillingType type) {
  const bool gives_commission_back = type == BILLING_REBATE || type == BILLING_OPEN;
  return gives_commission_back ? amount_less(ZERO, record.vendor_commission) : ZERO;
}

void bill_net_only(MediaBillingRecord& record) {
  record.client_commission.clear();
  record.client_markup.clear();
  record.client_rebate.clear();
}

}  // namespace

BillingType billing_type_of(const MediaTypeRecord& media_type) {
  const std::size_t place = BILLING_TYPE_LETTERS.find(media_type.billing_type.view());
  return place == std::string_view::npos ? BILLING_NET
                                         : static_cast<BillingType>(BILLING_NET + place);
}

std::string_view billing_type_name(BillingType type) {
  return BILLING_TYPE_NAMES.at(type - BILLING_NET);
}

std::array<BillingLine, 4> billing_lines(MediaBillingRecord& record) {
  return {{{"client_net", record.client_net, record.net_booking},
           {"client_commission", record.client_commission, record.commission_booking},
           {"client_markup", record.client_markup, record.markup_booking},
           {"client_rebate", record.client_rebate, record.rebate_booking}}};
}

double total_billing(const MediaBillingRecord& record) {
  return record.client_net.number() + record.client_commission.number() +
         record.client_markup.number() + record.client_rebate.number();
}

bool compute_vendor_commission(MediaBillingRecord& record) {
  const std::string commission = percent_of(record.vendor_gross, record.commission_percent);
  return store_amount(record.vendor_commission, commission) && compute_vendor_net(record);
}

bool compute_vendor_net(MediaBillingRecord& record) {
  const std::string net = amount_less(record.vendor_gross, record.vendor_commission);
  return store_amount(record.vendor_net, net) && copy_vendor_net_to_client(record);
}

bool copy_vendor_net_to_client(MediaBillingRecord& record) {
  const bool billed_nothing = !record.client_net.is_blank() && record.client_net.number() == 0;
  if (billed_nothing) return true;
  record.client_net = record.vendor_net;
  return refresh_discount_amount(record);
}

bool refresh_discount_amount(MediaBillingRecord& record) {
  if (record.discount_percent.is_blank()) return true;
  const std::string discount = percent_of(record.vendor_net, record.discount_percent);
  const double difference = numeric_value(discount) - record.discount_amount.number();
  return std::abs(difference) <= BALANCE_TOLERANCE ||
         store_amount(record.discount_amount, discount);
}

bool apply_billing_type_rules(MediaBillingRecord& record, BillingType type) {
  if (type == BILLING_NET) {
    bill_net_only(record);
    return true;
  }
  record.client_commission = record.vendor_commission;
  return store_amount(record.client_markup, markup_of(record, type)) &&
         store_amount(record.client_rebate, rebate_of(record, type));
}

bool apply_media_type(MediaBillingRecord& record, const MediaTypeRecord& media_type) {
  record.markup_percent = media_type.markup_percent;
  record.net_booking = media_type.net_booking;
  record.commission_booking = media_type.commission_booking;
  record.markup_booking = media_type.markup_booking;
  record.rebate_booking = media_type.rebate_booking;
  record.discount_amount.clear();
  bill_net_only(record);
  return record.vendor_net.is_blank() ||
         apply_billing_type_rules(record, billing_type_of(media_type));
}

}  // namespace zemlo
