// A file in a window with one language definition, for the treeing tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/line_store.h"
#include "core/session_options.h"
#include "structure/language_list.h"
#include "structure/tree_engine.h"
#include "structure/tree_text.h"

// Gives each test a file, one language definition and fresh global settings, and runs the engine
// on them. SetUp resets the session, the style and the definition list because they outlive a
// test. A test changes Lang() first and then calls Tree or Run, which work from that definition.
class TreeFixture : public testing::Test {
protected:
  void SetUp() override {
    Session = SessionOptions{};
    BlockTreeStyle = 0;
    LanguageDefList().clear();
    auto def = std::make_unique<LanguageDef>();
    def->Key = "tst";
    def->UseCount = 1;
    def->ContColumn = "0";
    def->CommentColumn = "0";
    LanguageDefList().push_back(std::move(def));
  }
  void TearDown() override {
    // A test may end without ever filling the file.
    if (file.TopLine != nullptr) FreeAllLines(file);
    LanguageDefList().clear();
  }
  LanguageDef& Lang() { return *LanguageDefList()[0]; }
  TreeOutcome Run(char mode) { return TreeFile(file, languageIndex, fontName, mode); }
  std::string Tree(std::string_view text, char mode = 't') {
    FillFile(file, text);
    outcome = Run(mode);
    return FileText(file);
  }

  FileRec file;
  int languageIndex = 0;
  std::string fontName = "Terminal";
  TreeOutcome outcome;
};
