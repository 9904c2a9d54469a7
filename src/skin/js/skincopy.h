#pragma once

#include <memory>

class Skin;

// A copy of the skin's layout values and element tree, with actions and
// modifiers; sounds and the text parser are not copied.
std::unique_ptr<Skin> copySkin(const Skin &skin);
