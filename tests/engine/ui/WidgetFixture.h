/*
 * Gives the widget tests a stage with a widget layer, a temporary folder as the resource root, and
 * helpers that place widgets and record touches. Recorded touches gather as text in one shared
 * string, so a test compares a whole sequence at once and empties it by reading.
 */
#pragma once

#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"
#include "engine/ui/Widgets.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"

/// A stage with one widget layer on it, and an empty resource folder.
class WidgetFixture : public StageTest {
protected:
    WidgetFixture() : layer(onStage(engine::ui::WidgetLayer::create())), m_oldRoot(engine::files::resourceRoot()) {
        engine::files::setResourceRoot(resources.path());
    }
    // The body runs before the members are destroyed, so the old root is back before the temporary
    // folder goes.
    ~WidgetFixture() override { engine::files::setResourceRoot(m_oldRoot); }

    static engine::TouchDispatcher& touches() { return director().touches(); }

    static void addFrame(const std::string& name, engine::Image image) {
        engine::FrameCache::instance().addFrame(name,
                                                engine::SpriteFrame::create(engine::Texture::create(std::move(image))));
    }

    template <class T>
    T* add(T* widget, engine::Vec2 position, engine::Node* parent = nullptr) {
        // The position is in the parent's coordinates; without a parent the widget goes on the
        // layer. It is returned so that calls can be chained.
        widget->setPosition(position);
        (parent ? parent : layer)->addChild(widget);
        return widget;
    }

    /// A touchable panel that writes its touches into `events`.
    engine::ui::Layout* probe(const std::string& name, const engine::Rect& place, engine::Node* parent = nullptr) {
        auto* panel = add(engine::ui::Layout::create(place.size), place.origin, parent);
        panel->setName(name);
        panel->setTouchable(true);
        panel->onRelease([this](engine::ui::Widget* sender) { events += sender->name() + ".release "; });
        panel->onCancel([this](engine::ui::Widget* sender) { events += sender->name() + ".cancel "; });
        return panel;
    }

    std::string takeEvents() { return std::exchange(events, {}); }

    // Also returns events left unread from before the tap.
    std::string eventsOfTap(engine::Vec2 point) {
        tap(point);
        return takeEvents();
    }

    test::TempFolder resources;
    engine::ui::WidgetLayer* layer;
    std::string events;

private:
    // Initialised before the constructor body replaces the root, so it holds the earlier one.
    std::string m_oldRoot;
};
