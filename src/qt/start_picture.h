// The start picture that fills the main window until the first file opens.
#pragma once

#include <QPixmap>
#include <QSize>
#include <string>

// The picture in the program folder ("QV_Hdr.bmp" when the user put one there, else our own
// "QV_Hdr.svg"), drawn as large as fits, centred on a field of size; null when neither is there.
QPixmap StartPicture(const std::string& programFolder, QSize size);
