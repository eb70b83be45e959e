#pragma once
#include "platform/Services.h"

#include <memory>

// The message boxes of a real run: Qt's own box, modal, above every window
// of the program (the error window stays on top of the others, and a box
// it hid would take no click).
std::unique_ptr<ServiceMessages> messagesQt();
