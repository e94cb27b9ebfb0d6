#pragma once
// Builds a form from the object tree of its stored layout: the form's own properties,
// then one control per child object, created by class name in the stored order, with its
// properties applied. Unknown classes, properties and duplicate names throw EReadError
// naming the line.

#include "control.h"
#include "layout_reader.h"

class TForm;

void LoadForm(TForm& form, const LayoutObject& root, const ResourceLookup& resources);
