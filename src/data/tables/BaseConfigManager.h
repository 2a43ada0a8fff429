#pragma once

#include "base/Singleton.h"
#include "engine/core/Object.h"

/// The manager of one design table under "res/Config/". It is empty until loadingConfig() has run, and a file that is
/// missing or damaged loads nothing. Lookups hand out the stored records, which last until the table is loaded anew.
class BaseConfigManager : public engine::Object {
public:
    virtual void loadingConfig() = 0;
};

template <class Manager>
class ConfigManager : public BaseConfigManager, public Singleton<Manager> {};
