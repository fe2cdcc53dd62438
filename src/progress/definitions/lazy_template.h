#pragma once

#include "engine/content/json.h"
#include "engine/scene/template.h"

namespace ys {

/// A template that is loaded on first request, once, for all who wait for it.
template <class T = SceneObject>
class LazyTemplate {
public:
    using Callback = std::function<void(const Template<T>&)>;

    /// Calls back at once when it is loaded, else on a later frame; never after `owner` is destroyed.
    void request(const Object* owner, Callback callback) const {
        _template.loadAsync(owner, [loaded = _template, callback = std::move(callback)] {
            if (callback && loaded.isLoaded()) callback(loaded);
        });
    }
    /// For a caller that cannot wait: using it loads it.
    const Template<T>& get() const { return _template; }
    void release() const {
        if (_template) _template.release();
    }

    void read(const Reader& reader) { _template.read(reader); }
    void write(Writer writer) const { _template.write(writer); }

private:
    Template<T> _template;
};

} // namespace ys
