#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the loaded sprite sheets, by name. See docs/formats/sheet.md for the files.
/// When several loaded sheets hold one name, the newest serves it, and the name lasts until the last of them goes.
/// A sheet is loaded for good (addSheet, until removeSheet) or held by whatever needs it for a while (holdSheet);
/// one that only holders loaded goes, with its picture, when the last of them lets go.
class FrameCache {
public:
    static FrameCache& instance();

    /// Loading a sheet again does nothing. False, with a warning, when it is missing or damaged.
    bool addSheet(const std::string& plistName);
    void removeSheet(const std::string& plistName);
    /// Loads the sheet if need be and holds it. The hold to let go of, or 0 when the sheet is missing or damaged.
    std::uint64_t holdSheet(const std::string& plistName);
    /// Lets go of a hold; one on a sheet that has since been removed, or cleared, does nothing.
    void releaseSheet(const std::string& plistName, std::uint64_t hold);
    bool hasSheet(const std::string& plistName) const;
    /// The name of a loaded sheet's picture file; empty when the sheet is not loaded.
    std::string sheetPicture(const std::string& plistName) const;

    /// A frame made in code, belonging to no sheet.
    void addFrame(const std::string& name, SpriteFrame* frame);

    /// Both give null for an unknown name; get() also warns.
    SpriteFrame* find(const std::string& name) const;
    SpriteFrame* get(const std::string& name) const;

    void clear();

private:
    struct Source {
        std::string sheet;
        RefPtr<SpriteFrame> frame;
    };

    struct Sheet {
        std::string picture;
        std::vector<std::string> frameNames;
        std::uint64_t serial = 0;  ///< Tells a sheet from one loaded again under its name.
        int holds = 0;
        bool forGood = false;
    };

    Sheet* load(const std::string& plistName);

    std::map<std::string, std::vector<Source>> m_frames;
    std::map<std::string, Sheet> m_sheets;  // by full path
    std::uint64_t m_lastSerial = 0;
};

}  // namespace engine
