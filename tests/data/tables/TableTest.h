/*
 * Gives each test a temporary game folder as resource root, writes tables into it and has the
 * shared managers load them.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "tests/support/Paths.h"

/// A game folder that holds only the tables that the test writes.
class TableTest : public ::testing::Test {
protected:
    TableTest() { engine::files::setResourceRoot(m_folder.path()); }
    ~TableTest() override { engine::files::setResourceRoot(m_previousRoot); }

    void write(const std::string& fileName, const std::string& text) const {
        m_folder.write("res/Config/" + fileName, text);
    }

    template <class Manager>
    Manager& load(const std::string& fileName, const std::string& text) const {
        write(fileName, text);
        Manager::getInstance()->loadingConfig();
        return *Manager::getInstance();
    }

private:
    // Initialized before the constructor body changes the root, so it holds the root to restore.
    const std::string m_previousRoot = engine::files::resourceRoot();
    test::TempFolder m_folder;
};
