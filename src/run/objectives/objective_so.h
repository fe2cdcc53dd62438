#pragma once

#include "run/levels/level_so.h"
#include "run/objectives/point_type.h"

namespace ys {

/// Something that a calendar level asks for. It waits for points of one kind, and keeps its progress until the next
/// calendar level resets it.
class BaseObjectiveSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;
    PointType pointType() const { return _pointType; }
    virtual std::string Title() const { return _title; }
    virtual bool isCompleted() const = 0;
    void reset() override = 0;
    virtual void setData(int value) = 0;

private:
    PointType _pointType{};
    std::string _title;
};

/// Met by its first point.
class VoidObjectiveSO : public BaseObjectiveSO {
public:
    bool isCompleted() const override { return _isCompleted; }
    void reset() override { _isCompleted = false; }
    void setData(int) override { _isCompleted = true; }

private:
    bool _isCompleted = false;
};

/// Met by its first point, and chooses what follows the level's finish line.
class EndGameObjectiveSO : public VoidObjectiveSO {
public:
    void fields(Fields& f) override;

    ObjectiveEndGameType endGameType{};
};

/// Met when a count, or the year, reaches its value. "{0}" in the title is the number so far.
class IntObjectiveSO : public BaseObjectiveSO {
public:
    void fields(Fields& f) override;
    std::string Title() const override;
    bool isCompleted() const override { return _currentValue >= _value; }
    void reset() override { _currentValue = 0; }
    void setData(int value) override;

private:
    int _value = 0;
    int _currentValue = 0;
};

} // namespace ys
