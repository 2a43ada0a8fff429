#pragma once

#include <json/value.h>

#include <string>

#include "base/Numbers.h"
#include "data/tables/ItemKinds.h"
#include "engine/core/RefPtr.h"

namespace engine::ui {
class ImageView;
}

// Anything the player can hold or be given: an id into a design table, a count, a quality and a ready-made icon.
class BaseItem : public engine::Object {
public:
    // A new widget on every call.
    virtual engine::ui::ImageView* getIcon() = 0;
    virtual bool initWithJson(const Json::Value& value) = 0;
    virtual Json::Value getJsonData() const = 0;

    const std::string& getName() const { return m_name; }
    const std::string& getDescrip() const { return m_descrip; }
    int getId() const { return m_id; }
    void setID(int id) { m_id = id; }
    int getNum() const { return m_num; }
    void setNum(int num) { m_num = num; }
    // The quality, which picks the frame.
    int getColorType() const { return m_colorType; }

    // With false, the next getIcon() alone gives the bare picture, without frame or labels.
    void setIsHaveBaseImage(bool framed) { m_isHaveBaseImage = framed; }

    static std::string getItemTypePicName(ItemType type);

    // JSON as text, for scripts.
    std::string getLuaJsonData() const;
    bool initWithJsonLua(const std::string& text);

protected:
    // Whether this icon is to be bare. Asking uses the request up.
    bool takeBareIconRequest();

    int m_id = 0;
    std::string m_name;
    std::string m_descrip;
    int m_num = 0;
    int m_colorType = 1;

private:
    bool m_isHaveBaseImage = true;
};

// What `now` holds beyond `before`: a copy of `now`, less the count of `before` when that is the same item.
// With either one missing the result is an empty item.
template <class Item>
Item* ItemMinus(const Item* now, const Item* before) {
    Item* difference = Item::create();
    if (!now || !before) return difference;

    difference->initWithJson(now->getJsonData());
    if (now->getId() == before->getId()) {
        difference->setNum(clampedTo<int>(std::int64_t{now->getNum()} - before->getNum()));
    }
    return difference;
}
