#include "engine/content/fields.h"
#include "engine/core/noise.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace ys {

/// Gives the scene's shaders two colours.
class GlobalShaderSetter : public Component {
public:
    void fields(Fields& f) override { f("_color1", _color1)("_color2", _color2); }

    void setGlobalShaderColor() const {
        Material::setGlobalColor("Color_01", _color1);
        Material::setGlobalColor("Color_02", _color2);
    }

private:
    void onStart() override { setGlobalShaderColor(); }

    Color _color1;
    Color _color2;
};

/// Bobs and rolls gently, each one out of step with its neighbours.
class Boat : public Component {
public:
    void fields(Fields& f) override {
        f("_angulerSpeed", _angulerSpeed)("_angulerStrength", _angulerStrength);
        f("_yMovementValue", _yMovementValue)("_yMovementSpeed", _yMovementSpeed);
    }

    void reset() {
        if (!_isInitialized) return;
        object().setRotation(_originalRotation);
        object().setPosition(_originalPos);
    }

private:
    void onStart() override {
        _isInitialized = true;
        _originalRotation = object().rotation();
        _originalPos = object().position();
        _perlinOffset = (_originalPos.x + _originalPos.z) * 500;
    }

    void onUpdate() override {
        Vec3 position = object().position();
        position.y = _originalPos.y + _yMovementValue * swell(_yMovementSpeed, 0);
        object().setPosition(position);
        const Vec3 roll = Vec3(swell(_angulerSpeed.x, 0), 0, swell(_angulerSpeed.z, 1000)) * _angulerStrength;
        object().setRotation(_originalRotation * euler(roll));
    }

    /// From -1 to 1. The offset is wrapped, since far from the origin a float has no room left for one frame's time.
    float swell(float speed, float shift) const {
        return 2 * perlinNoise(Time::now() * speed + repeat(_perlinOffset + shift, 289), 0) - 1;
    }

    Vec3 _angulerSpeed{1};
    Vec3 _angulerStrength{1}; // degrees, about x and z
    float _yMovementValue = 1;
    float _yMovementSpeed = 1;
    Quat _originalRotation;
    Vec3 _originalPos;
    float _perlinOffset = 0;
    bool _isInitialized = false;
};

REGISTER(GlobalShaderSetter);
REGISTER(Boat);

} // namespace ys
