/*
 * Moves an inner container behind a clipping view, by finger, by wheel and by code. A drag shifts
 * it directly and may leave it coasting on release; the wheel, or scrollTo() with a time, starts a
 * glide. Each frame update() advances at most one of the two, the glide first. All these paths end
 * in moveInner(), which calls the scroll handler if the position changed. On each axis the resting
 * range runs from lowestPosition() up to 0, and Track does the arithmetic past those ends.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

/// Past an end the content follows the finger by this share, and no further than this share of the view.
constexpr float kPullShare = 0.45F;
constexpr float kMaxPull = 0.3F;
/// Rates of decay, per second: of a flick's speed, of that speed past an end, and of the distance past an end.
constexpr float kFriction = 3.2F;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 12;
/// In points a second.
constexpr float kRestSpeed = 20;
constexpr float kMaxSpeed = 4000;
constexpr float kRestDistance = 0.5F;

constexpr float kWheelStep = 90;
constexpr float kWheelSeconds = 0.18F;

/// One axis of the inner container's travel, from `lowest` up to 0.
struct Track {
    float lowest;
    float maxPull;

    float overshoot(float position) const { return position - std::clamp(position, lowest, 0.0F); }
    float limited(float position) const { return std::clamp(position, lowest - maxPull, maxPull); }

    float dragged(float position, float step) const {
        // The overshoot on screen is turned back into finger travel before the step is added, then
        // damped again, so many small steps add up to the same as one large one. From 0, a step of
        // 20 shows 9; another 20 makes 9 / 0.45 + 20 = 40, which shows 18.
        const float before = overshoot(position);
        const float free = std::clamp(position, lowest, 0.0F) + before / kPullShare + step;
        return limited(free - overshoot(free) * (1 - kPullShare));
    }

    /// Advances a flick; true while there is motion left.
    bool coast(float& position, float& speed, float seconds) const {
        const float friction = overshoot(position) == 0 ? kFriction : kFrictionPastEnd;
        const float kept = std::exp(-friction * seconds);
        // The exact distance for a speed that decays exponentially, so the path within one
        // friction zone hardly depends on the frame rate. A flick at 1000 runs about (1000 - 20) /
        // 3.2 = 306 points before it rests.
        const float wanted = position + speed * (1 - kept) / friction;
        position = limited(wanted);
        // Hitting the pull limit ends the flick at once. Without bounce that limit is the end
        // itself.
        speed = position == wanted && std::abs(speed * kept) > kRestSpeed ? speed * kept : 0;

        const float left = overshoot(position) * std::exp(-kSpring * seconds);
        const bool springing = std::abs(left) > kRestDistance;
        position = std::clamp(position, lowest, 0.0F) + (springing ? left : 0);
        return springing || speed != 0;
    }
};

}  // namespace

ScrollView* ScrollView::create(Size size, Direction direction) {
    auto* view = make<ScrollView>();
    view->setSize(size);
    view->setDirection(direction);
    return view;
}

ScrollView::ScrollView() : m_inner(makeRef<Layout>()) {
    // The base's version is named because this class's own attachChild() would put the container
    // into itself.
    Scroller::attachChild(m_inner);
}

ScrollView::~ScrollView() = default;

void ScrollView::attachChild(Node* child) {
    m_inner->addChild(child);
}

// Sizes

void ScrollView::setInnerSize(Size size) {
    m_wantedInnerSize = size;
    fitInner(this->size());
}

void ScrollView::setSize(Size size) {
    const Size oldSize = this->size();
    Scroller::setSize(size);
    fitInner(oldSize);
}

void ScrollView::fitInner(Size oldViewSize) {
    // What is hidden above the view is kept, as y counts from the bottom. With a view 100 high, a
    // container 300 high at y = -150 hides 50; grown to 400, it goes to -300 + 50 = -250 and still
    // hides 50.
    const float hiddenAbove = innerPosition().y + innerSize().height - oldViewSize.height;
    m_inner->setSize(
        {std::max(m_wantedInnerSize.width, size().width), std::max(m_wantedInnerSize.height, size().height)});
    m_inner->setPosition(heldToEnds({innerPosition().x, lowestPosition().y + hiddenAbove}));
}

Vec2 ScrollView::lowestPosition() const {
    return {std::min(size().width - innerSize().width, 0.0F), std::min(size().height - innerSize().height, 0.0F)};
}

Vec2 ScrollView::heldToEnds(Vec2 position) const {
    const Vec2 lowest = lowestPosition();
    return {std::clamp(position.x, lowest.x, 0.0F), std::clamp(position.y, lowest.y, 0.0F)};
}

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    return {m_direction == Direction::Vertical ? 0 : vector.x, m_direction == Direction::Horizontal ? 0 : vector.y};
}

// Scrolling by code

void ScrollView::setInnerPosition(Vec2 position) {
    stopScrolling();
    moveInner(position);
}

void ScrollView::scrollTo(Vec2 position, float seconds, Pace pace) {
    // This also keeps a duration of 0 away from the division in stepGlide().
    if (seconds <= 0) return setInnerPosition(heldToEnds(position));
    stopScrolling();
    m_glide = Glide{innerPosition(), heldToEnds(position), seconds, pace};
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, Pace pace) {
    // The top is the lowest y, hence the reversal: with a lowest y of -200, 25 percent gives -150.
    // Percentages outside 0 to 100 end up at the ends through scrollTo().
    scrollTo({innerPosition().x, lowestPosition().y * (1 - percent / 100)}, seconds, pace);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, Pace pace) {
    scrollTo({lowestPosition().x * percent / 100, innerPosition().y}, seconds, pace);
}

void ScrollView::stopScrolling() {
    m_glide.reset();
    m_coasting = false;
    m_velocity = {};
}

bool ScrollView::isScrolling() const {
    return m_glide || m_coasting;
}

void ScrollView::moveInner(Vec2 position) {
    if (position == innerPosition()) return;
    m_inner->setPosition(position);
    emit(m_onScroll);
}

// Scrolling by the player

bool ScrollView::scrollsAlong(Vec2 travel) const {
    const Vec2 along = alongAxes(travel);
    // A tie goes to this view. In a vertical one, travel of (30, -20) is refused, since 20 along
    // is less than 30 across.
    return along != Vec2{} && along.length() >= (travel - along).length();
}

void ScrollView::onDragPressed(Vec2 point) {
    Scroller::onDragPressed(point);
    // This can leave the content past an end in mid-spring; the release starts the spring again.
    stopScrolling();
    m_reportedEdge.reset();
}

void ScrollView::dragBy(Vec2 step) {
    step = alongAxes(step);
    const Vec2 from = innerPosition();
    const Vec2 lowest = lowestPosition();
    const Size pull = m_bounces ? size() * kMaxPull : Size{};
    moveInner({step.x == 0 ? from.x : Track{lowest.x, pull.width}.dragged(from.x, step.x),
               step.y == 0 ? from.y : Track{lowest.y, pull.height}.dragged(from.y, step.y)});
    // The undamped step is reported, so that pushing against an end counts even when the content
    // can't move.
    reportEdges(from, from + step);
}

void ScrollView::onDragReleased(Vec2 point) {
    Scroller::onDragReleased(point);
    // The press cleared any earlier glide, so this one began during the drag and takes precedence.
    if (m_glide) return;

    m_velocity = m_inertia ? alongAxes(dragVelocity()) : Vec2{};
    if (m_velocity.length() > kMaxSpeed) m_velocity = m_velocity * (kMaxSpeed / m_velocity.length());
    // Without any speed, content past an end still has to spring back.
    m_coasting = m_velocity != Vec2{} || innerPosition() != heldToEnds(innerPosition());
}

void ScrollView::onWheel(float notches) {
    const float distance = notches * kWheelStep;
    const bool sideways =
        m_direction == Direction::Horizontal || (m_direction == Direction::Both && lowestPosition().y == 0);
    // Counting from the glide's target lets quick notches add up: two from y = -200 toward the top
    // aim at -290, then -380.
    const Vec2 from = m_glide ? m_glide->to : innerPosition();
    const Vec2 to = from + (sideways ? Vec2{distance, 0} : Vec2{0, -distance});
    if (heldToEnds(to) == from) return;

    scrollTo(to, kWheelSeconds);
    m_reportedEdge.reset();
    reportEdges(from, to);
}

/// `to` is where the player would have taken the container, were there no ends.
void ScrollView::reportEdges(Vec2 from, Vec2 to) {
    const Vec2 lowest = lowestPosition();
    std::optional<Edge> edge;
    if (to.x > from.x && to.x >= 0) edge = Edge::Left;
    if (to.x < from.x && to.x <= lowest.x) edge = Edge::Right;
    // The vertical tests come last, so in a corner the top or bottom is reported rather than the
    // side.
    if (to.y > from.y && to.y >= 0) edge = Edge::Bottom;
    if (to.y < from.y && to.y <= lowest.y) edge = Edge::Top;
    if (!edge || edge == m_reportedEdge) return;

    m_reportedEdge = edge;
    emit(m_onReachEdge, *edge);
}

// Each frame

void ScrollView::update(float seconds) {
    Scroller::update(seconds);
    if (m_glide) {
        stepGlide(seconds);
    } else if (m_coasting) {
        stepCoast(seconds);
    }
}

void ScrollView::stepGlide(float seconds) {
    m_glide->elapsed += seconds;
    const Glide glide = *m_glide;
    const float remaining = std::max(1 - glide.elapsed / glide.duration, 0.0F);
    // Ended before moveInner(), so that a glide started by the scroll handler is not wiped out
    // here.
    if (remaining == 0) m_glide.reset();

    // When slowing, half the time leaves a quarter of the way to go.
    const float share = glide.pace == Pace::Slowing ? remaining * remaining : remaining;
    moveInner(heldToEnds(glide.to + (glide.from - glide.to) * share));
}

void ScrollView::stepCoast(float seconds) {
    const Vec2 from = innerPosition();
    // Taken before coast() changes the velocity. In a pure spring back it equals `from`, so no
    // edge is reported.
    const Vec2 unhindered = from + m_velocity * seconds;
    const Vec2 lowest = lowestPosition();
    const Size pull = m_bounces ? size() * kMaxPull : Size{};

    Vec2 to = from;
    const bool movingX = Track{lowest.x, pull.width}.coast(to.x, m_velocity.x, seconds);
    const bool movingY = Track{lowest.y, pull.height}.coast(to.y, m_velocity.y, seconds);
    m_coasting = movingX || movingY;
    // The scroll handler may let go of the view, and reportEdges() still needs it afterwards.
    keepAliveDuring([&] {
        moveInner(to);
        reportEdges(from, unhindered);
    });
}

void ScrollView::copyFrom(const Widget& source) {
    Scroller::copyFrom(source);
    const auto& view = static_cast<const ScrollView&>(source);
    m_direction = view.m_direction;
    m_bounces = view.m_bounces;
    m_inertia = view.m_inertia;
    setInnerSize(view.m_wantedInnerSize);
    // Comes after setInnerSize(), which moves the container itself.
    m_inner->setPosition(view.innerPosition());
}

}  // namespace engine::ui
