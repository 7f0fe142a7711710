// The shared, reference-counted language definitions of the file types in use.
#include "structure/language_list.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <strings.h>

#include "core/file_replace.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "core/user_folders.h"
#include "structure/language_files.h"

std::array<std::string, 2> ScratchTemplate;

namespace {

constexpr size_t kKeyMax = 3;
constexpr int kMessageRestartForDefinitions = 27;

// The file of that name in folder; letter case is ignored when no exact match exists, because the
// keys keep the case of the extension while the shipped files are lower case.
std::optional<std::filesystem::path> FindFileIn(const std::string& folder,
                                                const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exact = fs::path(folder) / name;
  if (fs::is_regular_file(exact, ec)) return exact;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string found = it->path().filename().string();
    if (strcasecmp(found.c_str(), name.c_str()) == 0 && it->is_regular_file(ec)) return it->path();
  }
  return std::nullopt;
}

// The user's own copy of a data file, else the program folder's.
std::optional<std::filesystem::path> FindDataFile(const std::string& name) {
  const std::string user = SessionUserFolders().Config;
  if (user != Session.ProgramFolder)
    if (auto own = FindFileIn(user, name)) return own;
  return FindFileIn(Session.ProgramFolder, name);
}

std::optional<std::string> ReadWhole(const std::string& name) {
  const auto path = FindDataFile(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Edited definitions go to the user's folder, which the program folder is unless it is read-only.
bool ReplaceFile(const std::string& name, const std::string& text) {
  namespace fs = std::filesystem;
  const std::string folder = SessionUserFolders().Config;
  // A folder that cannot be made takes no file either: the writing below says so.
  if (!folder.empty()) MakeFolder(folder);
  const fs::path path = FindFileIn(folder, name).value_or(fs::path(folder) / name);
  // The old file stays whole until the new text is wholly written.
  return ReplaceFileContents(path.string(), name, text, false);
}

void ClearLanguage(LanguageDef& def) {
  LanguageDef fresh;
  fresh.Key = def.Key;
  fresh.UseCount = def.UseCount;
  def = std::move(fresh);
}

} // namespace

std::vector<std::unique_ptr<LanguageDef>>& LanguageDefList() {
  static std::vector<std::unique_ptr<LanguageDef>> list;
  return list;
}

LanguageDef* LanguageAt(int index) {
  auto& list = LanguageDefList();
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[index].get();
}

int FindLanguage(std::string_view fileName) {
  const std::string key = LanguageKeyOf(fileName);
  const auto& list = LanguageDefList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->Key == key) return static_cast<int>(i);
  return -1;
}

std::string LanguageKeyOf(std::string_view fileName) {
  const size_t slash = fileName.rfind('/');
  const std::string_view base =
      slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  // make's files are known by their name, not by an extension.
  if (strcasecmp(std::string(base).c_str(), "makefile") == 0 || base == "GNUmakefile") return "mak";
  const size_t dot = base.rfind('.');
  // A leading dot names a hidden file, not an extension.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == base.size()) return "nil";
  return std::string(base.substr(dot + 1, kKeyMax));
}

bool AssignLanguage(int& languageIndex, std::string_view fileName) {
  const std::string key = LanguageKeyOf(fileName);
  if (LanguageDef* current = LanguageAt(languageIndex)) {
    // Activation repeats for the same window: count it once.
    if (current->Key == key) return false;
    // The file took another extension: its old record loses a user but stays listed, because
    // freeing it would shift indexes this window cannot reach.
    if (current->UseCount > 0) --current->UseCount;
  }
  auto& list = LanguageDefList();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->Key == key) {
      languageIndex = static_cast<int>(i);
      ++list[i]->UseCount;
      return false;
    }
  }
  auto def = std::make_unique<LanguageDef>();
  def->Key = key;
  def->UseCount = 1;
  LoadLanguage(*def);
  list.push_back(std::move(def));
  languageIndex = static_cast<int>(list.size()) - 1;
  return true;
}

void LoadLanguage(LanguageDef& def) {
  ClearLanguage(def);
  std::optional<std::string> templates = ReadWhole(def.Key + ".sct");
  if (!templates) templates = ReadWhole("def.sct");
  ParseTemplateFile(def, templates.value_or(std::string()));
  std::optional<std::string> definition = ReadWhole(def.Key + ".slf");
  def.Registered = definition ? 1 : 0;
  if (!definition) definition = ReadWhole("def.slf");
  ParseDefinitionFile(def, definition.value_or(std::string()));
}

void ReleaseLanguage(int& languageIndex, const std::vector<int*>& otherIndexes) {
  LanguageDef* def = LanguageAt(languageIndex);
  const int removed = languageIndex;
  languageIndex = -1;
  if (def == nullptr) return;
  if (def->UseCount > 0) --def->UseCount;
  if (def->UseCount > 0) return;
  auto& list = LanguageDefList();
  list.erase(list.begin() + removed);
  for (int* other : otherIndexes)
    if (other != nullptr && *other >= removed) --*other;
}

bool WriteTemplateFile(const LanguageDef& def) {
  return ReplaceFile(def.Key + ".sct", FormatTemplateFile(def));
}

bool WriteDefinitionFile(const LanguageDef& def) {
  if (!ReplaceFile(def.Key + ".slf", FormatDefinitionFile(def))) return false;
  ShowInformation(kMessageRestartForDefinitions, def.LanguageName);
  return true;
}
