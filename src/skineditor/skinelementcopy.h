#pragma once

#include "skineditor/skinpropertyids.h"

class SkinElement;

// A member-wise copy of e of e's own kind: it lists the very same children,
// actions and modifiers (they are not duplicated).
SkinElement *shallowCopyElement(SkinElement *e);
// Empties a shallow copy's lists, so that none of the shared objects go
// with it, and destroys it.
void deleteShallowCopy(SkinElement *copy);

// Copies one property from source into target when it applies to both
// kinds; false when target was left unchanged.
bool copyElementProperty(SkinElement *target, SkinElement *source,
                         SkinPropertyIds::PropertiesElements property);
// Gives target back one property as a shallow copy of it holds it, the
// stored offsets and sizes exactly.
void restoreElementProperty(SkinElement *target, SkinElement *copy,
                            SkinPropertyIds::PropertiesElements property);
