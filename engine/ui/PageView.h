#pragma once

#include <optional>

#include "engine/ui/Scroller.h"

namespace engine::ui {

/// A row of pages, one in view, turned by dragging. At rest the current page is at x = 0.
class PageView : public Scroller {
public:
    static PageView* create(Size size = {});

    /// The page takes the view's size.
    void addPage(Layout* page);
    const std::vector<Layout*>& pages() const { return m_pages; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null when there is no such page.
    Layout* page(int index) const;
    int currentPage() const { return m_currentPage; }

    // The page becomes current at once, and the handler is called when it is in place. A bad index does nothing.
    virtual void scrollToPage(int index);
    void jumpToPage(int index);
    void onPageTurned(Callback<int> handler) { m_onPageTurned = std::move(handler); }

    void setSize(Size size) override;
    std::string_view typeName() const override { return "pages"; }

protected:
    void setCurrentPage(int index) { m_currentPage = index; }
    void movePages(float distance);
    void notifyPageTurned();

    void onDragReleased(Vec2 point) override;
    void dragBy(Vec2 step) override;
    bool scrollsAlong(Vec2 travel) const override;
    void onWheel(float notches) override;

    void update(float seconds) override;
    void onChildRemoved(Node* child) override;
    Widget* createBlank() const override { return create(); }
    void copyChildrenFrom(const Widget& source) override;

private:
    struct Slide {
        float from = 0;  ///< The current page's x when it set off.
        float elapsed = 0;
    };

    void placePages(float currentPageX);

    std::vector<Layout*> m_pages;
    int m_currentPage = 0;
    std::optional<Slide> m_slide;
    Callback<int> m_onPageTurned;
};

}  // namespace engine::ui
