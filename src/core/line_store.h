// The primitive operations on lines and on the line list of a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/file_rec.h"
#include "core/line_rec.h"

// Allocation and release.
int RoundCapacity(int n); // buffer size in bytes, exact while Session.ExactAlloc is on
LineRec* NewLine(int len);
bool EnsureCapacity(LineRec* line, int needed, bool keep);
void FreeLine(LineRec* line);
void FreeAllLines(FileRec& file);
// Releasing every line at once, for the end of a session: between the two calls FreeAllLines only
// forgets a file's lines; EndLineRelease then drops the deleted lines kept for undelete, clears the
// markers and the block, and gives back the pool's memory in one step, so that no line is freed on
// its own. Nothing may point at a line afterwards. Where the pool cannot release at once (sanitizer
// builds) the lines are freed one by one as before.
void BeginLineRelease();
void EndLineRelease();

// Linking and walking.
void InsertAfter(LineRec* anchor, LineRec* line);
LineRec* FirstLine(const FileRec& file);
LineRec* LastLine(const FileRec& file);
int LineNumberOf(const LineRec* line);
int ContentLength(const LineRec* line);
int IndentEnd(const LineRec* line);
void SetFlag(LineRec* line, uint16_t bit, bool on);
LineNote* PushNote(LineRec* line);
void PopNote(LineRec* line);

// File record set-up.
bool InitFileRec(FileRec& file);
void ResetCursorToTop(FileRec& file);
void GoToFirstLine(FileRec& file);

// Structural edits.
LineRec* SplitLine(FileRec& file, LineRec* line, int col);
bool JoinNext(FileRec& file, LineRec* line, int col); // false: no next line, or longer than 255
bool OpenGap(LineRec* line, int col, int count);
LineRec* RemoveLine(FileRec& file, LineRec* line);
// Unlinks the lines first..last and releases them, not kept for undelete. TopLine and CurLine move
// to the line now in their place (the one after, else the one before); a file that would be left
// empty keeps one line holding a space. Marks the file modified, lowers LineCount (never below 1)
// and returns the line in their place.
LineRec* ReleaseLineRange(FileRec& file, LineRec* first, LineRec* last);
void CenterTopOnCursor(FileRec& file);

// Text operations.
LineRec* InsertTextLine(FileRec& file, std::string_view text, int indent, LineRec*& after);
int FirstTextColumn(std::string_view text);
int NextToken(std::string_view text, int start, std::string& out, int maxLen);

// Marker and block references (Session.MarkerTable, the block fields) kept valid by the edits
// above. Clears jump-to marker index (0..8): its line loses the marker flag when no other marker
// points into it, and its bit in MarkersSet goes.
void ClearMarker(int index);
// Clears every marker that points into line (used before a line is released or stored away).
void ClearMarkersOnLine(LineRec* line);
// Removes the block: both ends none, columns 0, BlockHidden on, the in-block flag off the end
// lines.
void ClearBlockFields();

// Notes on the follow-up each edit applies:
// - SplitLine moves markers at or after col to the new line; it does not move block ends.
// - JoinNext moves markers and block ends of the joined line onto line, columns + col (so a
//   caller must not shift them again).
// - OpenGap moves block ends after col and markers at or after col right by count.
// - RemoveLine moves block ends off the removed line, clears its markers, keeps TopLine, CurLine
//   and CursorRow consistent, and returns the line now in its place (the replacement line when the
//   last line was removed), never none.
// - FreeLine clears markers on the line and forgets any block end, LastUndoLine or EditLine that
//   still points at it, so a released line is never reachable from the session.
