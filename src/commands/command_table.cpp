// Lookups in the command code table and the handlers bound to it at run time.
#include "commands/command_table.h"

#include <array>
#include <cctype>
#include <iterator>

namespace {
// Looks up command table entries by code or by key name and lets handlers be bound to them at run
// time. Bound handlers live in an array parallel to kCommandTable, so an entry's index joins the
// two, and HandlerOf prefers the bound handler to the one in the table.
constexpr size_t kEntryCount = std::size(kCommandTable);

std::array<CommandHandler, kEntryCount>& BoundHandlers() {
  static std::array<CommandHandler, kEntryCount> bound{};
  return bound;
}

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
} // namespace

const CommandEntry* FindCommand(std::string_view code) {
  if (code.size() != 2) return nullptr;
  // Codes that share a row are first replaced by that row's own code. The first character must
  // match in its case, while the second is compared in upper case.
  for (const auto& [same, entryCode] : kSameRowCodes)
    if (code[0] == same[0] && Upper(code[1]) == same[1]) code = entryCode;
  for (const CommandEntry& e : kCommandTable)
    if (e.Code[0] == code[0] && e.Code[1] == Upper(code[1])) return &e;
  return nullptr;
}

std::string_view CodeForKey(std::string_view key) {
  if (key.empty()) return {};
  for (const CommandEntry& e : kCommandTable)
    if (e.Key == key) return e.Code;
  return {};
}

void BindCommand(std::string_view code, CommandHandler handler) {
  // Compares the code exactly, without the case folding and shared rows of FindCommand; an unknown
  // code binds nothing.
  for (size_t i = 0; i < kEntryCount; ++i)
    if (kCommandTable[i].Code == code) BoundHandlers()[i] = handler;
}

CommandHandler HandlerOf(const CommandEntry& entry) {
  // The index comes from the entry's address, so entry must be the element of kCommandTable
  // itself, as FindCommand returns it, and not a copy.
  const size_t i = static_cast<size_t>(&entry - kCommandTable);
  return BoundHandlers()[i] ? BoundHandlers()[i] : entry.Handler;
}

bool DoesNothing(const CommandEntry& entry) {
  for (std::string_view code : kCodesDoingNothing)
    if (entry.Code == code) return true;
  return false;
}
