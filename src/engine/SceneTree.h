// What every object of one scene shares: the host running it, the scene it makes up, the
// scene's name (paths begin with it) and its root objects in sibling order. The scene owns
// it; each object points at the tree it lives in, so it can move to and from the roots
// without knowing the Scene class.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class ObjectHost;
class Scene;

struct SceneTree {
    ObjectHost* host = nullptr;
    Scene* scene = nullptr;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

} // namespace eng
