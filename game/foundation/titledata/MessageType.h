#pragma once

// Holder of the mail kinds. A message whose type names none of them keeps 0.
class MessageType {
public:
    enum class Type { Notice = 1, Gift = 2, Popup = 3 };
};
