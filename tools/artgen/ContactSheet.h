// One PNG showing every generated picture with its name, for a person to look over.
#pragma once

#include "Image.h"

#include <string>
#include <vector>

namespace artgen {

struct SheetEntry {
    std::string name;
    Key key = Key::None;
    Image image;
};

// Keyed pixels show as a dark checkerboard so the cut-outs are visible.
void WriteContactSheet(const std::vector<SheetEntry>& entries, const std::string& pngPath);

} // namespace artgen
