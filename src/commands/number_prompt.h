// Asking for one number through the one-line prompt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A whole number read from an entry: an optional sign, then digits; nothing otherwise.
std::optional<long> WholeNumber(std::string_view text);

struct NumberEntry {
  long Value = 0;
  bool Signed = false; // the entry began with "+" or "-"
};
// Prompts with caption, pre-filled with initial. Cancel gives nothing; so does a text that is not
// a whole number, after the conversion error has been shown.
std::optional<NumberEntry> PromptNumber(std::string_view caption, std::string_view initial);
// The error shown for an entry that is not a whole number.
std::string ConversionErrorText(std::string_view text);
