/*
 * Turns JSON layout documents into trees of game objects. Read parses a document once and caches
 * it; LayoutBuilder then walks it recursively, making objects, filling components through
 * JsonFieldReader and noting object references as paths, which it resolves once the whole tree
 * stands. A template goes through a nested builder, and the instance's own keys are applied to the
 * finished result. Layout::Build holds Awake back meanwhile, and Instantiate attaches the tree
 * before waking it, so behaviours wake with their fields and references filled. Bad input ends in
 * a LayoutError that names the layout and, where it can, the object path and field.
 */
#include "Platform/Core/Layout.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Platform/Core/ComponentRegistry.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"

namespace Platform {
namespace {

using Json = nlohmann::json;

// Documents are shared so that one still being built from stays alive when SetReader empties the
// cache. The transparent std::less lets a string_view be looked up without making a string.
struct LayoutCache {
    Layout::Reader reader;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> parsed;
};

LayoutCache& Cache() {
    static LayoutCache cache;
    return cache;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "SomeGame::ScoreBoard" reads as "ScoreBoard" in messages.
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer must go back through std::free and not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails the raw type name is used, since this text only serves messages.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Returns the cached document or reads and parses it. Only a successful parse is cached, so a
// layout that failed is read again at the next call.
std::shared_ptr<const Json> Read(std::string_view layoutName) {
    LayoutCache& cache = Cache();
    if (const auto found = cache.parsed.find(layoutName); found != cache.parsed.end()) {
        return found->second;
    }
    const std::string name(layoutName);
    if (!cache.reader) {
        throw LayoutError("layout " + Quoted(name) + ": no layout reader is set");
    }
    std::optional<std::string> text;
    try {
        text = cache.reader(name);
    } catch (const std::exception& error) {
        // The packaged data refuses some names ("a:b", ".."); that is a bad layout, not a crash.
        throw LayoutError("layout " + Quoted(name) + " cannot be read: " + error.what());
    }
    if (!text) {
        throw LayoutError("layout " + Quoted(name) + " not found");
    }
    std::shared_ptr<const Json> document;
    try {
        document = std::make_shared<const Json>(Json::parse(*text));
    } catch (const Json::exception& error) {
        throw LayoutError("layout " + Quoted(name) + ": not valid JSON: " + error.what());
    }
    cache.parsed.emplace(name, document);
    return document;
}

// Gives nothing for a value that is no number or does not fit a float. The range is tested on the
// double, before the cast: 1e39 is a valid double but beyond the float range, where the cast would
// be undefined.
std::optional<float> ReadFloat(const Json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

using Numbers = std::array<float, 4>;

// An array of minimum to maximum (at most 4) numbers; missing members keep the defaults given.
std::optional<Numbers> ReadNumbers(const Json& value, std::size_t minimum, std::size_t maximum,
                                   Numbers defaults) {
    // The limit is the smaller of maximum and the array's own size, so the loop below cannot write
    // past defaults.
    if (!value.is_array() || value.size() < minimum ||
        value.size() > std::min(maximum, defaults.size())) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::optional<float> number = ReadFloat(value[i]);
        if (!number) {
            return std::nullopt;
        }
        // Writes into the by-value copy, so the caller's defaults stay as they were. With defaults
        // {1, 1, 1, 0}, the input [2, 3] gives {2, 3, 1, 0}.
        defaults[i] = *number;
    }
    return defaults;
}

std::optional<Color> ReadHexColor(std::string_view text) {
    // The leading # is optional, and just one is removed.
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    return Color::FromHex(text);
}

std::optional<Color> ReadColor(const Json& value) {
    if (value.is_string()) {
        return ReadHexColor(value.get<std::string>());
    }
    // Alpha starts at 1, so [1, 0, 0] gives an opaque red.
    const auto numbers = ReadNumbers(value, 3, 4, {0.0f, 0.0f, 0.0f, 1.0f});
    if (!numbers) {
        return std::nullopt;
    }
    return Color{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

// A reference read from JSON but not yet looked up. It has to wait because its target may stand
// later in the document than its owner. It carries the texts for its error message, as the field
// reader is gone by the time it is resolved.
struct PendingReference {
    GameObject* owner = nullptr;
    std::string path;
    std::function<bool(GameObject*)> assign;
    std::string where;
    std::string wanted;
};

// Fills one component's fields from its JSON object, and records its references.
class JsonFieldReader : public FieldVisitor {
public:
    JsonFieldReader(const Json& spec, GameObject& owner, std::string where,
                    std::vector<PendingReference>& references)
        : spec_(spec), owner_(owner), where_(std::move(where)), references_(references) {}

    // A key missing from the JSON leaves the value as the component set it, here and in the other
    // overloads; a key with a value of the wrong kind throws.
    void Field(std::string_view name, int& value) override {
        const Json* json = Take(name);
        if (json == nullptr) {
            return;
        }
        const std::optional<float> number = ReadFloat(*json);
        // Wholeness is tested on the double because a float cannot hold every int: 16777217 would
        // turn into 16777216. The 0.5 makes a non-number fail the same test. So 3.0 is accepted as
        // 3, and 3.5 is refused.
        const double whole = json->is_number() ? json->get<double>() : 0.5;
        if (!number || whole != std::floor(whole) || whole < std::numeric_limits<int>::min() ||
            whole > std::numeric_limits<int>::max()) {
            Fail(name, "expected a whole number, got " + json->dump());
        }
        value = static_cast<int>(whole);
    }
    void Field(std::string_view name, float& value) override {
        if (const Json* json = Take(name)) {
            value = Expect(name, ReadFloat(*json), "a number", *json);
        }
    }
    void Field(std::string_view name, bool& value) override {
        if (const Json* json = Take(name)) {
            if (!json->is_boolean()) {
                Fail(name, "expected true or false, got " + json->dump());
            }
            value = json->get<bool>();
        }
    }
    void Field(std::string_view name, std::string& value) override {
        if (const Json* json = Take(name)) {
            if (!json->is_string()) {
                Fail(name, "expected a string, got " + json->dump());
            }
            value = json->get<std::string>();
        }
    }
    void Field(std::string_view name, Vector2& value) override {
        if (const Json* json = Take(name)) {
            // Exactly two numbers are required, so the zero defaults never show.
            const auto numbers = Expect(name, ReadNumbers(*json, 2, 2, {}), "[x, y]", *json);
            value = {numbers[0], numbers[1]};
        }
    }
    void Field(std::string_view name, Vector3& value) override {
        if (const Json* json = Take(name)) {
            // A missing z keeps the field's present value: [4, 5] read into a vector whose z is 2
            // gives (4, 5, 2).
            const auto numbers = Expect(name, ReadNumbers(*json, 2, 3, {0.0f, 0.0f, value.z, 0.0f}),
                                        "[x, y, z]", *json);
            value = {numbers[0], numbers[1], numbers[2]};
        }
    }
    void Field(std::string_view name, Color& value) override {
        if (const Json* json = Take(name)) {
            value =
                Expect(name, ReadColor(*json), "a colour ([r, g, b, a] or \"#RRGGBBAA\")", *json);
        }
    }
    void Field(std::string_view name, std::array<float, 4>& value) override {
        if (const Json* json = Take(name)) {
            value = Expect(name, ReadNumbers(*json, 4, 4, {}), "[a, b, c, d]", *json);
        }
    }
    void Field(std::string_view name, TemplateRef& value) override {
        if (const Json* json = Take(name)) {
            // An explicit null clears a reference that the component had set by default, while
            // leaving the key out keeps it.
            if (json->is_null()) {
                value = {};
            } else if (json->is_string()) {
                value = {json->get<std::string>()};
            } else {
                Fail(name, "expected a layout name, got " + json->dump());
            }
        }
    }

    // Keys of the component's JSON that no field took.
    std::vector<std::string> UnusedKeys() const {
        std::vector<std::string> unused;
        for (const auto& [key, value] : spec_.items()) {
            // The type key is read by LayoutBuilder::AddComponent and not by a field. The result
            // means something only after the component's Fields has run, since that is what fills
            // used_.
            if (key != "type" && used_.find(key) == used_.end()) {
                unused.push_back(key);
            }
        }
        return unused;
    }

protected:
    void ObjectField(std::string_view name, const std::type_info& wanted, Assign assign) override {
        const Json* json = Take(name);
        if (json == nullptr) {
            return;
        }
        if (!json->is_null() && !json->is_string()) {
            Fail(name, "expected an object path, got " + json->dump());
        }
        // Null is stored as an empty path, which Resolve later turns into a null assignment. The
        // field itself is not touched here.
        references_.push_back({&owner_, json->is_string() ? json->get<std::string>() : "",
                               std::move(assign), where_ + "." + std::string(name),
                               ShortTypeName(wanted)});
    }

private:
    // Finds a field's value and marks its key as known. The pointer leads into the document, so it
    // is valid only while the document lives.
    const Json* Take(std::string_view name) {
        const auto found = spec_.find(name);
        if (found == spec_.end()) {
            return nullptr;
        }
        used_.emplace(name);
        return &*found;
    }

    // Unwraps a parsed value or throws; json is needed only to show the offending text in the
    // message.
    template <class T>
    T Expect(std::string_view name, const std::optional<T>& parsed, std::string_view expected,
             const Json& json) {
        if (!parsed) {
            Fail(name, "expected " + std::string(expected) + ", got " + json.dump());
        }
        return *parsed;
    }

    // Being noreturn tells the compiler that callers may use the value after a failed check has
    // called this.
    [[noreturn]] void Fail(std::string_view name, const std::string& what) const {
        throw LayoutError(where_ + "." + std::string(name) + ": " + what);
    }

    // These are references, so a reader must not outlive the JSON, the object or the builder's
    // list. AddComponent keeps it as a local for that reason.
    const Json& spec_;
    GameObject& owner_;
    std::string where_;
    std::vector<PendingReference>& references_;
    std::set<std::string, std::less<>> used_;
};

// Builds the objects of one layout document, detached and not awoken.
class LayoutBuilder {
public:
    // includedBy: the layouts whose template instances led here, to refuse a template that
    // contains itself.
    LayoutBuilder(std::string layoutName, std::vector<std::string> includedBy = {})
        : layout_(std::move(layoutName)), includedBy_(std::move(includedBy)) {}

    // Accepts either an object with an objects array, for several top-level objects, or a single
    // object description. Returns the roots in document order; if anything throws, the roots built
    // so far are destroyed with the vector.
    std::vector<std::unique_ptr<GameObject>> Build(const Json& document) {
        std::vector<std::unique_ptr<GameObject>> roots;
        try {
            if (!document.is_object()) {
                throw LayoutError("the layout must be a JSON object");
            }
            if (document.contains("objects")) {
                const Json& objects = document["objects"];
                // Requiring a single key means that a name or position written beside objects is
                // refused and not silently ignored.
                if (!objects.is_array() || document.size() != 1) {
                    throw LayoutError("expected {\"objects\": [...]} and nothing else");
                }
                for (const Json& spec : objects) {
                    roots.push_back(BuildObject(spec, nullptr, ""));
                }
            } else {
                roots.push_back(BuildObject(document, nullptr, ""));
            }
            // Runs after every root is built, so a path may lead to an object described further
            // down or under another root.
            for (PendingReference& reference : references_) {
                Resolve(reference, roots);
            }
        } catch (const LayoutError& error) {
            // Each builder adds its own layout name, so an error inside a template shows the way
            // to it: layout "Menu": layout "Button": and then the cause.
            throw LayoutError("layout " + Quoted(layout_) + ": " + error.what());
        }
        return roots;
    }

private:
    // Builds one object and, recursively, its children. Without a parent the object is returned
    // detached; with one it is handed to the world under that parent and the result is null.
    std::unique_ptr<GameObject> BuildObject(const Json& spec, GameObject* parent,
                                            const std::string& parentPath) {
        if (!spec.is_object()) {
            throw LayoutError(parentPath + "/: an object must be a JSON object, got " +
                              spec.dump());
        }
        const auto name = spec.find("name");
        const auto instanceOf = spec.find("template");
        // A name that is present must be a string even on a template instance; it may be missing
        // only if a template supplies the object.
        if (name != spec.end() ? !name->is_string() : instanceOf == spec.end()) {
            throw LayoutError(parentPath + "/: an object needs a \"name\" string");
        }
        std::unique_ptr<GameObject> object = instanceOf != spec.end()
                                                 ? BuildInstance(*instanceOf, parentPath)
                                                 : World::NewObject(name->get<std::string>());
        // Renaming an instance cannot break the references inside its template, as the nested
        // builder has already resolved them. It is done before path is made, so messages show the
        // new name.
        if (name != spec.end()) {
            object->name = name->get<std::string>();
        }
        const std::string path = parentPath + "/" + object->name;
        Transform& transform = object->transform();
        // Plain references, not a structured binding: clang before 16 cannot capture one in a
        // lambda.
        for (const auto& item : spec.items()) {
            const std::string& key = item.key();
            const Json& value = item.value();
            // These keys are handled outside the loop, so their place in the JSON does not matter:
            // components are always added before children are built.
            if (key == "name" || key == "template" || key == "components" || key == "children") {
                continue;
            }
            // Always throws, which is why the branches below may use their optional value right
            // after the check.
            const auto fail = [&](std::string_view expected) {
                throw LayoutError(path + ": \"" + key + "\" expects " + std::string(expected) +
                                  ", got " + value.dump());
            };
            if (key == "active") {
                if (!value.is_boolean()) {
                    fail("true or false");
                }
                // With Awake suspended by Layout::Build this only stores the flag, and nothing
                // wakes here.
                object->SetActive(value.get<bool>());
            } else if (key == "layer") {
                // Stricter than an int field of a component: 2.0 is refused here because JSON for
                // Modern C++ parses it as a floating-point number.
                if (!value.is_number_integer()) {
                    fail("a whole number");
                }
                object->layer = value.get<int>();
            } else if (key == "position") {
                // A missing z becomes 0, also on a template instance, where it replaces the
                // template's z.
                const auto numbers = ReadNumbers(value, 2, 3, {});
                if (!numbers) {
                    fail("[x, y] or [x, y, z]");
                }
                transform.localPosition = {(*numbers)[0], (*numbers)[1], (*numbers)[2]};
            } else if (key == "scale") {
                const std::optional<float> uniform = ReadFloat(value);
                // A single number scales x and y and leaves z at 1, so 2 gives (2, 2, 1).
                const auto numbers = uniform ? std::optional(Numbers{*uniform, *uniform, 1.0f})
                                             : ReadNumbers(value, 2, 3, {1.0f, 1.0f, 1.0f});
                if (!numbers) {
                    fail("a number, [x, y] or [x, y, z]");
                }
                transform.localScale = {(*numbers)[0], (*numbers)[1], (*numbers)[2]};
            } else if (key == "rotation") {
                const std::optional<float> degrees = ReadFloat(value);
                if (!degrees) {
                    fail("a number of degrees");
                }
                transform.localRotation = *degrees;
            } else {
                throw LayoutError(path + ": unknown key \"" + key + "\"");
            }
        }
        if (const auto components = spec.find("components"); components != spec.end()) {
            if (!components->is_array()) {
                throw LayoutError(path + ": \"components\" expects an array");
            }
            for (const Json& component : *components) {
                AddComponent(*object, component, path);
            }
        }
        // Attached before its children are built, so that each of them joins a parent already in
        // place. In the detached case the reference is taken while object still owns it; the move
        // below changes the owner and not the address.
        GameObject& built = parent != nullptr
                                ? World::Get().Attach(std::move(object), &parent->transform())
                                : *object;
        std::unique_ptr<GameObject> detached = parent != nullptr ? nullptr : std::move(object);
        if (const auto children = spec.find("children"); children != spec.end()) {
            if (!children->is_array()) {
                throw LayoutError(path + ": \"children\" expects an array");
            }
            for (const Json& child : *children) {
                // The result is null, because with a parent given the child already belongs to the
                // tree.
                BuildObject(child, &built, path);
            }
        }
        return detached;
    }

    // The top-level object of a template, built with its own references resolved; the
    // instance's own keys then override its placement and add components and children.
    std::unique_ptr<GameObject> BuildInstance(const Json& templateName,
                                              const std::string& parentPath) {
        if (!templateName.is_string()) {
            throw LayoutError(parentPath + "/: \"template\" expects a layout name, got " +
                              templateName.dump());
        }
        const std::string name = templateName.get<std::string>();
        std::vector<std::string> chain = includedBy_;
        // The chain holds only the layouts on the way down to here. If A uses B and B uses A, the
        // builder for B has the chain A, B, finds A in it and stops before endless recursion.
        // Using B twice side by side in A is allowed.
        chain.push_back(layout_);
        if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
            throw LayoutError(parentPath + "/: template " + Quoted(name) + " contains itself");
        }
        // Held in a local so the document stays alive for as long as the nested builder reads from
        // it.
        const std::shared_ptr<const Json> document = Read(name);
        std::vector<std::unique_ptr<GameObject>> roots =
            LayoutBuilder(name, std::move(chain)).Build(*document);
        if (roots.size() != 1) {
            throw LayoutError(parentPath + "/: template " + Quoted(name) +
                              " needs exactly one top-level object, it has " +
                              std::to_string(roots.size()));
        }
        return std::move(roots.front());
    }

    void AddComponent(GameObject& object, const Json& spec, const std::string& path) {
        // For a spec that is not a JSON object, end() stands in for a missing type, so the one
        // test below covers both cases.
        const auto type = spec.is_object() ? spec.find("type") : spec.end();
        if (type == spec.end() || !type->is_string()) {
            throw LayoutError(path + ": a component needs a \"type\" string, got " + spec.dump());
        }
        const std::string typeName = type->get<std::string>();
        const std::string where = path + " " + typeName;
        std::unique_ptr<Component> component;
        try {
            component = ComponentRegistry::Create(typeName);
        } catch (const std::exception& error) {
            throw LayoutError(where + ": could not be made: " + error.what());
        }
        // A null result means an unknown type, which gets a different message from a known type
        // whose construction threw.
        if (component == nullptr) {
            throw LayoutError(path + ": unknown component type \"" + typeName + "\"");
        }
        // Added before its fields are read, so Fields runs with the component already tied to its
        // object. This relies on Awake being suspended; otherwise a behaviour could wake with its
        // defaults.
        Component& added = *object.AddComponent(std::move(component));
        JsonFieldReader reader(spec, object, where, references_);
        try {
            added.Fields(reader);
        } catch (const LayoutError&) {
            // This error already names the object, component and field, so it passes on unchanged;
            // the next handler adds that place to other exceptions.
            throw;
        } catch (const std::exception& error) {
            throw LayoutError(where + ": " + error.what());
        }
        // Checked after Fields has taken what it knows, so a misspelt key is an error and not a
        // silently kept default.
        const std::vector<std::string> unused = reader.UnusedKeys();
        if (!unused.empty()) {
            throw LayoutError(where + ": unknown field \"" + unused.front() + "\"");
        }
    }

    static GameObject* FindChild(GameObject& parent, std::string_view name) {
        Transform* child = parent.transform().Find(name);
        return child != nullptr ? &child->gameObject() : nullptr;
    }

    // Follows a path and returns null as soon as a part is not found. A leading slash starts at
    // the roots of this document: /Canvas/TopBar picks the root Canvas, then its child TopBar.
    // Other paths start at the owner: ../Title goes to its parent, then to the child Title. The
    // path must not be empty, because front() is called on it; Resolve deals with empty ones
    // first.
    GameObject* Walk(std::string_view path, GameObject* from,
                     const std::vector<std::unique_ptr<GameObject>>& roots) const {
        if (path.front() == '/') {
            path.remove_prefix(1);
            const std::size_t slash = path.find('/');
            const std::string_view top = path.substr(0, slash);
            // Forgets the owner, so an unknown top-level name yields null and not a search from
            // the owner.
            from = nullptr;
            for (const auto& root : roots) {
                if (root->name == top) {
                    from = root.get();
                    break;
                }
            }
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        while (from != nullptr && !path.empty()) {
            const std::size_t slash = path.find('/');
            const std::string_view part = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
            if (part == "..") {
                Transform* parent = from->transform().parent();
                // A root is still detached at this point and has no parent, so a path inside a
                // template cannot climb out into the layout that uses it.
                from = parent != nullptr ? &parent->gameObject() : nullptr;
            } else if (part != ".") {
                from = FindChild(*from, part);
            }
        }
        return from;
    }

    void Resolve(PendingReference& reference,
                 const std::vector<std::unique_ptr<GameObject>>& roots) const {
        if (reference.path.empty()) {
            // An empty path comes from null or an empty string and clears the field on purpose, so
            // it is no error.
            reference.assign(nullptr);
            return;
        }
        GameObject* target = Walk(reference.path, reference.owner, roots);
        if (target == nullptr) {
            throw LayoutError(reference.where + ": no object at " + Quoted(reference.path));
        }
        // A false result is reported as the wanted type missing on an object that does exist,
        // apart from the case above where the path leads nowhere.
        if (!reference.assign(target)) {
            throw LayoutError(reference.where + ": no " + reference.wanted + " at " +
                              Quoted(reference.path));
        }
    }

    std::string layout_;
    std::vector<std::string> includedBy_;
    // Belongs to this document alone; a nested template builder has its own list and empties
    // nothing here.
    std::vector<PendingReference> references_;
};

// Holds back Awake while a layout is built, whatever way the build ends.
class AwakeSuspension {
public:
    AwakeSuspension() { World::Get().SuspendAwake(); }
    ~AwakeSuspension() { World::Get().ResumeAwake(); }
    // A copy would resume Awake twice for a single suspension.
    AwakeSuspension(const AwakeSuspension&) = delete;
    AwakeSuspension& operator=(const AwakeSuspension&) = delete;
};

}  // namespace

void Layout::SetReader(Reader reader) {
    LayoutCache& cache = Cache();
    cache.reader = std::move(reader);
    // Documents parsed from the former reader are dropped, so the next Read of any name goes to
    // the new one.
    cache.parsed.clear();
}

// The roots come back detached and not yet awake: the caller owns them, and has to attach them
// before calling AwakeAll.
std::vector<std::unique_ptr<GameObject>> Layout::Build(std::string_view layoutName) {
    const std::shared_ptr<const Json> document = Read(layoutName);
    // Lives until the function is left, so it also covers nested templates, which are built within
    // the same call.
    AwakeSuspension suspension;
    return LayoutBuilder(std::string(layoutName)).Build(*document);
}

// Wakes the trees in the order given. The pointers must not be null, as each is dereferenced.
void Layout::AwakeAll(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) {
        World::Get().AwakeTree(*root);
    }
}

GameObject* Layout::Instantiate(std::string_view layoutName, Transform* parent) {
    std::vector<std::unique_ptr<GameObject>> roots = Build(layoutName);
    // Checked before anything is attached, so a layout with the wrong number of roots leaves the
    // world as it was; the built objects die with the vector.
    if (roots.size() != 1) {
        throw LayoutError("layout " + Quoted(layoutName) +
                          ": a template needs exactly one top-level object, it has " +
                          std::to_string(roots.size()));
    }
    // Attached first, so that Awake already sees the parent and whether the object is active in
    // its hierarchy.
    GameObject& placed = World::Get().Attach(std::move(roots.front()), parent);
    AwakeAll({&placed});
    return &placed;
}

GameObject* Instantiate(const TemplateRef& templateRef, Transform* parent) {
    // Catches a field that was never set, or was set to null, with a clearer message than a failed
    // search for a layout without a name.
    if (templateRef.empty()) {
        throw LayoutError("instantiate: the template reference is empty");
    }
    return Layout::Instantiate(templateRef.layout, parent);
}

}  // namespace Platform
