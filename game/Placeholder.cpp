// Placeholder until the first game subsystem lands.
namespace game { void LinkAnchor() {} }
