#pragma once

namespace zemlo {

struct LocalTime {
  int year = 0;  // all four digits
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() const = 0;
};

class SystemClock final : public Clock {
 public:
  LocalTime now() const override;
};

}  // namespace zemlo
