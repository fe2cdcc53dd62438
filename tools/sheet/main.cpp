// Draws models or templates side by side into one picture, for whoever is making them.

#include "engine/canvas/canvas_drawing.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_picture.h"
#include "engine/scene/layer.h"
#include "engine/scene/template.h"
#include "platform/window.h"
#include "sheet/sheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace ys {
namespace {

// A cell or columns value of 0 means that drawSheet chooses; the parser's ranges keep users from
// passing 0 themselves.
struct SheetOptions {
    std::vector<std::string> names;
    std::vector<std::string> angles;
    std::string output = "sheet.png";
    int cell = 0, columns = 0;
    bool templates = false, cards = false;
};

/// Everything at or below the given names, in the order of those.
std::vector<std::string> expandNames(const SheetOptions& options) {
    const std::vector<std::string> all = Content::list(options.templates ? "templates" : "models");
    std::vector<std::string> chosen;
    // The slash keeps matches to whole path parts: "car" takes "car/red" but not "cart". A name
    // covered by two arguments is drawn twice, and an argument that matches nothing ends the
    // program instead of being passed over.
    for (const std::string& wanted : options.names) {
        const size_t before = chosen.size();
        std::ranges::copy_if(all, std::back_inserter(chosen), [&](const std::string& name) {
            return name == wanted || name.starts_with(wanted.ends_with('/') ? wanted : wanted + "/");
        });
        if (chosen.size() == before) throw std::runtime_error("nothing is named " + wanted);
    }
    return chosen;
}

Vec3 parseAngles(const std::string& text) {
    Vec3 angles;
    // Two numbers are enough and the third may be left out: "10,20" reads two and passes, "10"
    // reads one and throws.
    if (std::sscanf(text.c_str(), "%f,%f,%f", &angles.x, &angles.y, &angles.z) < 2)
        throw std::runtime_error("an angle is PITCH,YAW and not " + text);
    return angles;
}

/// Adds a copy of a template that keeps only what is seen, since the game that the rest needs is not running.
void addTemplate(const SceneObject& prototype, DrawList& list) {
    constexpr std::string_view kept[] = {"Renderer", "Graphic",     "RectTransform",
                                         "Canvas",   "CanvasGroup", "LayoutSource"};
    // Kept between calls so that the previous copy can be destroyed first. Renderer::all() below
    // is not limited to this copy, so a leftover one would be drawn into the next cell as well.
    static Handle<SceneObject> stand;
    if (stand) stand->destroyImmediately();
    stand = SceneObject::create("Stand");
    // The copy is made under an inactive parent and stripped there, and the parent is switched on
    // when just the kept kinds remain. Activating it earlier would bring in components that expect
    // a running game.
    stand->setActive(false);
    cloneObject(prototype, {stand})->setActive(true);
    for (const auto& component : stand->getComponentsInChildren<Component>(Search::All))
        if (component && std::ranges::none_of(kept, [&](auto kind) { return isKindOf(*component, kind); }))
            component->destroyComponentImmediately();
    stand->setActive(true);
    // Runs after stripping and before collecting, so the engine has updated the copy once by the
    // time it is drawn.
    Engine::current().frame(1.f / 60);

    for (Renderer* renderer : Renderer::all()) renderer->collect(list);
    collectWorldGraphics(list, LayerMask::everything());
}

// For a template, the combined mesh serves the measurements and the camera, while addTemplate
// draws the real components. Cards leave early with a ready sprite but still need the mesh for the
// size and triangle count in the note.
void addCell(Sheet& sheet, const std::string& name, const std::string& angle, const SheetOptions& options) {
    const SceneObject* tree = options.templates ? &Template<>(name).prototype() : nullptr;
    MeshBuilder placed;
    if (tree) placed.addMesh(*combineMeshes(*tree), tree->worldMatrix());
    const MeshRef mesh = tree ? placed.build() : loadModel(name);
    const Vec3 size = mesh->bounds.size();
    const std::string note = fmt::format("{:.1f}x{:.1f}x{:.1f} {}t", size.x, size.y, size.z, mesh->triangleCount());
    if (options.cards) return sheet.add(Sprite::named((tree ? "template:" : "model:") + name).pixels(), name, note);

    // The multiplication clears the third angle, so a natural view of (20, 35, 5) becomes (20, 35,
    // 0). Angles given by the user are taken as they are.
    const Vec3 angles = angle.empty() ? naturalViewAngles(*mesh) * Vec3(1, 1, 0) : parseAngles(angle);
    DrawList list;
    list.begin(viewFitting(*mesh, angles, 0.12f));
    tree ? addTemplate(*tree, list) : list.addMesh(*mesh, {});
    list.finish();
    sheet.add(drawPicture(list, options.cell), name, note);
}

int drawSheet(SheetOptions options) {
    // The window is declared first and so outlives the engine.
    const Window window(Window::Kind::Offscreen, {64, 64});
    const Engine engine;
    const std::vector<std::string> names = expandNames(options);
    // One empty angle makes the loops below run once per name, and addCell reads it as the natural
    // view.
    if (options.angles.empty()) options.angles.emplace_back();
    const int views = int(options.angles.size()), count = int(names.size()) * views;
    if (options.cell == 0) options.cell = options.cards || count <= 20 ? 320 : 240;
    // Columns are a multiple of the views, so that one model's views stay in one row. With
    // 320-pixel cells and 2 views, 1700 / 320 is 5, 5 / 2 is 2, and 2 * 2 gives 4 columns. When
    // the views alone exceed the width, max keeps one group per row.
    if (options.columns == 0) options.columns = std::min(count, std::max(1, 1700 / options.cell / views) * views);

    Sheet sheet(count, options.columns, options.cell);
    int status = 0;
    for (const std::string& name : names) {
        for (const std::string& angle : options.angles) {
            try {
                addCell(sheet, name, angle, options);
            } catch (const ContentError& error) {
                fmt::print(stderr, "{}\n", error.what());
                // A single pixel is stretched over the whole cell by Sheet::add. Filling the cell
                // keeps the rest of the grid in place, and the other names are still drawn; errors
                // of other types end the sheet.
                sheet.add({1, 1, {255, 77, 94, 255}}, name, "broken");
                status = 1;
            }
        }
    }
    if (!sheet.save(options.output)) throw std::runtime_error("cannot write " + options.output);
    return status;
}

} // namespace
} // namespace ys

int main(int argc, char** argv) {
    ys::SheetOptions options;
    CLI::App app("Draws a contact sheet of models or templates.");
    app.add_option("names", options.names, "Models, or files or folders of them")->required();
    app.add_option("-o,--output", options.output, "The PNG file")->capture_default_str();
    // Each -a takes one value, so names that follow it are not swallowed as further angles.
    app.add_option("-a,--angle", options.angles, "PITCH,YAW of the eye; 0,0 looks down the road. May be repeated")
        ->allow_extra_args(false);
    app.add_option("--cell", options.cell, "Pixels for each picture")->check(CLI::Range(64, 2048));
    app.add_option("--columns", options.columns)->check(CLI::Range(1, 64));
    app.add_flag("-t,--templates", options.templates, "The names are templates");
    app.add_flag("--cards", options.cards, "Show the outlined sprites");
    CLI11_PARSE(app, argc, argv);
    try {
        return ys::drawSheet(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "yearshot-sheet: {}\n", error.what());
        // Differs from the 1 that drawSheet returns for a sheet saved with broken cells.
        return 2;
    }
}
