#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "track/mobility/mobility_data.h"
#include "track/props/hits.h"

namespace ys {

class BlockMoney;
class SpriteRenderer;
class Text;

/// A round area of a board, in its own space, in which holes appear.
struct TargetBoardHoleData {
    void fields(Fields& f);

    Vec3 point;
    float radius = 0;
};

/// A bullet hole.
class TargetBoardHole : public Component {
public:
    void fields(Fields& f) override;
    void SetRandomSprite();

private:
    Handle<SpriteRenderer> _spriteRenderer;
    std::vector<Sprite> _holeSprites;
};

/// Where and how a board is holed. Its fields stand among its owner's.
struct BoardHoles {
    void fields(Fields& f);
    void PutHole(SceneObject& board) const;

    std::vector<TargetBoardHoleData> _holeDatas;
    Template<TargetBoardHole> _holeTemplate;
    Vec3 _holeCreateOffset;
};

/// A board that drops a stack of money every few hits, and falls over when its value is used up.
class TargetBoard : public Component, public IShootableItem {
public:
    static Vec3 GetRandomPositionByRadius(float inner, float outer);

    void fields(Fields& f) override;
    void onShootItem(float value, AttackType attackType) override;
    void Kill();
    const std::vector<Handle<BlockMoney>>& MoneyStacks() const { return _moneyStacks; }

private:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void takeHit(float value);
    void dropMoney();

    Handle<SceneObject> _meshTransform;
    Handle<Text> _valueTextObject;
    Template<BlockMoney> _moneyTemplate;
    BoardHoles _holes;
    int _moneyDropFrequence = 0; // hits for each stack; 0 drops none
    bool _unlimitedValue = false;
    float _value = 0;
    bool _enableKillDistance = false;
    float _killDistance = 0;
    MobilityData _mobilityData;
    bool _enablePunch = false;
    float _punchDuration = 0;
    float _punchPower = 0; // degrees

    std::vector<Handle<BlockMoney>> _moneyStacks;
    Tween _punchTweener;
    bool _init = false; // takes bullets
    bool _isFinished = false;
    float _currentValue = 0;
    int _currentMoneyDrop = 0; // hits so far
};

} // namespace ys
