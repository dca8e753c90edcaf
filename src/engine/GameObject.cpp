#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>


namespace eng {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Vec2 rotateVec(Vec2 v, float degrees) {
    // An unrotated vector is returned exactly, without rounding. Otherwise positive angles turn
    // counter-clockwise: (1, 0) by 90 gives about (0, 1).
    if (degrees == 0) return v;
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

GameObject::GameObject(SceneTree& home, std::string n) : name(std::move(n)), home_(&home) {}

GameObject::~GameObject() {
    // Children first, then components, each in reverse order of creation.
    while (!children_.empty()) children_.pop_back();
    found_.clear();
    while (!components_.empty()) {
        home_->host->unregisterComponent(components_.back().get());
        components_.pop_back();
        found_.clear(); // what a component's destructor looked up may include the one just gone
    }
}

void GameObject::attach(OwnedComponent c) {
    found_.clear();
    Component* raw = c.get();
    components_.push_back(std::move(c));
    home_->host->registerComponent(raw);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

GameObject* GameObject::findChild(const std::string& childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

// Takes the first child of each name and never backtracks to a namesake. "a/b" looks for a, then
// for b within it; a missing part gives nullptr.
GameObject* GameObject::findPath(const std::string& p) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= p.size()) {
        size_t slash = p.find('/', start);
        std::string part = p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        cur = cur->findChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}


std::unique_ptr<GameObject> GameObject::detach() {
    auto& list = parent_ ? parent_->children_ : home_->roots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == this) return;
    Vec2 world = position();
    float worldRot = rotation();
    std::unique_ptr<GameObject> self = detach();
    parent_ = newParent;
    if (newParent) {
        home_ = newParent->home_;
        newParent->children_.push_back(std::move(self));
    } else {
        home_->roots.push_back(std::move(self));
    }
    if (keepWorldPosition) {
        setPosition(world);
        setRotation(worldRot);
    }
    transformChanged();
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : home_->roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : home_->roots;
    int from = siblingIndex();
    int last = static_cast<int>(list.size()) - 1;
    index = std::clamp(index, 0, last);
    if (from == index) return;
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::setAsLastSibling() { setSiblingIndex(1 << 30); }

std::string GameObject::path() const {
    std::string p = name;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return home_->name + "/" + p;
}

void GameObject::transformChanged() {
    ++transformVersion_;
    for (auto& c : children_) c->transformChanged();
}

// Each level scales, then rotates, then shifts. Local (1, 0) with scale 2, rotation 90 and
// position (5, 0) becomes (2, 0), (0, 2), (5, 2).
Vec2 GameObject::localToWorld(Vec2 local) const {
    Vec2 p = local;
    for (const GameObject* o = this; o; o = o->parent_) {
        p = {p.x * o->localScale_.x, p.y * o->localScale_.y};
        p = rotateVec(p, o->localRotation_) + o->localPosition_;
    }
    return p;
}

// Undoes localToWorld() from the root down, with the steps reversed. An axis with zero scale has
// no inverse and yields 0.
Vec2 GameObject::worldToLocal(Vec2 world) const {
    Vec2 p = parent_ ? parent_->worldToLocal(world) : world;
    p = rotateVec(p - localPosition_, -localRotation_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

// The local position is given in the parent's space, so the object's own rotation and scale are
// left out.
Vec2 GameObject::position() const { return parent_ ? parent_->localToWorld(localPosition_) : localPosition_; }

void GameObject::setPosition(Vec2 world) {
    setLocalPosition(parent_ ? parent_->worldToLocal(world) : world);
}

// A plain sum that is not wrapped: 350 under 20 gives 370.
float GameObject::rotation() const {
    float r = 0;
    for (const GameObject* o = this; o; o = o->parent_) r += o->localRotation_;
    return r;
}

void GameObject::setRotation(float degrees) {
    setLocalRotation(degrees - (parent_ ? parent_->rotation() : 0.0f));
}

Vec2 GameObject::lossyScale() const {
    Vec2 s{1, 1};
    for (const GameObject* o = this; o; o = o->parent_) s = {s.x * o->localScale_.x, s.y * o->localScale_.y};
    return s;
}

} // namespace eng
