// The deleted-lines store: the newest deleted lines, kept for undelete.
#include "core/deleted_lines.h"

#include "core/line_store.h"
#include "core/session_options.h"

// Deleted lines form a doubly linked list held in Session: Next leads from the newest line to
// older ones, Prev back towards the newest. Storing and taking both work at the newest end, so
// lines come back last in, first out, while the limit is enforced at the oldest end.
// DeletedNewest, DeletedOldest and DeletedCount have to change together.
void StoreDeletedLine(LineRec* line) {
  if (!line) return;
  if (Session.DeletedLinesMax <= 0) {
    line->Next = line->Prev = nullptr;
    FreeLine(line);
    return;
  }
  // Makes room before linking: with a maximum of 3 and 3 stored, one goes and the new line makes 3
  // again. After a cut from 10 to 3, eight go.
  while (Session.DeletedCount >= Session.DeletedLinesMax && Session.DeletedOldest) {
    LineRec* oldest = Session.DeletedOldest;
    Session.DeletedOldest = oldest->Prev;
    if (Session.DeletedOldest)
      Session.DeletedOldest->Next = nullptr;
    else
      Session.DeletedNewest = nullptr;
    oldest->Next = oldest->Prev = nullptr;
    FreeLine(oldest);
    --Session.DeletedCount;
  }
  ClearMarkersOnLine(line);
  line->Prev = nullptr;
  line->Next = Session.DeletedNewest;
  if (Session.DeletedNewest) Session.DeletedNewest->Prev = line;
  Session.DeletedNewest = line;
  if (!Session.DeletedOldest) Session.DeletedOldest = line;
  ++Session.DeletedCount;
}

LineRec* TakeDeletedLine() {
  if (Session.DeletedCount * Session.DeletedLinesMax == 0 || !Session.DeletedNewest) return nullptr;
  LineRec* line = Session.DeletedNewest;
  Session.DeletedNewest = line->Next;
  if (Session.DeletedNewest)
    Session.DeletedNewest->Prev = nullptr;
  else
    Session.DeletedOldest = nullptr;
  --Session.DeletedCount;
  line->Next = line->Prev = nullptr;
  return line;
}

void FreeDeletedLines() {
  LineRec* line = Session.DeletedNewest;
  while (line) {
    // Read before the links are cleared, or the rest of the list would be lost.
    LineRec* next = line->Next;
    line->Next = line->Prev = nullptr;
    FreeLine(line);
    line = next;
  }
  Session.DeletedNewest = Session.DeletedOldest = nullptr;
  Session.DeletedCount = 0;
}
