// The tags, attribute names, script parts and error lines of an HTML page, as its colouring
// pass reads them.
#pragma once

#include <string>
#include <vector>

#include "structure/html_colouring.h"

struct LineRec;

struct HtmlTagMark {
  LineRec* Line = nullptr;
  int LineNo = 0;
  int Col = 0; // the "<"
  HtmlPageReader::TagKind Kind = HtmlPageReader::TagKind::Tag;
  // A script block's "</script>" (Kind Script); otherwise an end tag is a Tag whose "<" is
  // followed by "/".
  bool ScriptEnd = false;
};

struct HtmlAttributeMark {
  LineRec* Line = nullptr;
  int LineNo = 0;
  int Col = 0;
  int Len = 0;
  bool Event = false;
  int Tag = -1; // index into Tags of the tag it sits in
};

struct HtmlScriptPart {
  LineRec* Line = nullptr;
  int LineNo = 0;
  int Col = 0;
  int Len = 0;
};

struct HtmlPageMarks {
  std::vector<HtmlTagMark> Tags;
  std::vector<HtmlAttributeMark> Attributes;
  std::vector<HtmlScriptPart> ScriptParts;
  std::vector<int> ErrorLines; // numbers of the lines holding a note in the error colour
};

// Collects the marks while the page is coloured.
class HtmlMarksCollector : public HtmlPageReader {
public:
  HtmlPageMarks Marks;

  void TagStart(LineRec* line, int lineNo, int col, TagKind kind) override;
  void Attribute(LineRec* line, int lineNo, int col, int len, bool event) override;
  void ScriptPart(LineRec* line, int lineNo, int col, int len, bool ends) override;
};

// Colours file in scheme and gives back what the pass met, the error lines included.
HtmlPageMarks ColourAndMarkHtmlFile(FileRec& file, const HtmlScheme& scheme);
// The numbers of the lines of file that hold a colour note in the scheme's error colour.
std::vector<int> ErrorLinesOf(const FileRec& file, const HtmlScheme& scheme);

// The tag's name as a lookup key: the letters and digits after "<" or "</", lower-cased.
std::string TagKeyName(const LineRec* line, int col);
// Whether the tag at col is an end tag ("</").
bool IsEndTag(const LineRec* line, int col);
