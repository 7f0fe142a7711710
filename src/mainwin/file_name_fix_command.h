// "&Unix filename fix": the file names an HTML page refers to forced into one letter case.
#pragma once

class EditWindow;

void FileNameFixCommand(EditWindow& window, bool plain); // "HU"
