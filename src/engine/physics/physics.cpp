/*
 * Moves bodies through each fixed step, finds what they touched on the way and answers rays and
 * pointer presses. Enabled colliders and bodies register themselves in two lists that the other
 * functions walk. BeginStep notes where each body starts; once game code has moved things, EndStep
 * integrates the free-flying bodies, sweeps each body's sphere from start to end and notifies both
 * sides of each new contact. Rays use the same sweep with a very thin sphere, and pointer dispatch
 * builds on rays. Bullet serves only as a calculator here: no Bullet world exists, and positions
 * live in the scene objects.
 */
#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

// In order of enabling, which also settles ties when hits at equal distance are sorted.
std::vector<Collider*> colliders;
std::vector<Body*> bodies;
// The collider that took the last press, kept between frames until its release is sent.
Ref<Collider> dragged;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
// Bullet's quaternion takes w last, while Quat takes it first.
btTransform ToBullet(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position)); }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// A collider as it stands in the world. The shapes are symmetrical, so a mirror only moves and turns them.
struct Placed {
  /// All but the rotation, which only a sweep that comes within reach needs, and which costs more than the rest.
  explicit Placed(const Collider& collider) : shape(collider.shape) {
    // The matrix columns are the object's axes in the world, so their lengths are its scale.
    // Lengths have no sign, so a mirrored object still gets positive halves: size {1, 2, 1} at
    // scale 2 gives {1, 2, 1}.
    const Mat4& matrix = collider.Object().WorldMatrix();
    centre = matrix * Vec4(collider.centre, 1);
    forward = Vec3(matrix[2]);
    up = Vec3(matrix[1]);
    half = collider.size / 2.0f * Vec3(Length(Vec3(matrix[0])), Length(up), Length(forward));
  }
  /// Before `Nearest` or a sweep.
  void Turn() { rotation = LookRotation(forward, up); }

  /// The point of the solid shape that is nearest to `point`.
  Vec3 Nearest(Vec3 point) const {
    // For a unit quaternion the conjugate is the inverse, so this takes the point into the shape's
    // own axes.
    const Vec3 local = glm::conjugate(rotation) * (point - centre);
    if (shape == Collider::Shape::Box) return centre + rotation * glm::clamp(local, -half, half);
    // Spheres and capsules are both a segment along y with a radius of half.x round it; a sphere's
    // segment has no length.
    const Vec3 onAxis(0, Clamp(local.y, -AxisHalfLength(), AxisHalfLength()), 0);
    return centre + rotation * MoveTowards(onAxis, local, half.x);
  }
  // From the middle to the centre of a cap: a capsule of radius 0.5 and height 2 gives 1 - 0.5 =
  // 0.5.
  float AxisHalfLength() const { return shape == Collider::Shape::Capsule ? std::max(half.y - half.x, 0.0f) : 0; }

  Collider::Shape shape;
  Vec3 centre;
  Vec3 forward, up;  ///< The world's view of the collider's z and y axes.
  Quat rotation;
  Vec3 half;
};

struct Hit {
  float fraction = 0;  ///< Of the way from the sweep's start to its end.
  Vec3 point;
  Vec3 normal;
};

// Solves |start + move * t| = reach on the ground plane and takes the larger root, where the
// ball's centre leaves the inner circle. With a ring of radius 5, a ball of radius 1 and a move of
// 8 from the middle: a = 64, b = 0, c = -16, so t = 32 / 64 = 0.5 and the wall is touched 5 from
// the centre. Only centre and halves are used, so the ring stays upright however its object turns.
std::optional<Hit> SweepRing(const Placed& ring, Vec3 from, Vec3 to, float radius) {
  const Vec3 start = WithY(from - ring.centre, 0);
  const Vec3 move = WithY(to - from, 0);
  const float reach = ring.half.x - radius;
  const float a = SquaredLength(move), b = glm::dot(start, move), c = SquaredLength(start) - reach * reach;
  // A ball that starts beyond the wall's reach is let through, and one that moves only vertically
  // would divide by zero. Past this line c <= 0, so the root is real and not negative.
  if (c > 0 || a == 0) return std::nullopt;
  const float fraction = (std::sqrt(b * b - a * c) - b) / a;
  const Vec3 at = from + (to - from) * fraction;
  if (fraction > 1 || std::abs(at.y - ring.centre.y) > ring.half.y + radius) return std::nullopt;
  const Vec3 inwards = -Normalized(start + move * fraction);
  return Hit{fraction, at - inwards * radius, inwards};
}

// Sweeps against a single shape without a collision world; the blank collision object only fills
// the parameter that Bullet asks for.
std::optional<Hit> SweepConvex(const Placed& target, const btCollisionShape& shape, Vec3 from, Vec3 to, float radius) {
  btCollisionObject object;
  const btSphereShape ball(radius);
  btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from), ToBullet(to));
  btCollisionWorld::objectQuerySingle(&ball, ToBullet(from, {}), ToBullet(to, {}), &object, &shape,
                                      ToBullet(target.centre, target.rotation), result, 0);
  if (!result.hasHit()) return std::nullopt;
  return Hit{result.m_closestHitFraction, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld)};
}

/// Where a sphere that moves in a straight line first touches `collider`.
std::optional<Hit> Sweep(const Collider& collider, Vec3 from, Vec3 to, float radius) {
  Placed target(collider);
  if (target.shape == Collider::Shape::Ring) return SweepRing(target, from, to, radius);
  // Cheap rejection by the sphere round the target's box, before the rotation is worked out.
  if (Distance(from, target.centre) > Length(target.half) + radius + Distance(from, to)) return std::nullopt;
  target.Turn();

  // A ball that already overlaps hits at once. If its centre is inside the solid, the nearest
  // point is the centre itself and gives no direction, so the normal faces back along the move.
  if (const Vec3 nearest = target.Nearest(from); Distance(nearest, from) <= radius) {
    const Vec3 outwards = Normalized(from - nearest);
    return Hit{0, nearest, outwards == Vec3(0) ? Normalized(from - to) : outwards};
  }
  if (from == to) return std::nullopt;
  // Bullet's capsule height runs between the cap centres, without the caps; at zero the capsule is
  // a sphere.
  if (target.shape != Collider::Shape::Box)
    return SweepConvex(target, btCapsuleShape(target.half.x, 2 * target.AxisHalfLength()), from, to, radius);
  btBoxShape box(ToBullet(target.half));
  box.setMargin(0);
  return SweepConvex(target, box, from, to, radius);
}

}  // namespace

/// The steps of simulation that need a body's private state.
class PhysicsWorld {
 public:
  static void Begin(Body& body) { body.stepStart = body.Object().Position(); }

  // Integration comes first so that the sweep covers its move. stepEnd is read last, after
  // listeners may have moved the object, because DrawOffset compares the position with it.
  static void End(Body& body) {
    if (!body.isKinematic) Integrate(body);
    if (Collider* own = body.Object().Get<Collider>(); own && own->IsRunning()) ReportContacts(body, *own);
    body.stepEnd = body.Object().Position();
  }

 private:
  static void Integrate(Body& body) {
    SceneObject& object = body.Object();
    // A throwaway rigid body of mass 1, so that gravity given as a force acts as an acceleration;
    // the body's own mass counts only in AddForce and AddImpulse.
    btRigidBody dynamics(1, nullptr, nullptr);
    dynamics.setWorldTransform(ToBullet(object.Position(), object.Rotation()));
    dynamics.setLinearVelocity(ToBullet(body.velocity));
    dynamics.setAngularVelocity(ToBullet(body.angularVelocity));
    dynamics.setDamping(body.drag, body.drag);
    if (body.useGravity) dynamics.applyCentralForce(ToBullet(physics::kGravity));
    dynamics.integrateVelocities(time::kPhysicsStep);
    dynamics.applyDamping(time::kPhysicsStep);
    btTransform next;
    dynamics.predictIntegratedTransform(time::kPhysicsStep, next);

    Vec3 position = FromBullet(next.getOrigin());
    body.velocity = FromBullet(dynamics.getLinearVelocity());
    body.angularVelocity = FromBullet(dynamics.getAngularVelocity());
    const Collider* own = object.Get<Collider>();
    // Half the collider's width in the world, or 0 without a collider, is the lowest height
    // allowed. With bounciness 0.4 a landing velocity of (2, -5, 0) becomes (1.8, 2, 0): grip
    // slows the slide and the fall turns upwards.
    if (const float rest = own ? Placed(*own).half.x : 0; position.y < rest) {
      constexpr float kGrip = 0.9f;
      position.y = rest;
      body.velocity = WithY(body.velocity * kGrip, std::abs(body.velocity.y) * body.bounciness);
      body.angularVelocity *= kGrip;
    }
    const btQuaternion turn = next.getRotation();
    object.SetPosition(position);
    object.SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
  }

  static void ReportContacts(Body& body, Collider& own) {
    const Vec3 end = body.Object().Position();
    if (!IsFinite(end) || !IsFinite(body.stepStart)) return;
    const Placed ball(own);
    // The ball is placed where the object ended, so its path starts one step's move back from
    // there.
    const Vec3 from = ball.centre + body.stepStart - end;
    // Hits are gathered before anybody is told, since a listener may enable or disable colliders
    // and so change the list being walked.
    std::vector<std::pair<Collider*, Hit>> hits;
    for (Collider* other : colliders)
      if (!other->Object().IsInside(body.Object()))
        if (const std::optional<Hit> hit = Sweep(*other, from, ball.centre, ball.half.x))
          hits.emplace_back(other, *hit);
    std::ranges::stable_sort(hits, {}, [](const auto& entry) { return entry.second.fraction; });

    // Only a collider that was not touched in the previous step is reported; a lasting touch stays
    // silent until it ends and begins again.
    const std::vector<Ref<Collider>> before = std::exchange(body.touching, {});
    for (const auto& [other, hit] : hits) {
      body.touching.emplace_back(other);
      // An earlier listener in this loop may have stopped the collider.
      if (Includes(before, other) || !other->IsRunning()) continue;
      const Vec3 at = Lerp(body.stepStart, end, hit.fraction);
      Notify(own, {*other, hit.point, hit.normal, at});
      Notify(*other, {own, hit.point, -hit.normal, at});
      // Hits after the break are not entered in touching, so they count as new if the next step
      // meets them.
      if (!body.IsRunning() || body.Object().Position() != end) break;
    }
  }

  static void Notify(const Collider& listener, const Contact& contact) {
    const auto& components = listener.Object().Components();
    // The count is fixed first, so components that a listener adds do not hear of this contact,
    // and indexing survives a reallocation.
    for (size_t i = 0, count = components.size(); i < count; ++i)
      listener.isTrigger || contact.other.isTrigger ? components[i]->OnTrigger(contact.other)
                                                    : components[i]->OnContact(contact);
  }
};

Collider& Collider::Box(Vec3 boxSize, Vec3 at) {
  shape = Shape::Box;
  size = boxSize;
  centre = at;
  return *this;
}

Collider& Collider::Sphere(float radius, Vec3 at) {
  // Box sets the shape too, so the real one has to be assigned after it.
  Box(Vec3(2 * radius), at).shape = Shape::Sphere;
  return *this;
}

Collider& Collider::Capsule(float radius, float height, Vec3 at) {
  Box({2 * radius, height, 2 * radius}, at).shape = Shape::Capsule;
  return *this;
}

Collider& Collider::Ring(float radius, float height, Vec3 at) {
  // The centre is the middle of the wall while the argument is its foot: a height of 4 raises it
  // by 2.
  Capsule(radius, height, at + kUp * (height / 2)).shape = Shape::Ring;
  return *this;
}

const std::string& Collider::Tag() const { return Object().tag; }
void Collider::OnEnable() { colliders.push_back(this); }
void Collider::OnDisable() { std::erase(colliders, this); }

void Body::OnEnable() {
  bodies.push_back(this);
  // Equal ends mean no smoothing from wherever the body was when last enabled.
  stepStart = stepEnd = Object().Position();
  touching.clear();
}

void Body::OnDisable() { std::erase(bodies, this); }

Vec3 Body::DrawOffset() const {
  // A position other than stepEnd means a jump outside the step, drawn where it is.
  if (!IsRunning() || Object().Position() != stepEnd) return {};
  // With a step from x = 0 to 1 and a blend of 0.25, the offset is -0.75.
  return Lerp(stepStart, stepEnd, time::PhysicsBlend()) - stepEnd;
}

namespace physics {

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance) {
  constexpr float kRayRadius = 1e-3f;
  std::vector<RayHit> hits;
  for (Collider* collider : colliders) {
    // A sweep's accuracy falls with its length, so it goes no further than the collider reaches.
    const Placed target(*collider);
    const float reach = std::min(maxDistance, Distance(ray.origin, target.centre) + Length(target.half));
    // A fraction of 0 means that the ray starts inside or touching the collider, which is left
    // out. Each fraction is of that collider's own reach, so it is scaled back before distances
    // are compared.
    if (const auto hit = Sweep(*collider, ray.origin, ray.At(reach), kRayRadius); hit && hit->fraction > 0)
      hits.push_back({collider, hit->point, hit->normal, hit->fraction * reach});
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) {
  const std::vector<RayHit> hits = RaycastAll(ray, maxDistance);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

Vec3 DrawOffsetOf(const SceneObject& object) {
  for (const Body* body : bodies)
    if (object.IsInside(body->Object())) return body->DrawOffset();
  return {};
}

void BeginStep() {
  // Has to run before anything moves in the step, or the sweep misses that part of the move.
  for (Body* body : bodies) PhysicsWorld::Begin(*body);
}

void EndStep() {
  // Walks a copy, because listeners may enable or disable bodies; one enabled meanwhile waits for
  // the next step.
  for (Body* body : std::vector(bodies))
    if (body->IsRunning()) PhysicsWorld::End(*body);
}

void DispatchPointer() {
  const input::Pointer& pointer = input::Primary();
  if (const Camera* camera = pointer.pressed ? Camera::Main() : nullptr) {
    const auto listens = [](const RayHit& hit) {
      return !hit.collider->onPointerDown.Empty() || !hit.collider->onPointerDrag.Empty() ||
             !hit.collider->onPointerUp.Empty();
    };
    const std::vector<RayHit> hits = RaycastAll(camera->ScreenRay(pointer.position));
    // Colliders that nobody listens to do not block those behind them.
    const auto first = std::ranges::find_if(hits, listens);
    dragged = first == hits.end() ? nullptr : first->collider;
    if (dragged) dragged->onPointerDown.Emit();
  }
  if (!dragged) return;
  // Also runs in the frame of the press, so a drag follows the down at once. A collider that stops
  // running while held gets its up here too.
  if (pointer.held && dragged->IsRunning()) {
    dragged->onPointerDrag.Emit();
  } else {
    // Cleared before the signal, so the handler already finds no drag in progress.
    std::exchange(dragged, nullptr)->onPointerUp.Emit();
  }
}

}  // namespace physics
}  // namespace taviq
