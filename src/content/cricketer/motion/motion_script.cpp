/*
 * Parses the text of a pose file into named poses and motions. The reader takes a word at a time
 * and offers it to handlers, which consume the numbers that belong to it and write into the pose
 * or motion that is open. Statements therefore act in the order in which they are written, each on
 * top of what came before. A word that no handler accepts ends the reading, and the order of the
 * keys is checked only once the text has been read to its end.
 */
#include "content/cricketer/motion/motion_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "content/cricketer/motion/gait.h"

namespace taviq::content {
namespace {

/// Half the distance between two palms that are held together, in metres.
constexpr float kCuppedHalfWidth = 0.055f;

/// The words of a script, without its blanks and comments.
class Words {
 public:
  explicit Words(std::string_view text) : rest(text) {}

  /// Empty at the end.
  std::string_view Peek() {
    constexpr std::string_view kBlanks = " \t\r\n";
    for (;;) {
      // Blanks and comments can alternate, so this repeats until a word or the end of the text
      // comes up.
      Skip(rest.find_first_not_of(kBlanks));
      if (!rest.starts_with('#')) return rest.substr(0, rest.find_first_of(kBlanks));
      Skip(rest.find('\n'));
    }
  }

  std::string_view Next() {
    const std::string_view word = Peek();
    Skip(word.size());
    return word;
  }

  /// Reads as many numbers as follow, and leaves the other targets as they are.
  void Numbers(std::initializer_list<float*> targets) {
    for (float* target : targets) {
      const std::string_view word = Peek();
      // The word that ends the list is only peeked at, so it is still there to be read as the next
      // statement.
      if (word.empty() || std::from_chars(word.begin(), word.end(), *target).ec != std::errc()) return;
      Next();
    }
  }

  float Number() {
    float number = 0;
    Numbers({&number});
    return number;
  }

  glm::vec3 Vector() {
    // Numbers left out stay 0: "hips 0 0.9" gives (0, 0.9, 0).
    glm::vec3 v{0};
    Numbers({&v.x, &v.y, &v.z});
    return v;
  }

 private:
  // A failed search gives npos, which is cut down here to all that remains.
  void Skip(size_t count) { rest.remove_prefix(std::min(count, rest.size())); }

  std::string_view rest;
};

class Reader {
 public:
  Reader(MotionScript& script, std::string_view text) : script(script), words(text) {}

  std::string Run() {
    for (std::string_view word = words.Next(); !word.empty(); word = words.Next()) {
      // Definitions come first, so that "pose" or "clip" closes whatever was open. In a clip, body
      // and limb words are refused until the first "at" has opened a key.
      const bool understood = Definition(word) || (motion && Timeline(word)) || (pose && (Body(word) || Limbs(word)));
      if (!understood) return fmt::format("unexpected \"{}\" in \"{}\"", word, defining);
    }
    for (const auto& [name, defined] : script.motions) {
      // Two keys may share a time; only a step backwards is a fault.
      const bool ordered = std::ranges::is_sorted(defined.keys, {}, &Motion::Key::seconds);
      if (defined.keys.size() < 2 || !ordered) return fmt::format("\"{}\" needs two keys or more, in order", name);
    }
    return {};
  }

 private:
  bool Definition(std::string_view word) {
    if (word != "pose" && word != "clip") return false;
    defining = words.Next();
    origin = glm::vec3(0);
    // Entries of a std::map stay where they are when others are added, so these pointers remain
    // valid. A name that is already defined opens its existing entry.
    pose = word == "pose" ? &script.poses[defining] : nullptr;
    motion = word == "clip" ? &script.motions[defining] : nullptr;
    if (motion) motion->name = defining;
    return true;
  }

  bool Timeline(std::string_view word) {
    if (word == "at") {
      // A key starts as a copy of the one before it, so a script writes only what changes.
      motion->keys.push_back({words.Number(), pose ? *pose : KeyPose()});
      // Adding a key can move the whole vector, so the pointer is taken afresh.
      pose = &motion->keys.back().pose;
    } else if (word == "event" && pose) {
      motion->events.push_back({motion->keys.back().seconds, std::string(words.Next())});
    } else if (word == "gait" && pose) {
      AddGait();
    } else if (word == "origin") {
      // Origins add up, and affect only what is written after them.
      origin += words.Vector();
    } else if (word == "loops") {
      motion->loops = true;
    } else if (word == "travels" || word == "in_place") {
      motion->travelsFromSeconds = 0;
      motion->inPlace = word == "in_place";
    } else {
      return false;
    }
    return true;
  }

  /// The open key becomes the gait's first, and its carriage.
  void AddGait() {
    Gait gait;
    words.Numbers({&gait.seconds, &gait.steps, &gait.startSpeed, &gait.endSpeed, &gait.effort});
    // This has to be a copy, as the key itself is removed next.
    const Motion::Key start = motion->keys.back();
    motion->keys.pop_back();
    // A gait starts at time 0 and the origin, so the carriage is moved there and the resulting
    // keys are moved back.
    for (const Motion::Key& key : GaitKeys(gait, Shifted(start.pose, -origin))) {
      motion->keys.push_back({start.seconds + key.seconds, Shifted(key.pose, origin)});
    }
    // What follows is measured from where the gait ends: 2 s from 1 to 3 m/s move the origin 4 m
    // along z. The keys above still needed the old origin.
    origin.z += gait.DistanceAt(gait.seconds);
    pose = &motion->keys.back().pose;
  }

  bool Body(std::string_view word) {
    if (word == "use") {
      const auto found = script.poses.find(words.Next());
      // An unknown pose is reported as an unexpected "use".
      if (found == script.poses.end()) return false;
      *pose = Shifted(found->second, origin);
    } else if (word == "mirror") {
      *pose = Shifted(Mirrored(Shifted(*pose, -origin)), origin);
    } else if (word == "hips") {
      pose->hips = origin + words.Vector();
    } else if (word == "sweet") {
      // Works back from the sweet spot to the right palm, so the blade must be set beforehand: a
      // zero vector has no direction to normalize.
      Place(kRightSide, words.Vector() - glm::normalize(pose->blade) * kGripToSweetSpot);
    } else if (word == "grip") {
      pose->bothHands = words.Number();
    } else if (glm::vec3* vector = VectorNamed(word)) {
      *vector = words.Vector();
    } else {
      return false;
    }
    return true;
  }

  glm::vec3* VectorNamed(std::string_view word) const {
    if (word == "turn") return &pose->turn;
    if (word == "chest") return &pose->chest;
    if (word == "head") return &pose->head;
    if (word == "blade") return &pose->blade;
    return word == "face" ? &pose->face : nullptr;
  }

  /// "armL" and "armR" set one limb, "arms" both from the same numbers.
  bool Limbs(std::string_view word) {
    const std::string_view part = word.substr(0, word.size() - 1);
    if (word.back() != 's') return (word.back() == 'L' || word.back() == 'R') && Limb(part, word.back() == 'R', false);
    // The copy remembers the place in the text, so that the right limb can read the same numbers
    // again.
    const Words numbers = words;
    if (!Limb(part, kLeftSide, true)) return false;
    words = numbers;
    return Limb(part, kRightSide, true);
  }

  bool Limb(std::string_view part, int side, bool paired) {
    KeyPose::Foot& foot = pose->feet[side];
    KeyPose::Arm& arm = pose->arms[side];
    const glm::vec3 outward{Outward(side), 1, 1};
    if (part == "foot") {
      // A single foot gives x in the figure's space; a pair gives it outwards, so that one number
      // spreads both feet.
      foot.at = origin + words.Vector() * (paired ? outward : glm::vec3(1));
      foot.yaw = words.Number() * (paired ? Outward(side) : 1);
      foot.pitch = words.Number();
    } else if (part == "knee") {
      foot.knee = words.Number();
    } else if (part == "arm") {
      // Here x points outwards for a single arm too, unlike for a foot or a hand.
      arm.palm = words.Vector() * outward;
      arm.placed = 0;
    } else if (part == "hand") {
      // Paired hands share one point: "hands 0 1.2 0.3" puts the palms 0.055 m to either side of x
      // = 0.
      Place(side, words.Vector() + glm::vec3(paired ? kCuppedHalfWidth * Outward(side) : 0, 0, 0));
    } else if (part == "elbow") {
      arm.elbow = words.Number();
    } else if (part == "palm") {
      // The forefinger bends again unless a third number is given, whereas a twist or curl left
      // out keeps its earlier value.
      arm.point = 0;
      words.Numbers({&arm.twist, &arm.curl, &arm.point});
    } else {
      return false;
    }
    return true;
  }

  void Place(int side, glm::vec3 palm) {
    pose->arms[side].palm = origin + palm;
    pose->arms[side].placed = 1;
  }

  MotionScript& script;
  Words words;
  std::string defining;
  Motion* motion = nullptr;
  // Null between "clip" and its first "at"; otherwise the pose being written, either a named one
  // or the clip's last key.
  KeyPose* pose = nullptr;
  glm::vec3 origin{0};
};

}  // namespace

std::string MotionScript::Read(std::string_view text) { return Reader(*this, text).Run(); }

}  // namespace taviq::content
