#pragma once

#include "engine/content/json.h"
#include "framework/data/base_data_asset.h"

#include <vector>

namespace ys {

struct TutorialData {
    std::string tutorialName; // the item's class name
    bool isCompleted = false;

    void fields(Fields& f);
};

/// The saved record of finished tutorials.
class TutorialSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;
    int getSaveDataOrderId() const override { return 4; }
    void save() override;
    std::string saveName() const override { return "VelnoCore.Tutorial.TutorialSO"; }
    void reset() override;

    void setTutorials(std::vector<TutorialData> list);
    /// Levels loaded since the last tutorial. It starts at 0 with every launch.
    int currentLevelIndex() const { return _currentLevelIndex.value; }
    void setCurrentLevelIndex(int index) { _currentLevelIndex.value = index; }

    std::vector<TutorialData> tutorials;

private:
    /// Goes into the save file, but is never read back.
    struct WriteOnlyCounter {
        int value = 0;

        void read(const Reader&) {}
        void write(Writer writer) const { writer.set(value); }
    };

    WriteOnlyCounter _currentLevelIndex;
};

} // namespace ys
