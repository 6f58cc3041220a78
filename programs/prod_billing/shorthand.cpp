/*
 * Expands marked codes in a description and breaks the result into lines of limited width. The
 * marker comes from the code file itself and has to be loaded before text can be expanded.
 */
#include "programs/prod_billing/shorthand.h"

#include <algorithm>

namespace zemlo {
namespace {

constexpr std::size_t CODE_LENGTH = sizeof(ShorthandCodeRecord::code);

// Removes one line from the front of the text.
std::string take_line(std::string_view& text, std::size_t width) {
  // With width 10, "hello world foo" breaks at the blank at 5, leaving "world foo", which is
  // shorter than 10 and goes whole. Without a blank the cut falls at width, and the added "-"
  // makes the line one longer.
  const std::size_t blank = text.size() < width ? text.size() : text.rfind(' ', width - 1);
  std::string line(text.substr(0, std::min(blank, width)));
  text.remove_prefix(line.size());
  if (!text.empty() && text.front() != ' ') line += '-';
  text = trim(text);
  return line;
}

}  // namespace

std::optional<char> load_shorthand_marker(ShorthandCodeFile& codes) {
  // The marker is the first character of the first record's text.
  if (!codes.get_first() || codes->text.view().starts_with(' ')) return std::nullopt;
  return codes->text.view().front();
}

std::string expand_shorthand_codes(ShorthandCodeFile& codes, char marker, std::string_view text) {
  std::string expanded;
  for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker)) {
    const std::string code = to_upper(text.substr(at + 1, CODE_LENGTH));
    expanded += text.substr(0, at);
    expanded += codes.get_equal(code) ? std::string(trim_right(codes->text)) : marker + code;
    // Skips the code's real length, which may be short at the end of the text. Inserted text is
    // not searched for further markers.
    text.remove_prefix(at + 1 + code.size());
  }
  return expanded.append(text);
}

WrappedText wrap_text_into_lines(std::string_view text, std::size_t most_lines, std::size_t width) {
  WrappedText wrapped;
  text = trim(text);
  while (!text.empty() && wrapped.lines.size() < most_lines) {
    wrapped.lines.push_back(take_line(text, width));
  }
  wrapped.fits = text.empty();
  // Text that is not blank needs most_lines of at least 1, or there is no last line to add to.
  if (!wrapped.fits) wrapped.lines.back() += concat(" ", text);
  return wrapped;
}

}  // namespace zemlo
