// Small moving things for trying out effects.

#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "ui/input/cross_input.h"

namespace ys {

/// Turns towards whatever is touched, and fires at each touch.
class SampleShooterController : public Component {
public:
    void fields(Fields& f) override {
        f("projectile", projectile)("rotationSpeed", rotationSpeed)("mouseWorldPosition", mouseWorldPosition);
    }

private:
    // The shot is made before the turn below, so it leaves with the rotation reached in the frame
    // before.
    void onUpdate() override {
        if (CrossInput::GetMouseButtonDown()) instantiate(projectile, object().position(), object().rotation());
        // The ray is cast every frame, pressed or not. When it hits nothing, mouseWorldPosition
        // keeps its last value and the object goes on aiming there; before the first hit it aims
        // at the stored value.
        if (const auto hit = Physics::raycast(Camera::main()->screenPointToRay(Vec2(CrossInput::mousePosition()))))
            mouseWorldPosition = hit->point;
        const Quat aim = lookRotation(mouseWorldPosition - object().position());
        // Each frame makes a share of the turn still left. At 60 frames a second the share is 15 /
        // 60 = 0.25, so the turning is quick at first and slows as it nears the aim.
        object().setRotation(ys::lerp(object().rotation(), aim, rotationSpeed * Time::delta()));
    }

    Template<> projectile;
    float rotationSpeed = 15;
    Vec3 mouseWorldPosition;
};
REGISTER(SampleShooterController);

class SimpleCameraRotator : public Component {
public:
    void fields(Fields& f) override { f("rotationSpeed", rotationSpeed); }

private:
    // Scaling by the frame's time keeps the speed the same at any frame rate. At -15 degrees a
    // second a full turn takes 24 seconds.
    void onUpdate() override { object().rotate({0, rotationSpeed * Time::delta(), 0}); }

    float rotationSpeed = -15; // degrees a second
};
REGISTER(SimpleCameraRotator);

// Gets one push along its own forward direction when it starts, so whoever places it aims it by
// its rotation. The object must carry a RigidBody, as the lookup's result is used directly.
class SimpleProjectileSphere : public Component {
public:
    void fields(Fields& f) override { f("force", force); }

private:
    void onStart() override {
        getComponent<RigidBody>()->addForce(object().forward() * force);
        object().destroy(2.5f);
    }

    // At zero the sphere gets no push, so content has to give a value for it to fly.
    float force = 0;
};
REGISTER(SimpleProjectileSphere);

/// Only holds the settings of the level-up effect's demonstration.
class Demo_LevelUpCustom_Manager : public Component {
public:
    void fields(Fields& f) override {
        f("m_Hue_01", m_Hue_01)("m_Hue_02", m_Hue_02)("levelUpCustom", levelUpCustom)("leveUpText", leveUpText);
        f("m_SliderColor01", m_SliderColor01)("m_SliderColor02", m_SliderColor02);
        f("buttonSparkles", buttonSparkles)("buttonGround", buttonGround)("buttonArrows", buttonArrows);
        f("addSparkles", addSparkles)("addGround", addGround)("addArrows", addArrows);
        f("PSsparkles", PSsparkles)("PSground", PSground)("PSarrows", PSarrows);
        f("loopTime", loopTime)("currentTime", currentTime);
    }

private:
    float m_Hue_01 = 0, m_Hue_02 = 0;
    Handle<ParticleSystem> levelUpCustom;
    Handle<SceneObject> leveUpText, PSsparkles, PSground, PSarrows;
    Handle<Slider> m_SliderColor01, m_SliderColor02;
    Handle<Toggle> buttonSparkles, buttonGround, buttonArrows;
    bool addSparkles = false, addGround = false, addArrows = false;
    float loopTime = 0, currentTime = 0;
};
REGISTER(Demo_LevelUpCustom_Manager);

/// The text on its first child appears after a moment, rises and fades away.
class Demo_TextLevelUp : public Component {
public:
    void fields(Fields& f) override { f("speed", speed)("textColor", textColor)("curentTime", curentTime); }

private:
    // The text has to be found before appear() starts, because the routine's first act is to write
    // the text's colour.
    void onAwake() override {
        textMesh = object().child(0).getComponent<Text>();
        start(appear());
    }
    void onStart() override { cam = Camera::main()->object(); }
    // Keeps the text fully transparent for 0.35 seconds. Until _rising is set, onUpdate() neither
    // moves the text nor counts down its time, so the delay takes nothing from its life.
    Routine appear() {
        textMesh->setColor({0, 0, 0, 0});
        co_await seconds(0.35f);
        _rising = true;
    }
    void onUpdate() override {
        // Takes the camera's direction and not the direction to the camera, so the text stays
        // parallel to the screen wherever it stands. This runs before the check below, so the text
        // is already turned when it appears.
        object().setRotation(lookRotation(cam->forward()));
        if (!_rising) return;
        object().setPosition(moveTowards(object().position(), Vec3(0, 165, 0), speed * Time::delta()));
        curentTime -= Time::delta();
        // The clamp lets a longer life start fully opaque: with curentTime at 3 the text stays
        // solid for two seconds and fades during the last one.
        textMesh->setColor(textColor.withAlpha(clamp01(curentTime)));
        if (curentTime <= 0) object().destroy();
    }

    Handle<SceneObject> cam;
    Handle<Text> textMesh;
    bool _rising = false;
    float speed = 2.5f;
    Color textColor;
    float curentTime = 1; // seconds left, and the opacity
};
REGISTER(Demo_TextLevelUp);

} // namespace ys
