#pragma once

#include <glm/vec3.hpp>
#include <initializer_list>
#include <vector>

namespace taviq {

/// A number through time. It passes smoothly through its keys and never overshoots one, so two equal keys are a
/// hold. Before the first key and after the last it keeps their values; with no keys it is 0.
class Curve {
 public:
  struct Key {
    float seconds = 0;
    float value = 0;
  };
  /// How the curve meets its first and last keys.
  enum class Ends {
    Eased,     ///< from rest, to rest
    Moving,    ///< already at speed: two keys give a straight line
    Periodic,  ///< as one turn of a loop whose last key repeats the first
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys, Ends ends = Ends::Eased) : ends(ends), keys(keys) {}

  /// Keys are added in order of time.
  void Add(float seconds, float value) { keys.push_back({seconds, value}); }
  float At(float seconds) const;
  bool Empty() const { return keys.empty(); }

  Ends ends = Ends::Eased;

 private:
  float SlopeAt(size_t key) const;

  std::vector<Key> keys;
};

/// A point through time: one `Curve` for each axis.
class Curve3 {
 public:
  explicit Curve3(Curve::Ends ends = Curve::Ends::Eased) { x.ends = y.ends = z.ends = ends; }

  void Add(float seconds, glm::vec3 value);
  glm::vec3 At(float seconds) const { return {x.At(seconds), y.At(seconds), z.At(seconds)}; }
  bool Empty() const { return x.Empty(); }

 private:
  Curve x, y, z;
};

}  // namespace taviq
