#pragma once

#include "toolkit/Screen.h"

class VNLabel;
struct StoryConfig;
struct StoryStep;

/// Plays one story of StoryConfig.json, a step for each tap, and posts Event::StoryEnded after the last.
/// Its owner adds it to a widget and removes it. A story that is missing or empty shows no step.
class StoryLayerUI : public Panel {
public:
    static StoryLayerUI* create(int storyId);

    explicit StoryLayerUI(int storyId);

    void next();
    /// Clears the stage as the story closes.
    void removeAnim();

    // For an owner that stages a step itself.
    VNLabel* textLabel() const { return m_textLabel; }
    Widget* effectPanel() { return find("animEffectPanel"); }
    /// Null unless the step shows the mascot.
    Skeleton* mascot() const { return m_mascot; }
    /// Whether a tap on the text goes on; the arrow shows it.
    void setAwaitsTap(bool awaits);

private:
    enum class Kind { Dialogue, Waiting, Research, Spirit, SearchResult, MissionList };

    void showCurrentStep();
    void arrangeFor(Kind kind);
    void showSpirit();
    void showSearchResult();
    void showMissionList();
    void showLargePortrait(const StoryStep& step, bool ownsStage);
    void showHeadPortrait(const StoryStep& step);
    void showMascot(int animation);
    void showWords(const StoryStep& step);
    void clearAnimations();
    Skeleton* stage(const std::string& name, Vec2 position);

    const StoryConfig* m_story;
    int m_stepIndex = 0;
    unsigned m_stepSoundId = 0;

    VNLabel* m_textLabel;
    Skeleton* m_nextArrow;
    Skeleton* m_mascot = nullptr;
};
