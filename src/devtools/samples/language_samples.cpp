// Samples of stored fields, inheritance, notifying properties, indexers and callbacks.

#include "engine/content/fields.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "platform/log.h"

#include <map>

namespace ys {

// What content can hold

class LogicTestScript : public Component {
public:
    void fields(Fields& f) override { f("_delayLogic", _delayLogic); }

private:
    float _delayLogic = 2;
};
REGISTER(LogicTestScript);

class SerializationCallbackReceiver : public Component {
public:
    void fields(Fields& f) override { f("customName", customName)("ID", ID); }

    std::string customName;
    int ID = 0;
};
REGISTER(SerializationCallbackReceiver);

class BaseCharacter : public Component {
public:
    void fields(Fields& f) override {
        f("_health", _health)("_strength", _strength)("_agility", _agility)("_intelligent", _intelligent);
        f("_childs", _childs)("_propertyAfterArray", _propertyAfterArray);
    }

private:
    float _health = 0, _strength = 0, _agility = 0, _intelligent = 0;
    std::vector<Handle<BaseCharacter>> _childs;
    int _propertyAfterArray = 0;
};
REGISTER(BaseCharacter);

class TestOgreCharacter : public BaseCharacter {
public:
    void fields(Fields& f) override {
        // The base's members are private, so its own fields() is the only way to register them
        // from here.
        BaseCharacter::fields(f);
        f("_skill", _skill)("_ogreMinions", _ogreMinions)("_ogreInternalData", _ogreInternalData);
    }

private:
    std::string _skill;
    // Holds any BaseCharacter, so other ogres fit as well.
    std::vector<Handle<BaseCharacter>> _ogreMinions;
    int _ogreInternalData = 0;
};
REGISTER(TestOgreCharacter);

struct Animal {
    std::string _name = "Animal", _surname = "AnimalSurname";
    int _age = 10;

    // Not virtual. Cat and Dog hide it with their own version and call this one by name, so which
    // one runs depends on the static type.
    void fields(Fields& f) { f("_name", _name)("_surname", _surname)("_age", _age); }
};

struct Cat : Animal {
    std::string _catDamage = "127";

    void fields(Fields& f) {
        Animal::fields(f);
        f("_catDamage", _catDamage);
    }
};

struct Dog : Animal {
    std::string _dogSpeed = "999";

    void fields(Fields& f) {
        Animal::fields(f);
        f("_dogSpeed", _dogSpeed);
    }
};

class AnimalManager : public Component {
public:
    void fields(Fields& f) override { f("_dict", _dict); }

private:
    // Entries are Animals by value. A Cat assigned to one would keep its name, surname and age but
    // lose _catDamage, and fields() would be Animal's.
    std::map<std::string, Animal> _dict;
};
REGISTER(AnimalManager);

class ClassA : public Component {};
REGISTER(ClassA);
class ClassB : public Component {};
REGISTER(ClassB);

// A property that tells of its changes

class Person {
public:
    explicit Person(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    /// One who has no name cannot be given another.
    void setName(std::string name) {
        // Tests the present name, not the new one. Setting an empty name therefore works once, and
        // every later call returns without a change or a signal.
        if (_name.empty()) return;
        _name = std::move(name);
        // Sent after the assignment, so a listener that reads name() sees the new one. It is also
        // sent when the new name equals the old.
        PropertyChanged("Person");
    }

    Signal<std::string_view> PropertyChanged;

private:
    std::string _name;
};

class NotifyPropertyChangesTest : public Component {
private:
    // The listener is added before the routine starts, so it is in place when the name changes two
    // seconds later.
    void onStart() override {
        _person.emplace("Ada");
        _person->PropertyChanged.add([](std::string_view) { Log::info("e.PropertyName"); });
        start(rename());
    }
    Routine rename() {
        co_await seconds(2);
        _person->setName("Bruno");
    }

    // Optional because a Person cannot be made without a name; onStart() fills it before rename()
    // uses it.
    std::optional<Person> _person;
};
REGISTER(NotifyPropertyChangesTest);

// An indexer that tells reading from writing

class IndexerSyntaxTest : public Component {
public:
    template <class Key, class Value>
    class IndexerTestClass {
    public:
        // Stands for one place in the map until it is known whether the caller reads or writes.
        // Converting it to Value reads, assigning to it writes. It refers to the indexer's map, so
        // it must not outlive the indexer.
        struct Entry {
            std::map<Key, Value>& data;
            Key key;

            operator Value() const {
                // Uses find() because the map's own operator[] would insert a default value for a
                // missing key instead of letting the read fail.
                const auto found = data.find(key);
                if (found == data.end()) throw std::out_of_range(fmt::format("'{0}' cannot be found in data!", key));
                Log::info("'{0}' data returned.", key);
                return found->second;
            }
            // Adds the key or replaces its value. It returns nothing, so assignments cannot be
            // chained.
            void operator=(Value value) {
                Log::info("'{0}' data is assigned!", key);
                data[key] = std::move(value);
            }
        };

        // Touches no data yet: the lookup waits until the Entry is converted or assigned.
        Entry operator[](Key key) { return {_data, std::move(key)}; }

    private:
        std::map<Key, Value> _data;
    };

private:
    void onEnable() override {
        _indexerObject["age"] = 36;
        _indexerObject["money"] = 1;
        _indexerObject["speed"] = 100;
        // The declared int is what triggers the read. With auto the variable would be an Entry,
        // and nothing would be looked up or logged.
        [[maybe_unused]] const int age = _indexerObject["age"];
        [[maybe_unused]] const int strength = _indexerObject["strength"]; // throws
    }

    IndexerTestClass<std::string, int> _indexerObject;
};
REGISTER(IndexerSyntaxTest);

// Callbacks

struct BaseClass {
    int x = 0;
};

struct DerivedClass : BaseClass {
    int y = 0;
};

/// A callback may return more, and ask for less, than its type says.
class Using_Variance_In_Delegates : public Component {
public:
    static BaseClass* returnBaseClassType() { return nullptr; }
    static DerivedClass* returnSubclassType() { return nullptr; }
    static void parameterBaseClass(BaseClass*) {}
    static void parameterDerivedClass(DerivedClass*) {}

    // The caller expects a BaseClass pointer, and a DerivedClass pointer converts to one. The
    // opposite, returnBaseClassType() as a callback that returns DerivedClass*, would not compile.
    static_assert(std::is_convertible_v<decltype(&returnSubclassType), std::function<BaseClass*()>>);
    // The caller hands over a DerivedClass pointer, which a function that takes any BaseClass can
    // accept. Both checks happen at compile time, so none of the four functions has to be called.
    static_assert(std::is_convertible_v<decltype(&parameterBaseClass), std::function<void(DerivedClass*)>>);
};
REGISTER(Using_Variance_In_Delegates);

/// Three ways to keep a handler: by name, in a signal, and by itself.
class RefDispatcher : public Component {
public:
    struct EventArgs {};
    using Handler = Signal<Component&, const EventArgs&>::Callback;

    std::map<std::string, Handler> handlers;
    Signal<Component&, const EventArgs&> HandlerEvent;
    Action actionDelegate;

private:
    void onStart() override {
        // One handler serves both places: the map gets a copy under its name, and the signal gets
        // it as a listener.
        const Handler doNothing = [](Component&, const EventArgs&) {};
        handlers["first"] = doNothing;
        HandlerEvent.add(doNothing);
        // Calls the listeners at once, with this component as the sender and an empty EventArgs
        // made on the spot.
        HandlerEvent(*this, {});
        actionDelegate = [] { Log::info("Action delegate with either no return value or no parameters."); };
    }
};
REGISTER(RefDispatcher);

} // namespace ys
