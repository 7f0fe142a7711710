// Turning text the user typed or pasted into the editor's code page 437 bytes.
#pragma once

#include <QString>
#include <string>

// Characters with no code page 437 form become "?".
std::string QStringToCp437(const QString& text);
