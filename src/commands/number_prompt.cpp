// The number prompt shared by the prompted settings and the go-to commands.
#include "commands/number_prompt.h"

#include <charconv>

#include "platform/dialogs.h"

std::optional<long> WholeNumber(std::string_view text) {
  // from_chars takes a leading minus but not a plus, so one plus is removed first: "+5" reads as
  // 5, while "++5" is refused below.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters, as in "12a"; a number too large for long comes back
  // as an error and is refused as well.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ConversionErrorText(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value";
}

std::optional<NumberEntry> PromptNumber(std::string_view caption, std::string_view initial) {
  const std::optional<std::string> entry = TheDialogs().Prompt(caption, "", initial);
  if (!entry) return std::nullopt;
  const std::optional<long> value = WholeNumber(*entry);
  if (!value) {
    TheDialogs().Box(BoxKind::Error, BoxButtons::Ok, ConversionErrorText(*entry));
    return std::nullopt;
  }
  // The value alone cannot tell "+5" from "5", so the sign is noted from the text for callers that
  // treat the two differently.
  const bool sign = !entry->empty() && (entry->front() == '+' || entry->front() == '-');
  return NumberEntry{*value, sign};
}
