/*
 * Keeps an object's pose relative to its parent, together with the links that make up the scene
 * tree. No world pose is stored: world getters work it out on request, and the direction helpers
 * go through rotation(). A world setter writes the local field directly when there is no parent,
 * since the two poses are then the same, and otherwise hands over to the UnderParent variant. Code
 * that edits the tree must keep parent_ and children_ in agreement.
 */
#pragma once
// Position, rotation and scale of a scene object, local to its parent.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    // Parents and children point at each other by address, so a copy would hold links that nobody
    // points back to.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 position() const;
    // Inline for an object without a parent: the physics write-back sets every body's pose, every step.
    void SetPosition(Vector3 world) {
        if (parent_)
            SetPositionUnderParent(world);
        else
            localPosition_ = world;
    }
    Quaternion rotation() const;
    // The rotation is normalised before it is stored, so rounding from repeated products does not
    // build up in it.
    void SetRotation(Quaternion world) {
        if (parent_)
            SetRotationUnderParent(world);
        else
            localRotation_ = world.Normalized();
    }
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q.Normalized(); }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // The axes are recomputed through rotation() on each call; keep the result when a loop needs
    // it often.
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Translate(Vector3 delta, Space space = Space::Self);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Directions are only turned: position and scale play no part, unlike for a point.
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }

    // Hierarchy. Reparenting keeps the world pose unless told otherwise.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    // This is the live list, not a copy. Copy it before a loop whose body may reparent or destroy
    // children.
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name or by a path of names: "Canvas/PopUp".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Index -1 stands for the last place.
    void SetAsLastSibling() { SetSiblingIndex(-1); }

private:
    // World::CreateObject writes parent_ and children_ directly, without SetParent.
    friend class GameObject;
    friend class World;
    void Detach();
    void SetPositionUnderParent(Vector3 world);
    void SetRotationUnderParent(Quaternion world);

    // The parent and the local pose share one cache line: every physics step reads them.
    GameObject& owner_;
    // Null for a root, whose local pose is its world pose.
    Transform* parent_ = nullptr;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    // In sibling order and not owning: the objects belong to World::objects_.
    std::vector<Transform*> children_;
};

} // namespace engine
