// The Qt font that draws an edit window's logical font name.
#pragma once

#include <QFont>
#include <string>

// "Terminal" and "MS LineDraw" name the OEM fonts; they are drawn with an installed fixed-pitch
// font that has the box-drawing glyphs. Other names are asked for as they are.
QFont EditFont(const std::string& name, int pointSize, bool bold);
