// Test helper: an empty folder of the running test alone, removed with the object.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// CTest runs the cases of one binary as parallel processes, so the folder is named after both the
// test and the process.
class ScratchFolder {
public:
  ScratchFolder() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "qv-";
    if (test) name += std::string(test->test_suite_name()) + "." + test->name() + "-";
    for (char& c : name)
      if (c == '/') c = '_';
    Path = std::filesystem::path(testing::TempDir()) / (name + std::to_string(getpid()));
    std::filesystem::remove_all(Path);
    std::filesystem::create_directories(Path);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

#ifdef QV_DATA_DIR
  // Copies the colour name list and the HTML character table that ship in data/, for a session
  // that takes the folder as its program folder and would otherwise warn that they are missing.
  void CopyLookupTables() const {
    for (const char* name : {"Colours.shc", "htmchars.ssc"})
      std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, Path / name,
                                 std::filesystem::copy_options::overwrite_existing);
  }
#endif

  // Writes a file of exactly these bytes and returns its full path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = (Path / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path Path;
};
