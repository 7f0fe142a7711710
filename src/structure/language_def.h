// The language definition and coding templates of one file type, shared by its edit windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kTemplateSlots = 18;
inline constexpr int kAltButtons = 9;
inline constexpr int kButtonCaptionMax = 12;
inline constexpr int kButtonHintMax = 63;

struct CodingTemplate {
  std::string Label;
  std::string Hint;
  std::string Body; // text to type; control characters + a command code stand for a command
};

struct LanguageDef {
  std::string Key;        // the extension, at most 3 characters; "nil" for none
  uint8_t Registered = 0; // 1 when <key>.slf existed, 0 when def.slf was read
  uint8_t UseCount = 0;
  std::string LanguageName;
  std::string VersionDetails;
  std::string Comments;
  std::string ContStart;     // first characters of a continuation line
  std::string ContEnd;       // last characters that make the next line a continuation
  char QuoteChar = ' ';      // string delimiter; blank when the file gave none
  std::string ContColumn;    // at most 2 digits; "0" when not used
  char Terminator = ' ';     // multi-line statement terminator; blank when not used
  std::string Singles;       // statements that stay single-statement, one per line
  std::string CommentStart;  // at most 3 characters
  std::string CommentEnd;    // at most 3 characters; empty when comments end with the line
  std::string CommentColumn; // at most 2 digits; "0" when not used
  char CaseConversion = '0'; // module names: '0' none, 'l' lower, 'u' upper
  char Spacer = ' ';         // spacer in module names; blank for none
  std::string Syntax; // the further syntax rules, one a line (language_syntax.h); may be empty
  std::string Separator = "####"; // the template separator of this type
  std::array<CodingTemplate, kTemplateSlots> Templates{};
  std::array<std::string, kAltButtons> ButtonCaption{};
  std::array<std::string, kAltButtons> ButtonHint{};
};

// The two scratch template bodies edited in the language dialog; bound to no key, never saved.
extern std::array<std::string, 2> ScratchTemplate;
