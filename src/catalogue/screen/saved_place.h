// The settings by which the menu opens again where it was left.
#pragma once

#include "app/storage/settings.h"

namespace catalogue {

/// A tab of a catalogue with so many, or the imported songs. All songs when the saved one does not exist.
int savedCategory(const app::Settings& settings, int tabCount);
void saveCategory(int category);

/// How far the category's first row stands above its resting place.
double savedScroll(const app::Settings& settings, int category);
void saveScroll(int category, double offset);

double savedStripOffset(const app::Settings& settings);
void saveStripOffset(double offset);

}  // namespace catalogue
