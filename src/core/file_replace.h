// Putting new text into a file on disk so that its name never holds less than a whole text.
#pragma once

#include <string>
#include <string_view>

// The file path stands for: path with the symbolic links at its end followed, relative ones from
// the folder of the link (a link that points nowhere gives the path it points to).
std::string FollowLinks(const std::string& path);

// The name of path's backup: its extension replaced by "bak" ("notes.old.txt" -> "notes.old.bak"),
// or ".bak" appended to a name without one.
std::string BackupNameOf(const std::string& name);

// Keeps the text of the file name under its backup name, replacing an older backup in one step;
// name itself stays as it is. False, after message 35 (the backup name is a folder) or 36 (the
// backup cannot be made), when there is no backup.
bool MakeBackup(const std::string& name);

// Puts data into the file real (a path with its links already followed), as a new file when there
// is none. The text is written to a temporary file beside real and flushed to disk; then the old
// text becomes the backup (when asked for) without leaving real's name, the temporary file is
// renamed over real in one step, and the folder is flushed. So at every moment real holds either
// its whole old text or the whole of data. A folder that takes no temporary file refuses the save
// rather than rewrite the file in place. Every failure is shown to the user under shownName and
// leaves real as it was; true when real holds data.
bool ReplaceFileContents(const std::string& real, const std::string& shownName,
                         std::string_view data, bool backup);
