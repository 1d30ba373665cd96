// Placeholder until the first platform stand-in lands.
namespace platform { void LinkAnchor() {} }
