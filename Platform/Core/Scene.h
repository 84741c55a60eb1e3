#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;

// One loaded screen: a name and its top-level objects in order. Owned by the scene manager.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Platform
