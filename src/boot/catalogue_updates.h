// Joins the server updater to the menu's catalogue.
#pragma once

namespace boot {

/// Creates the updater, unless it exists.
void startCatalogueUpdates();

}  // namespace boot
