// Loading the lookup tables of the colour and character panels once per session.
#include "mainwin/lookup_tables.h"

#include <string>

#include "core/session_options.h"
#include "platform/dialogs.h"

namespace {

// Holds both tables for the session and hands them out by const reference. They are empty until
// LoadLookupTables has run, and a further call replaces their contents, so iterators into them
// must not be kept across it.
std::vector<ColourName> colourNames;
std::vector<HtmlCharEntry> htmlChars;

void Report(const std::string& what, const std::string& path, const std::string& problem) {
  // An empty problem text means there is nothing to report for that file.
  if (problem.empty()) return;
  TheDialogs().Box(BoxKind::Warning, BoxButtons::Ok,
                   "The " + what + " " + path + " " + problem +
                       ". The session goes on with what could be read.");
}

} // namespace

void LoadLookupTables() {
  const std::string colourPath = Session.ProgramFolder + kColourNameFile;
  ColourNameList colours = LoadColourNames(colourPath);
  // Only Names is moved out; Problem stays intact for the report below.
  colourNames = std::move(colours.Names);
  Report("colour name list", colourPath, colours.Problem);
  const std::string charPath = Session.ProgramFolder + kHtmlCharFile;
  HtmlCharTable chars = LoadHtmlCharTable(charPath);
  htmlChars = std::move(chars.Entries);
  Report("HTML character table", charPath, chars.Problem);
}

const std::vector<ColourName>& ColourNames() {
  return colourNames;
}

const std::vector<HtmlCharEntry>& HtmlChars() {
  return htmlChars;
}
