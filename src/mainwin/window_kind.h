// The class of an edit window by its file type, and the caption it brings.
#pragma once

#include <string_view>

// key is the language key of the file (extension cut to 3 characters, "nil" for none); registered
// says whether the type has its own language definition. An unregistered type is misc whatever
// its extension; then the design kinds "ksd", "gui", "oo" and "mm" (1 to 4); then "htm" (7); the
// rest of the registered types are language files (6).
int WindowKindOf(std::string_view key, bool registered);
// The caption of an edit window is this prefix followed by the file's full path.
std::string_view CaptionPrefix(int windowKind);
