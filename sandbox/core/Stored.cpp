/*
 * Turns the text of a STORED list into the keys of a save; an empty list gives one empty name.
 */
#include "sandbox/core/Stored.h"

namespace sandbox::stored {

std::vector<std::string> splitNames(std::string_view list) {
    std::vector<std::string> names(1);
    for (const char letter : list) {
        if (letter == ',') {
            names.emplace_back();
        } else if (letter != ' ') {
            names.back() += letter;
        }
    }
    for (auto& name : names) {
        if (name.starts_with("m_")) name.erase(0, 2);
    }
    return names;
}

}  // namespace sandbox::stored
