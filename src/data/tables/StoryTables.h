/*
 * Holds stories and dialogues as records keyed by ID, each with an ordered list of steps or cells.
 * loadingConfig fills a manager's table, and getConfigByID then looks records up without touching
 * the file. TableList loads stories at login and counts dialogues among the tables that screens
 * load.
 */
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

/// One line of a story.
struct StoryStep {
    int showType = 0;
    std::string title;
    std::string heroName;
    int heroImageID = 0;
    std::string text;
    Json::Value colorJson;
    int notificationID = 0;
    std::string sound;
};

struct StoryConfig {
    int ID = 0;
    std::vector<StoryStep> storySteps;
};

class StoryConfigManager : public ConfigManager<StoryConfigManager> {
public:
    void loadingConfig() override;

    // The pointer leads into m_stories, so don't keep it across another loadingConfig, which
    // clears the table.
    const StoryConfig* getConfigByID(int id) const { return m_stories.find(id); }

private:
    IdTable<StoryConfig> m_stories;
};

struct DialogueCellConfig {
    bool headImagePlace = false;
    std::string dialogueText;
    std::string headImageIcon;
    std::string dialogueBG;
};

struct DialogueConfig {
    int ID = 0;
    std::vector<DialogueCellConfig> dialogue;
};

class DialogueConfigManager : public ConfigManager<DialogueConfigManager> {
public:
    void loadingConfig() override;

    const DialogueConfig* getConfigByID(int id) const { return m_dialogues.find(id); }

private:
    IdTable<DialogueConfig> m_dialogues;
};
