#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the loaded sprite sheets, by name. See docs/formats/sheet.md for the files.
/// When several loaded sheets hold one name, the newest serves it, and the name lasts until the last of them goes.
class FrameCache {
public:
    static FrameCache& instance();

    /// Loading a sheet again does nothing. False, with a warning, when it is missing or damaged.
    bool addSheet(const std::string& plistName);
    void removeSheet(const std::string& plistName);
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
    };

    std::map<std::string, std::vector<Source>> m_frames;
    std::map<std::string, Sheet> m_sheets;  // by full path
};

}  // namespace engine
