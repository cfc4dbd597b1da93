// Where the pictures that the main form carries in its own lists go in the game folder.
#pragma once

#include <string>

namespace artgen {

// list: the picture list's name in lower case ("dximagelistm", "dximagelistmg" ...).
inline std::string BuiltinPicture(const std::string& list, const std::string& name) {
    return "graphics/builtin/" + list + "/" + name + ".img";
}

} // namespace artgen
