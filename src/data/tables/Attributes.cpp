/*
 * Formats attribute entries as display text: attributeLine writes one entry by its type, and
 * attributeLines joins the results.
 */
#include "data/tables/Attributes.h"

#include "base/Format.h"
#include "base/Numbers.h"

std::array<std::string, kAttributeCount> AbilitiShowName;

namespace {

// Applies to percentages as well: a gain of 0.5 is hidden, while 1 prints as "+1.0%".
constexpr double kSmallestShownGain = 0.999999999;

std::string attributeLine(const AttributeEntry& entry) {
    const bool showsGain = entry.append > kSmallestShownGain;
    switch (entry.type) {
        case AttributeEntry::Type::Whole:
            return formatText("%s %d", entry.name, clampedWhole<int>(entry.orig)) +
                   (showsGain ? formatText(" +%d", clampedWhole<int>(entry.append)) : "");
        case AttributeEntry::Type::Percent:
            return formatText("%s +%.2f%%", entry.name, entry.orig) +
                   (showsGain ? formatText(" +%.1f%%", entry.append) : "");
        case AttributeEntry::Type::NameOnly: break;
    }
    return entry.name;
}

}  // namespace

std::string attributeLines(const std::vector<AttributeEntry>& entries) {
    std::string text;
    for (const AttributeEntry& entry : entries) {
        // Comparing addresses spots the first entry, so line breaks fall just between lines and an
        // empty list gives empty text.
        if (&entry != entries.data()) text += '\n';
        text += attributeLine(entry);
    }
    return text;
}
