#include "common/VirtualKeys.h"

#include <string_view>

namespace zt {
namespace {

struct NamedKey {
    int code;
    std::string_view name;
};

constexpr NamedKey kKeyNames[] = {
    {vk::Back, "BckSpc"},   {vk::Return, "Enter"}, {vk::Shift, "Shift"},    {vk::Control, "Ctrl"},
    {vk::Menu, "Alt"},      {vk::Capital, "Caps"}, {vk::Space, "Space"},    {vk::Prior, "PgUp"},
    {vk::Next, "PgDn"},     {vk::End, "End"},      {vk::Home, "Home"},      {vk::Left, "Left"},
    {vk::Up, "Up"},         {vk::Right, "Right"},  {vk::Down, "Down"},      {vk::Insert, "Insert"},
    {vk::Delete, "Delete"}, {vk::Add, "NUM +"},    {vk::Subtract, "NUM -"}, {vk::Divide, "NUM /"},
    {vk::Oem1, ";"},        {vk::OemPlus, "="},    {vk::OemComma, "<"},     {vk::OemMinus, "-"},
    {vk::OemPeriod, ">"},   {vk::Oem2, "?"},       {vk::Oem3, "`"},         {vk::Oem4, "["},
    {vk::Oem5, "\\"},       {vk::Oem6, "]"},       {vk::Oem7, "'"},
};

} // namespace

std::string KeyName(int code) {
    for (const auto& key : kKeyNames) {
        if (key.code == code) {
            return std::string(key.name);
        }
    }
    if ((code >= vk::Key0 && code <= vk::Key0 + 9) || (code >= vk::KeyA && code <= vk::KeyA + 25)) {
        return std::string(1, static_cast<char>(code));
    }
    return std::to_string(code);
}

} // namespace zt
