#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ui/rect.h"

namespace taviq::content {

enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// An object of a layout, found by `Named`. It converts to a `Ref` to itself or to a component on or below it.
class Found {
 public:
  explicit Found(SceneObject* object) : object(object) {}

  template <class T>
  operator Ref<T>() const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return object;
    } else {
      T* component = object ? object->GetInChildren<T>(Inactive::Include) : nullptr;
      if (object && !component) ReportMismatch(*object);
      return component;
    }
  }

  static void ReportMismatch(const SceneObject& object);

 private:
  SceneObject* object;
};

/// The descendant of that name; a missing one is a logged error.
Found Named(const SceneObject& root, std::string_view name);
Found Named(const Component& owner, std::string_view name);

class Node;
using Nodes = std::vector<Node>;

/// The recipe for an interface object and its children. Lengths are canvas units, of which the screen has at least
/// 1280 by 720. Every modifier returns the node, so that they chain.
class Node {
 public:
  using Step = std::function<void(SceneObject&)>;

  explicit Node(std::string name, Nodes children = {});
  Node(const Node&);
  Node(Node&&) noexcept;
  Node& operator=(const Node&);
  Node& operator=(Node&&) noexcept;
  ~Node();

  /// Creates the objects; none wakes before all exist and are linked.
  SceneObject& Build(SceneObject* parent) const;
  SceneObject& Build(SceneObject& parent) const { return Build(&parent); }

  Node& Name(std::string newName);
  Node& Hidden();
  /// Appends children. In a row, column, panel or button they join the flow, unless they are placed with `At`.
  Node& Add(Nodes more);

  // Size. Without these a node has its natural size, and containers take the width of the column they are in.
  Node& Width(float width);
  Node& Height(float height);
  Node& Size(float width, float height) { return Width(width).Height(height); }
  Node& Size(float side) { return Size(side, side); }
  /// Takes the room that is left, shared with its filling siblings by weight.
  Node& FillWidth(float share = 1);
  Node& FillHeight(float share = 1);
  Node& Fill() { return FillWidth().FillHeight(); }
  /// As large as its content, and at least `least`.
  Node& HugWidth(float least = 0);
  Node& HugHeight(float least = 0);
  /// Fills the width of a column or grid, and if `inRows` of a row; elsewhere it hugs.
  Node& Flexible(bool inRows = false);

  // Place, outside any flow.
  /// Pins this side or corner to the same one of the parent. The offset leads inwards from an edge, and right or up
  /// from the centre.
  Node& At(Anchor anchor, float x = 0, float y = 0);
  /// Covers the parent, less a margin all round.
  Node& Stretch(float margin = 0);
  /// Anticlockwise.
  Node& Rotated(float degrees);

  // The flow of a container.
  Node& Gap(float gap);
  Node& Padding(float horizontal, float vertical);
  Node& Padding(float all) { return Padding(all, all); }
  /// Where a container gathers its children, or a label its text.
  Node& Align(Anchor anchor);

  // Look.
  /// The colour of its own shape, picture or text; one of `palette`.
  Node& Tint(Color color);
  Node& Radius(float radius);
  // These apply to a label, or to the first label inside.
  Node& FontSize(float size);
  Node& Wrapped();
  /// A dark edge, for text that stands on the field or on a picture.
  Node& Outlined();

  // Behaviour.
  /// Makes the whole node a button.
  Node& AsButton();
  /// Makes the whole node a toggle, framed in gold while it is on.
  Node& AsToggle();
  /// Gathers the toggles below it, so that one of them is on at a time.
  Node& AsToggleGroup();
  /// A toggle that starts on.
  Node& On();
  Node& Disabled();
  /// Keeps touches from what lies behind it. Screens, shades and dialogs do; other surfaces let them through.
  Node& Blocking();

  // Game components.
  template <class T>
  Node& With() {
    return Do([](SceneObject& object) { object.GetOrAdd<T>(); });
  }
  /// Adds a `T`, unless the node has one, and calls `setUp(T&)` once the whole layout exists.
  template <class T, class SetUp>
  Node& With(const SetUp& setUp) {
    return With<T>().Then([setUp](SceneObject& object) { setUp(*object.Get<T>()); });
  }
  /// Points a field of the nearest `Owner`, on or above this node or else anywhere in the layout, at this node.
  template <class Owner, class T>
  Node& Bind(Ref<T> Owner::*field) {
    return Then([field](SceneObject& object) {
      if (Owner* owner = OwnerOf<Owner>(object)) owner->*field = Found(&object).operator Ref<T>();
    });
  }
  /// Appends to a list, in the order of the layout.
  template <class Owner, class T>
  Node& Bind(std::vector<Ref<T>> Owner::*field) {
    return Then([field](SceneObject& object) {
      if (Owner* owner = OwnerOf<Owner>(object)) (owner->*field).push_back(Found(&object).operator Ref<T>());
    });
  }
  /// Runs on the new object, before its children exist.
  Node& Do(Step step);
  /// Runs once the whole layout exists, parents first.
  Node& Then(Step step);

 private:
  struct Extent {
    ui::Sizing rule = ui::Sizing::Hug;
    float length = 0;
  };
  enum class Flex { Never, InColumns, InFlows };
  using Made = std::vector<std::pair<const Node*, SceneObject*>>;

  template <class Owner>
  static Owner* OwnerOf(SceneObject& object) {
    Owner* owner = object.GetInParents<Owner>();
    if (!owner) owner = object.Root().GetInChildren<Owner>(Inactive::Include);
    if (!owner) Found::ReportMismatch(object);
    return owner;
  }
  void Create(SceneObject* parent, Made& made) const;
  void Place(ui::Rect& rect, const SceneObject* parent) const;

  std::string name;
  Nodes children;
  std::vector<Step> steps;
  std::vector<Step> links;
  Extent extent[2];
  Flex flex = Flex::Never;
  float weight = 1;
  std::optional<Anchor> pin;
  Vec2 offset;
  float inset = 0;
  bool hidden = false;
};

/// Makes a layout available to `templates::Instantiate`.
void RegisterTemplate(std::string path, Node (*layout)());

}  // namespace taviq::content
