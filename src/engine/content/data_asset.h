#pragma once

#include "engine/core/object.h"

#include <string>
#include <string_view>

namespace ys {

class Fields;

/// A named record from assets/data/. There is one instance of each, shared by all that refer to it; it lives, with
/// whatever run-time state it keeps, until the game ends. A class that content may name says REGISTER(Class).
class DataAsset : public Object {
public:
    virtual void fields(Fields&) {}

    /// Its path below assets/data/, without ".json"; empty for one written in place.
    const std::string& assetPath() const { return _assetPath; }
    /// The last part of that path.
    std::string assetName() const { return _assetPath.substr(_assetPath.rfind('/') + 1); }

protected:
    /// Its fields have been read.
    virtual void onLoaded() {}

private:
    friend class AssetStore;
    std::string _assetPath;
};

/// Loads it on first use. Throws ContentError.
DataAsset& loadDataAsset(std::string_view path);

template <class T>
Handle<T> loadAsset(std::string_view path) {
    return dynamic_cast<T&>(loadDataAsset(path));
}

} // namespace ys
