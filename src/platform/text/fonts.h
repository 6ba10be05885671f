#pragma once

#include <thread>

#include <QFont>

namespace quillory {

// Reads the system's font configuration on a thread of its own. It takes about as long as connecting to the window
// system, so the two can overlap; join the thread before the first font is looked up.
std::jthread ReadFontConfiguration();

// Makes the layouts' fonts available, the installed ones or else the copies embedded in the program, and their body
// type the application's font.
void LoadFonts();

// The type as the layouts' labels set it: without hinting, so that it grows in proportion to its size.
QFont LabelFont(const QString& family, int weight, int pixelSize);

}  // namespace quillory
