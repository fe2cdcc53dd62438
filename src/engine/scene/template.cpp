/*
 * Implements the untyped template handle, a shared pointer to a source that builds its prototype
 * on demand. A handle can be set by name through the store, or read from content as a name, an
 * object in place or null. Releasing drops the prototype but keeps the source, so the handle stays
 * set.
 */
#include "engine/scene/template.h"

#include "engine/content/content.h"
#include "engine/content/template_store.h"

namespace ys {
namespace {

std::string contentName(std::string_view name) {
    return "templates/" + std::string(name);
}

} // namespace

TemplateBase::TemplateBase(std::string_view name) : _source(systemOf<TemplateStore>().source(contentName(name))) {}

const std::string& TemplateBase::name() const {
    // The name is returned by reference, so the empty one needs storage that outlives the call.
    static const std::string none;
    return _source ? _source->name : none;
}

SceneObject& TemplateBase::prototype() const {
    if (!_source) throw std::logic_error("Used a template that is not set");
    return _source->prototype();
}

void TemplateBase::loadAsync(const Object* owner, Action done) const {
    if (isLoaded()) return done();
    // The work holds its own copy of the handle, so the source outlives this one if it is
    // destroyed or reassigned before the work runs.
    Engine::current().post([self = *this, done = guarded(owner, std::move(done))] {
        safely([&] { self.prototype(); });
        done();
    });
}

bool TemplateBase::isLoaded() const {
    // False both for an unset handle and for one whose prototype is not built.
    return _source && _source->root;
}

void TemplateBase::release() const {
    if (_source) _source->release();
}

void TemplateBase::read(const Reader& reader) {
    if (reader.isNull()) {
        _source = nullptr;
    } else if (reader.isObject()) {
        _source = TemplateStore::inPlace(reader);
    } else {
        if (!templateExists(reader.asText())) reader.fail("there is no template \"" + reader.asText() + '"');
        *this = TemplateBase(reader.asText());
    }
}

void TemplateBase::write(Writer writer) const {
    _source ? writer.set(name()) : writer.setNull();
}

bool templateExists(std::string_view name) {
    return Content::exists(contentName(name));
}

Template<> templateFromJson(std::string_view json) {
    Template<> result;
    result.read(Document::parse(json, "template text").root());
    return result;
}

} // namespace ys
