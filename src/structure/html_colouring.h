// The colouring pass of an HTML page: tags, attributes, comments and scripts become colour notes.
#pragma once

#include "core/file_rec.h"
#include "structure/html_scheme.h"

struct LineRec;

// What the colouring pass meets on a page, in text order, for the tools that read the page's
// tags the way its colours show them (the report, the script extraction). Lines are numbered
// from 1.
class HtmlPageReader {
public:
  virtual ~HtmlPageReader() = default;
  enum class TagKind { Tag, Comment, Script };
  // The "<" of a start or end tag, of a comment "<!" or of a script start tag.
  virtual void TagStart(LineRec* line, int lineNo, int col, TagKind kind) = 0;
  // An attribute name of the tag started last; event: it begins with "on".
  virtual void Attribute(LineRec* line, int lineNo, int col, int len, bool event) = 0;
  // One line's part of a script block, from the "<" of its start tag on its first line; ends:
  // the part ends with the block's "</script>".
  virtual void ScriptPart(LineRec* line, int lineNo, int col, int len, bool ends) = 0;
};

// Replaces the colour notes of every line of file with those of a fresh pass in scheme; the
// text is left as it is. A line's tree note, when it has one, stays first. A reader, when
// given, is told what the pass meets.
void ColourHtmlFile(FileRec& file, const HtmlScheme& scheme, HtmlPageReader* reader = nullptr);
// Drops every colour note of file (plain colouring).
void ClearHtmlColours(FileRec& file);
